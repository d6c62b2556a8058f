// The 2D affine maps of the layout (glm::mat3 on homogeneous points), internal to the interface layer.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/ui/RectTransform.h"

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

// The rect's corners in screen pixels: lower left, upper left, upper right, lower right.
inline std::array<glm::vec2, 4> Corners(const UiFrame& f) {
    const glm::vec2 lo = f.rect.Min(), hi = f.rect.Max();
    return {Apply(f.localToScreen, lo), Apply(f.localToScreen, {lo.x, hi.y}), Apply(f.localToScreen, hi),
            Apply(f.localToScreen, {hi.x, lo.y})};
}

inline UiRect Bounds(const UiFrame& f) {
    const auto corners = Corners(f);
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return UiRect::FromMinMax(lo, hi);
}

// Whether the rect holds a screen point; a rect collapsed to nothing holds none.
inline bool Contains(const UiFrame& f, glm::vec2 screenPoint) {
    if (std::abs(Determinant(f.localToScreen)) <= kCollapsed) return false;
    return f.rect.Contains(Apply(glm::inverse(f.localToScreen), screenPoint));
}

// A number no frame computed so far has had: a frame's serial changes whenever it is computed anew, so a
// child sees its parent moved by comparing serials.
std::uint64_t NextFrameSerial();

}  // namespace Engine::UiMath
