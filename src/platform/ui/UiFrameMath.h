// The 2D affine maps of the layout (glm::mat3 on homogeneous points), internal to the interface layer.
#pragma once

#include <cmath>
#include <cstdint>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine::UiMath {

inline glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    const glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}

// Translate · rotate (cosine, sine) · scale, as one map.
inline glm::mat3 Place(glm::vec2 position, float cosine, float sine, glm::vec2 scale) {
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(cosine * scale.x, sine * scale.x, 0.0f);
    m[1] = glm::vec3(-sine * scale.y, cosine * scale.y, 0.0f);
    m[2] = glm::vec3(position, 1.0f);
    return m;
}

// Determinant of the linear part: 0 when the map collapses the plane (a scale of 0).
inline float Determinant(const glm::mat3& m) { return m[0][0] * m[1][1] - m[1][0] * m[0][1]; }

inline constexpr float kCollapsed = 1e-12f;

// A number no frame computed so far has had: a frame's serial changes whenever it is computed anew, so a
// child sees its parent moved by comparing serials.
std::uint64_t NextFrameSerial();

}  // namespace Engine::UiMath
