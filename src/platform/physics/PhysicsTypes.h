// Value types of the physics queries: rays, hits, oriented boxes, layer masks, trigger handling.
#pragma once

#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class Collider;
class Node;

// The default maximum distance of a ray cast: no limit.
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// Every layer: the default mask of every query. A layer's bit is 1 << layer.
inline constexpr int kAllLayers = ~0;

// True when `layer` (0..31) is in `layerMask`; layers outside 0..31 are in no mask.
constexpr bool LayerInMask(int layer, int layerMask) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    glm::vec3 point{0.0f};   // where the ray enters the collider
    glm::vec3 normal{0.0f};  // the surface normal there, unit length, facing the ray
    float distance = 0.0f;   // from the ray origin to `point`
    Collider* collider = nullptr;
    Node* node = nullptr;    // the collider's node
};

// Whether a query sees trigger colliders. UseGlobal follows PhysicsWorld::queriesHitTriggers.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

// A box in world space: centre, orientation and half the size along each of its own axes.
struct OrientedBox {
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.5f};
};

}  // namespace Engine
