#include "desktop/PrimitiveMeshes.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace Desktop {
namespace {

using Engine::MeshData;

// Adds the quad a-b-c-d (two triangles) with one normal per corner; a quad pinched to a point at one
// end (a pole) keeps only its one real triangle.
void Quad(MeshData& m, const glm::vec3 (&corner)[4], const glm::vec3 (&normal)[4]) {
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int i = 0; i < 4; ++i) m.vertices.push_back({corner[i], normal[i]});
    auto same = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-6f; };
    const bool firstPinched = same(corner[0], corner[3]), secondPinched = same(corner[1], corner[2]);
    if (!secondPinched) m.indices.insert(m.indices.end(), {first, first + 1, first + 2});
    if (!firstPinched) m.indices.insert(m.indices.end(), {first, first + 2, first + 3});
}

MeshData Box() {
    MeshData m;
    m.name = "box";
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            glm::vec3 u(0.0f), w(0.0f);
            u[(axis + 1) % 3] = h;
            w[(axis + 2) % 3] = h;
            if (sign < 0) std::swap(u, w);
            const glm::vec3 c = n * h;
            Quad(m, {c - u - w, c + u - w, c + u + w, c - u + w}, {n, n, n, n});
        }
    return m;
}

// A surface of revolution about y from a profile of (radius, height, normal-radial, normal-y) rings.
// Few sides with smooth normals read round at the sizes things stand on the board, and keep a crowd of
// figures cheap for a software rasteriser, which runs every vertex on the submitting thread.
MeshData Lathe(const char* name, const std::vector<glm::vec4>& profile, int segments) {
    MeshData m;
    m.name = name;
    for (size_t r = 0; r + 1 < profile.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            const float a0 = glm::two_pi<float>() * s / segments, a1 = glm::two_pi<float>() * (s + 1) / segments;
            auto at = [](const glm::vec4& p, float a) { return glm::vec3(p.x * std::cos(a), p.y, p.x * std::sin(a)); };
            auto normal = [](const glm::vec4& p, float a) {
                return glm::normalize(glm::vec3(p.z * std::cos(a), p.w, p.z * std::sin(a)) + glm::vec3(1e-6f));
            };
            const glm::vec4 &p0 = profile[r], &p1 = profile[r + 1];
            Quad(m, {at(p0, a0), at(p1, a0), at(p1, a1), at(p0, a1)},
                 {normal(p0, a0), normal(p1, a0), normal(p1, a1), normal(p0, a1)});
        }
    return m;
}

MeshData Cylinder() {
    return Lathe("cylinder", {{0, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}, {0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0},
                              {0.5f, 0.5f, 0, 1}, {0, 0.5f, 0, 1}},
                 12);
}

// Rings of a sphere from `from` to `to` (angles from the south pole) of radius r, centred at height y.
void Cap(std::vector<glm::vec4>& profile, float r, float y, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float t = from + (to - from) * i / steps;
        const float s = std::sin(t), c = -std::cos(t);
        profile.push_back({r * s, y + r * c, s, c});
    }
}

MeshData Sphere() {
    std::vector<glm::vec4> profile;
    Cap(profile, 0.5f, 0, 0, glm::pi<float>(), 6);
    return Lathe("sphere", profile, 8);
}

MeshData Capsule() {
    std::vector<glm::vec4> profile;
    const float r = 0.25f;  // a unit-high capsule half as wide as tall; scaled per shape
    Cap(profile, r, -0.5f + r, 0, glm::half_pi<float>(), 1);
    Cap(profile, r, 0.5f - r, glm::half_pi<float>(), glm::pi<float>(), 1);
    for (auto& p : profile) p.x *= 2.0f;  // back to unit width: the shape's size sets the diameter
    return Lathe("capsule", profile, 6);
}

MeshData FlatQuad() {
    MeshData m;
    m.name = "quad";
    const glm::vec3 up{0, 1, 0};
    Quad(m, {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}, {up, up, up, up});
    return m;
}


MeshData Built(Engine::MeshShape shape) {
    using Engine::MeshShape;
    switch (shape) {
        case MeshShape::Box: return Box();
        case MeshShape::Cylinder: return Cylinder();
        case MeshShape::Sphere: return Sphere();
        case MeshShape::Capsule: return Capsule();
        case MeshShape::Quad: return FlatQuad();
    }
    return Box();
}

}  // namespace

// The quads above each bring their own corners; a crowd's figures draw every shared one once.
Engine::MeshData PrimitiveMesh(Engine::MeshShape shape) { return Engine::Welded(Built(shape)); }

}  // namespace Desktop
