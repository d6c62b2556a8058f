/*
 * Both functions turn their input into the box's frame, where the box is axis-aligned and spans
 * -halfExtents to halfExtents, and rotate the result back. The conjugate is the inverse only for a
 * unit rotation, so callers must pass one.
 */
#include "platform/physics/BoxGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine::BoxGeometry {

std::optional<RayEntry> RayEnter(const OrientedBox& box, glm::vec3 origin, glm::vec3 direction, float maxDistance) {
    const glm::quat toLocal = glm::conjugate(box.rotation);
    const glm::vec3 o = toLocal * (origin - box.center);
    const glm::vec3 d = toLocal * direction;
    const glm::vec3& h = box.halfExtents;

    // Slab test: the ray is inside the box between the latest entry and the earliest exit over the three axes.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two faces: dividing is useless, so the origin must lie between them,
        // and the axis sets no bound.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < -h[axis] || o[axis] > h[axis]) return std::nullopt;
            continue;
        }
        float near = (-h[axis] - o[axis]) / d[axis];
        float far = (h[axis] - o[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::min(exit, far);
    }
    // With half extents 1, a ray from x = -3 along +x has enter 2 and exit 4, a hit at 2; from x =
    // 0 enter is -1, no hit.
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance) return std::nullopt;

    glm::vec3 localNormal{0.0f};
    localNormal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return RayEntry{enter, box.rotation * localNormal};
}

glm::vec3 ClosestPoint(const OrientedBox& box, glm::vec3 point) {
    const glm::vec3 local = glm::conjugate(box.rotation) * (point - box.center);
    return box.center + box.rotation * glm::clamp(local, -box.halfExtents, box.halfExtents);
}

}  // namespace Engine::BoxGeometry
