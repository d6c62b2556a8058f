/*
 * Converts between world, view and screen space from the node's pose and the current world's
 * screen size, and keeps a static list of enabled cameras that main() searches. OnEnable and
 * OnDisable maintain that list, so a camera is in it only while it is enabled. The point
 * conversions and the orthographic projection share HalfViewAt, which gives the extent of the view
 * at a depth.
 */
#include "platform/scene/Camera.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "platform/scene/Tags.h"

namespace Engine {
namespace {

// The world is stored beside the camera because one list serves every world in the program.
struct EnabledCamera {
    World* world;
    Camera* camera;
};

// Cameras in the order they were enabled; main() picks from these.
std::vector<EnabledCamera>& EnabledCameras() {
    static std::vector<EnabledCamera> cameras;
    return cameras;
}

}  // namespace

Camera::Camera(const CameraDef& def)
    : orthographic(def.orthographic),
      orthographicSize(def.orthographicSize),
      fieldOfView(def.fieldOfView),
      nearClipPlane(def.nearClipPlane),
      farClipPlane(def.farClipPlane) {}

void Camera::OnEnable() { EnabledCameras().push_back({&World::Current(), this}); }

void Camera::OnDisable() {
    std::erase_if(EnabledCameras(), [this](const EnabledCamera& e) { return e.camera == this; });
}

Camera* Camera::main() {
    if (!World::HasCurrent()) return nullptr;
    const World* world = &World::Current();
    for (const EnabledCamera& e : EnabledCameras())
        if (e.world == world && e.camera->node()->tag == Tags::MainCamera) return e.camera;
    return nullptr;
}

glm::vec2 Camera::ScreenPixels() const {
    const ScreenSize& screen = World::Current().screen;
    // At least one pixel each way, so a screen of size zero cannot make Aspect or
    // ScreenToWorldPoint divide by zero.
    return {std::max(screen.width, 1), std::max(screen.height, 1)};
}

float Camera::Aspect() const {
    const glm::vec2 size = ScreenPixels();
    return size.x / size.y;
}

glm::vec2 Camera::HalfViewAt(float depth) const {
    // Perspective grows with depth: 60 degrees at depth 10 gives tan(30°) * 10, about 5.77.
    // Orthographic ignores depth.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * depth;
    return {halfHeight * Aspect(), halfHeight};
}

glm::mat4 Camera::ViewMatrix() const {
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), node()->Position()) * glm::mat4_cast(glm::normalize(node()->Rotation()));
    // A point 5 units ahead has z = +5 in the node's space; the flip makes it -5, which the
    // projection expects.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const glm::vec2 half = HalfViewAt(0.0f);
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const glm::vec3 origin = ScreenToWorldPoint(glm::vec3(screenPoint, nearClipPlane));
    if (orthographic) return {origin, glm::normalize(node()->Forward())};
    // Perspective rays fan out from the node's position, while orthographic ones are all parallel
    // to its forward axis.
    return {origin, glm::normalize(origin - node()->Position())};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    const glm::vec3 local = glm::conjugate(glm::normalize(node()->Rotation())) * (worldPoint - node()->Position());
    const glm::vec2 ndc = glm::vec2(local) / HalfViewAt(local.z);
    // Maps -1..1 to pixels: on a screen 800 wide, x = 0 gives 400 and x = 1 gives 800.
    return {(ndc + 1.0f) * 0.5f * ScreenPixels(), local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
    const glm::vec2 ndc = glm::vec2(screenPoint) / ScreenPixels() * 2.0f - 1.0f;
    const glm::vec3 local(ndc * HalfViewAt(screenPoint.z), screenPoint.z);
    return node()->Position() + glm::normalize(node()->Rotation()) * local;
}

}  // namespace Engine
