// The vector steps game motion shares: the squared distance and a capped straight move.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// Squared, so it compares against squared radii without a square root.
inline float DistanceSquared(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// Moves straight toward `target` by at most `maxStep`, never past it.
inline glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 target, float maxStep) {
    const glm::vec3 delta = target - from;
    const float distance = glm::length(delta);
    if (distance <= maxStep || distance == 0.0f) return target;
    return from + delta / distance * maxStep;
}

}  // namespace Engine
