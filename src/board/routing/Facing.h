// Turning nodes on the board: the rotation that faces a direction, and a turn toward it by a factor.
#pragma once

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Node.h"

namespace Facing {

inline bool HasDirection(glm::vec3 direction) { return glm::dot(direction, direction) > 1e-12f; }

// Looks along `direction` (local +z) with world up as up.
inline glm::quat Of(glm::vec3 direction) { return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)); }

// Spherical interpolation from the node's rotation to `target` by `factor` clamped to 0..1.
inline void TurnToward(Engine::Node& node, glm::quat target, float factor) {
    node.SetRotation(glm::slerp(node.Rotation(), target, std::clamp(factor, 0.0f, 1.0f)));
}

}  // namespace Facing
