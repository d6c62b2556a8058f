// The mesh builder: every part lands inside the bounds it was asked for, faces outward (also under a
// mirroring transform), keeps its indices in range, flat outlines cover exactly their own area, parts
// leave out the faces asked, and a shared mesh keeps each corner once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/MeshBuilder.h"

using namespace Engine;

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

glm::vec3 FaceNormal(const MeshData& mesh, std::size_t first) {
    const glm::vec3 a = mesh.vertices[mesh.indices[first]].position;
    const glm::vec3 b = mesh.vertices[mesh.indices[first + 1]].position;
    const glm::vec3 c = mesh.vertices[mesh.indices[first + 2]].position;
    return glm::cross(b - a, c - a);
}

glm::vec3 FaceCentre(const MeshData& mesh, std::size_t first) {
    glm::vec3 sum{0.0f};
    for (std::size_t k = 0; k < 3; ++k) sum += mesh.vertices[mesh.indices[first + k]].position;
    return sum / 3.0f;
}

// Indices in range, whole triangles, unit normals, and every face wound the way its vertex normals point.
void ExpectWellFormed(const MeshData& mesh) {
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3 normals = mesh.vertices[mesh.indices[t]].normal + mesh.vertices[mesh.indices[t + 1]].normal +
                                  mesh.vertices[mesh.indices[t + 2]].normal;
        ASSERT_GT(glm::dot(FaceNormal(mesh, t), normals), 0.0f) << mesh.name << " triangle " << t / 3;
    }
}

struct SolidCase {
    const char* name;
    std::function<void(MeshBuilder&, const glm::mat4&)> add;
    glm::vec3 size;  // the bounds the part was asked for, centred on its origin
};

const MeshPaint kPaint{{0.2f, 0.4f, 0.6f}, 1.0f};

const SolidCase kSolids[] = {
    {"box", [](MeshBuilder& b, const glm::mat4& at) { b.Box(at, {2, 1, 4}, kPaint); }, {2, 1, 4}},
    {"rounded box", [](MeshBuilder& b, const glm::mat4& at) { b.RoundedBox(at, {2, 1, 4}, 0.3f, kPaint); }, {2, 1, 4}},
    {"over-rounded box", [](MeshBuilder& b, const glm::mat4& at) { b.RoundedBox(at, {2, 1, 4}, 5, kPaint); }, {2, 1, 4}},
    {"cylinder", [](MeshBuilder& b, const glm::mat4& at) { b.Cylinder(at, 0.5f, 3, kPaint); }, {1, 3, 1}},
    {"cone", [](MeshBuilder& b, const glm::mat4& at) { b.Cone(at, 1, 0, 2, kPaint); }, {2, 2, 2}},
    {"sphere", [](MeshBuilder& b, const glm::mat4& at) { b.Sphere(at, 0.75f, kPaint); }, {1.5f, 1.5f, 1.5f}},
    {"capsule", [](MeshBuilder& b, const glm::mat4& at) { b.Capsule(at, 0.25f, 2, kPaint); }, {0.5f, 2, 0.5f}},
};

}  // namespace

TEST(MeshBuilder, SolidsFillTheirBoundsAndFaceAwayFromTheirCentre) {
    const glm::vec3 centre{1, 2, 3};
    // Plain, and mirrored in x: a mirror must not turn a part inside out.
    for (const glm::vec3 scale : {glm::vec3{1.0f}, glm::vec3{-1, 1, 1}}) {
        for (const SolidCase& solid : kSolids) {
            SCOPED_TRACE(std::string(solid.name) + (scale.x < 0 ? " mirrored" : ""));
            MeshBuilder builder(solid.name);
            solid.add(builder, Place(centre, {}, scale));
            const auto mesh = builder.Share();
            ExpectWellFormed(*mesh);
            const MeshBounds bounds = BoundsOf(*mesh);
            // Round parts are polygons inside their circle: allow a segment's worth of sag.
            ExpectNear(bounds.max - bounds.min, solid.size, 0.03f * std::max(solid.size.x, solid.size.z));
            ExpectNear((bounds.min + bounds.max) / 2.0f, centre, 0.02f);
            for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
                ASSERT_GT(glm::dot(FaceNormal(*mesh, t), FaceCentre(*mesh, t) - centre), 0.0f) << "triangle " << t / 3;
            }
            for (const MeshVertex& v : mesh->vertices) ASSERT_EQ(v.color, glm::vec4(kPaint.color, kPaint.tint));
        }
    }
}

