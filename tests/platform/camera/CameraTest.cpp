// The camera: screen rays of the top-down orthographic board view, projections both ways, matrices
// that agree with them, and the choice of the main camera.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Tags.h"

using namespace Engine;

namespace {

// Checks a camera's conversions between screen and world against known numbers and against each
// other. The tests share a world with a 540 by 960 screen and add cameras by position, angles and
// definition. Screen points count pixels from the bottom left, with the depth in front of the
// camera as z. Vectors are compared component by component within a tolerance, since the results
// pass through rotations and divisions.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The node is tagged and placed before the camera is added. The default tag makes it a candidate
// for the main camera; a test that wants one left out passes another tag.
Camera* AddCamera(const CameraDef& def, glm::vec3 position, glm::vec3 eulerDegrees, const char* tag = Engine::Tags::MainCamera) {
    Node* node = Node::Create("camera");
    node->tag = tag;
    node->localPosition = position;
    node->SetLocalEulerAngles(eulerDegrees);
    return node->AddComponent<Camera>(def);
}

}  // namespace

class CameraView : public ::testing::Test {
protected:
    // The body runs after the members are built, so the world declared below is ready here. The
    // expected pixels in the tests rest on this size.
    CameraView() { world.screen = {540, 960}; }
    World world;
};

TEST_F(CameraView, TopDownOrthographicRaysThroughCentreAndCorners) {
    // Looking down from 20 units up: world +z is the top of the screen, +x its right.
    const Camera* camera = AddCamera({.orthographic = true, .orthographicSize = 10, .nearClipPlane = 1}, {3, 20, 4}, {90, 0, 0});
    // The orthographic size is half the height of the view, and the width follows from the
    // screen's shape: 10 * 540 / 960 = 5.625. The corners therefore lie at x = 3 ± 5.625 and at z
    // = 4 ± 10. The rays start on the near plane, one unit below the camera at 20, hence y = 19.
    const float halfWidth = 10.0f * 540.0f / 960.0f;
    struct Case {
        const char* name;
        glm::vec2 screen;
        glm::vec3 origin;
    };
    for (const Case& c : {Case{"centre", {270, 480}, {3, 19, 4}},
                          Case{"bottom left", {0, 0}, {3 - halfWidth, 19, -6}},
                          Case{"bottom right", {540, 0}, {3 + halfWidth, 19, -6}},
                          Case{"top left", {0, 960}, {3 - halfWidth, 19, 14}},
                          Case{"top right", {540, 960}, {3 + halfWidth, 19, 14}}}) {
        SCOPED_TRACE(c.name);
        const Ray ray = camera->ScreenPointToRay(c.screen);
        ExpectNear(ray.origin, c.origin);
        // In an orthographic view the rays are parallel, so centre and corners share one
        // direction.
        ExpectNear(ray.direction, {0, -1, 0}, 1e-6f);
    }
}

TEST_F(CameraView, TapThroughTheCameraHitsTheBoxUnderThePointer) {
    const Camera* camera = AddCamera({.orthographic = true, .orthographicSize = 10}, {0, 20, 0}, {90, 0, 0});
    Node* bus = Node::Create("bus");
    bus->localPosition = {2, 0, 5};
    bus->AddComponent<BoxCollider>();

    const glm::vec3 onScreen = camera->WorldToScreenPoint(bus->Position());
    // The depth is the distance along the view, here from the camera at height 20 down to the bus
    // at 0. The bus shows at about pixel (366, 720), right of the centre and above it.
    EXPECT_NEAR(onScreen.z, 20.0f, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(glm::vec2(onScreen)), hit, 1000));
    EXPECT_EQ(hit.node, bus);
    // The centre ray goes down at x = 0, z = 0 and passes beside the box at x = 2, z = 5.
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({270, 480}), hit, 1000));
}

TEST_F(CameraView, ScreenAndWorldPointsRoundTripInBothProjections) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const Camera* camera = AddCamera({.orthographic = orthographic, .orthographicSize = 7, .fieldOfView = 40},
                                         {1, 30, -12}, {65, 20, 5});
        // The points differ in depth as well as in pixels, because in perspective the depth
        // changes how far a pixel lies from the axis.
        for (glm::vec3 screen : {glm::vec3(270, 480, 25), glm::vec3(10, 900, 3), glm::vec3(530, 40, 60)}) {
            const glm::vec3 world = camera->ScreenToWorldPoint(screen);
            ExpectNear(camera->WorldToScreenPoint(world), screen);
            // The ray through the pixel passes through that point.
            const Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
            // With a direction of unit length the dot product is the distance along the ray to the
            // point nearest to it. If that point is the given one, the ray passes through it.
            const float along = glm::dot(world - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), world);
        }
    }
}

TEST_F(CameraView, MatricesProjectWhereWorldToScreenPointDoes) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const Camera* camera = AddCamera({.orthographic = orthographic, .orthographicSize = 9, .fieldOfView = 55,
                                          .nearClipPlane = 0.5f, .farClipPlane = 200},
                                         {-4, 25, 3}, {80, -15, 0});
        // The view matrix applies first, taking world points into the camera's space, and the
        // projection after it.
        const glm::mat4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
        for (glm::vec3 point : {glm::vec3(0, 0, 0), glm::vec3(5, 1, 8), glm::vec3(-6, -2, -3)}) {
            const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
            // Dividing by w gives -1 to 1 across the screen, which is moved to 0 to 1 and scaled
            // to pixels: 0 becomes (270, 480).
            const glm::vec2 pixels = (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * glm::vec2(540, 960);
            const glm::vec3 expected = camera->WorldToScreenPoint(point);
            EXPECT_NEAR(pixels.x, expected.x, 1e-2f);
            EXPECT_NEAR(pixels.y, expected.y, 1e-2f);
            // A positive w means the point lies in front of the camera; behind it, the division
            // would mirror the point onto the screen.
            EXPECT_GT(clip.w, 0.0f);
            EXPECT_LT(std::abs(clip.z / clip.w), 1.0f) << "between the clip planes";
        }
    }
}

TEST_F(CameraView, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // An enabled camera without the tag is not enough, so main still gives null and callers must
    // expect that.
    AddCamera({}, {}, {}, Engine::Tags::Untagged);
    EXPECT_EQ(Camera::main(), nullptr);

    Camera* first = AddCamera({}, {}, {});
    Camera* second = AddCamera({}, {}, {});
    EXPECT_EQ(Camera::main(), first);
    // A disabled component and an inactive node each take a camera out of the choice. The lookup
    // follows such changes at once, with no Step between.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->node()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
}
