#include "desktop/MeshLibrary.h"

#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

namespace Desktop {
namespace {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
};
using Vertices = std::vector<Vertex>;

void Quad(Vertices& v, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
    for (glm::vec3 p : {a, b, c, a, c, d}) v.push_back({p, n});
}

Vertices Box() {
    Vertices v;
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
            Quad(v, c - u - w, c + u - w, c + u + w, c - u + w, n);
        }
    return v;
}

// A surface of revolution about y from a profile of (radius, height, normal-radial, normal-y) rings.
Vertices Lathe(const std::vector<glm::vec4>& profile, int segments = 24) {
    Vertices v;
    for (size_t r = 0; r + 1 < profile.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            const float a0 = glm::two_pi<float>() * s / segments, a1 = glm::two_pi<float>() * (s + 1) / segments;
            auto at = [&](const glm::vec4& p, float a) {
                return Vertex{{p.x * std::cos(a), p.y, p.x * std::sin(a)},
                              glm::normalize(glm::vec3(p.z * std::cos(a), p.w, p.z * std::sin(a)) + glm::vec3(1e-6f))};
            };
            const Vertex q[4] = {at(profile[r], a0), at(profile[r], a1), at(profile[r + 1], a1), at(profile[r + 1], a0)};
            for (int i : {0, 2, 1, 0, 3, 2}) v.push_back(q[i]);
        }
    return v;
}

Vertices Cylinder() {
    return Lathe({{0, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}, {0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0},
                  {0.5f, 0.5f, 0, 1}, {0, 0.5f, 0, 1}});
}

// Rings of a sphere from `from` to `to` (angles from the south pole) of radius r, centred at height y.
void Cap(std::vector<glm::vec4>& profile, float r, float y, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float t = from + (to - from) * i / steps;
        const float s = std::sin(t), c = -std::cos(t);
        profile.push_back({r * s, y + r * c, s, c});
    }
}

Vertices Sphere() {
    std::vector<glm::vec4> profile;
    Cap(profile, 0.5f, 0, 0, glm::pi<float>(), 12);
    return Lathe(profile);
}

Vertices Capsule() {
    std::vector<glm::vec4> profile;
    const float r = 0.25f;  // a unit-high capsule half as wide as tall; scaled per shape
    Cap(profile, r, -0.5f + r, 0, glm::half_pi<float>(), 6);
    Cap(profile, r, 0.5f - r, glm::half_pi<float>(), glm::pi<float>(), 6);
    for (auto& p : profile) p.x *= 2.0f;  // back to unit width: the shape's size sets the diameter
    return Lathe(profile);
}

Vertices FlatQuad() {
    Vertices v;
    Quad(v, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0});
    return v;
}

GpuMesh Upload(const Vertices& v) {
    GpuMesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(sizeof(glm::vec3)));
    glBindVertexArray(0);
    m.vertexCount = static_cast<GLsizei>(v.size());
    return m;
}

}  // namespace

MeshLibrary::MeshLibrary() {
    using Engine::MeshShape;
    meshes[static_cast<size_t>(MeshShape::Box)] = Upload(Box());
    meshes[static_cast<size_t>(MeshShape::Cylinder)] = Upload(Cylinder());
    meshes[static_cast<size_t>(MeshShape::Sphere)] = Upload(Sphere());
    meshes[static_cast<size_t>(MeshShape::Capsule)] = Upload(Capsule());
    meshes[static_cast<size_t>(MeshShape::Quad)] = Upload(FlatQuad());
}

MeshLibrary::~MeshLibrary() {
    for (GpuMesh& m : meshes) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteVertexArrays(1, &m.vao);
    }
}

}  // namespace Desktop
