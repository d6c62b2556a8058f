// Exact geometry on oriented boxes, worked in each box's own frame (no collision margins).
#pragma once

#include <optional>

#include "platform/physics/PhysicsTypes.h"

namespace Engine::BoxGeometry {

struct RayEntry {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};  // world space, facing the ray
};

// Where a ray from `origin` along the unit `direction` enters `box`, at most `maxDistance` away.
// A ray that starts inside the box does not hit it, as in the usual engine convention.
std::optional<RayEntry> RayEnter(const OrientedBox& box, glm::vec3 origin, glm::vec3 direction, float maxDistance);

// The point of `box` nearest to `point`: the point itself when it is inside.
glm::vec3 ClosestPoint(const OrientedBox& box, glm::vec3 point);

}  // namespace Engine::BoxGeometry
