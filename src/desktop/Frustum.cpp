#include "desktop/Frustum.h"

namespace Desktop {

Frustum::Frustum(const glm::mat4& m) {
    const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                              {m[0][1], m[1][1], m[2][1], m[3][1]},
                              {m[0][2], m[1][2], m[2][2], m[3][2]},
                              {m[0][3], m[1][3], m[2][3], m[3][3]}};
    // -w <= x, y, z <= w in clip space: each bound is a plane of the world.
    for (int axis = 0; axis < 3; ++axis) {
        planes[static_cast<std::size_t>(2 * axis)] = row[3] + row[axis];
        planes[static_cast<std::size_t>(2 * axis + 1)] = row[3] - row[axis];
    }
    for (glm::vec4& plane : planes) {
        const float length = glm::length(glm::vec3(plane));
        if (length > 0) plane /= length;
    }
}

bool Frustum::Touches(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& plane : planes)
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    return true;
}

}  // namespace Desktop