TEST(MeshBuilder, TurnedPartsKeepTheirShapeAndSitWherePlaced) {
    // A wheel: a cylinder turned onto the x axis, so its width runs along x.
    MeshBuilder builder("wheel");
    builder.Cylinder(Place({0, 0.4f, 0}, {0, 0, 90}), 0.4f, 0.25f, {});
    const MeshBounds bounds = BoundsOf(*builder.Share());
    ExpectNear(bounds.min, {-0.125f, 0, -0.4f}, 0.01f);
    ExpectNear(bounds.max, {0.125f, 0.8f, 0.4f}, 0.01f);
}

TEST(MeshBuilder, FlatOutlinesFaceUpAndCoverExactlyTheirArea) {
    // A star and an L are not convex: a fan from one point would spill outside or overlap.
    const std::vector<glm::vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::vector<glm::vec2> ellClockwise(ell.rbegin(), ell.rend());
    struct FlatCase {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float area;
    };
    const float star = 5 * 1.0f * 0.4f * std::sin(3.14159265f / 5);  // ten triangles from the centre
    const FlatCase cases[] = {
        {"disc", [](MeshBuilder& b) { b.Disc(glm::mat4{1.0f}, 1, {}, 64); }, 3.14159265f},
        {"ring", [](MeshBuilder& b) { b.Ring(glm::mat4{1.0f}, 1, 0.5f, {}, 64); }, 3.14159265f * 0.75f},
        {"star", [](MeshBuilder& b) { b.Polygon(glm::mat4{1.0f}, StarOutline(5, 1, 0.4f), {}); }, star},
        {"ell clockwise", [&](MeshBuilder& b) { b.Polygon(glm::mat4{1.0f}, ellClockwise, {}); }, 4},
        {"ell", [&](MeshBuilder& b) { b.Polygon(glm::mat4{1.0f}, ell, {}); }, 4},
    };
    for (const FlatCase& flat : cases) {
        SCOPED_TRACE(flat.name);
        MeshBuilder builder(flat.name);
        flat.add(builder);
        const auto mesh = builder.Share();
        ExpectWellFormed(*mesh);
        float area = 0;
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
            const glm::vec3 n = FaceNormal(*mesh, t);
            ASSERT_GT(n.y, 0.0f) << "triangle " << t / 3 << " faces down";
            area += n.y / 2;
        }
        EXPECT_NEAR(area, flat.area, 0.01f * flat.area);
    }
}

TEST(MeshBuilder, LeftOutFacesAreLeftOutAndSharedCornersAreShadedOnce) {
    struct FacesCase {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        std::size_t triangles;
        glm::vec3 missing;  // no triangle faces this way
    };
    namespace Faces = BoxFaces;
    const FacesCase cases[] = {
        {"box without its bottom", [](MeshBuilder& b) { b.Box(glm::mat4{1.0f}, {1, 1, 1}, kPaint, Faces::NoBottom); }, 10, {0, -1, 0}},
        {"box top as a panel", [](MeshBuilder& b) { b.Box(glm::mat4{1.0f}, {1, 0, 1}, kPaint, Faces::PlusY); }, 2, {0, -1, 0}},
        {"rounded box without its bottom", [](MeshBuilder& b) { b.RoundedBox(glm::mat4{1.0f}, {2, 1, 2}, 0.2f, kPaint, Faces::NoBottom); },
         5 * 18, {0, -1, 0}},
        {"cylinder with its top end only", [](MeshBuilder& b) { b.Cylinder(glm::mat4{1.0f}, 0.5f, 1, kPaint, 6, Ends::Top); }, 12 + 6, {0, -1, 0}},
    };
    for (const FacesCase& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder builder(c.name);
        c.add(builder);
        const auto mesh = builder.Share();
        ExpectWellFormed(*mesh);
        EXPECT_EQ(mesh->indices.size() / 3, c.triangles);
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3)
            ASSERT_LT(glm::dot(glm::normalize(FaceNormal(*mesh, t)), c.missing), 0.99f) << "triangle " << t / 3;
    }
    // A rounded box's faces meet on its bevels, where corners of one normal are kept once.
    MeshBuilder rounded("rounded");
    rounded.RoundedBox(glm::mat4{1.0f}, {2, 1, 2}, 0.2f, kPaint);
    const auto shared = rounded.Share();
    EXPECT_LT(shared->vertices.size(), 6u * 16u) << "six faces of 4 x 4 corners, the bevels' corners shared";
    for (std::size_t i = 0; i < shared->vertices.size(); ++i)
        for (std::size_t j = i + 1; j < shared->vertices.size(); ++j)
            ASSERT_FALSE(glm::length(shared->vertices[i].position - shared->vertices[j].position) < 1e-6f &&
                         glm::length(shared->vertices[i].normal - shared->vertices[j].normal) < 1e-6f)
                << "corners " << i << " and " << j << " are one";
}
