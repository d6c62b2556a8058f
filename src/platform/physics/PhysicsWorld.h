// The physics of a world: its colliders, ray casts and overlap queries on them, trigger-begin notices.
// Backed by Bullet's collision module (broadphase tree and narrow phase); no Bullet type shows here.
//
// Placement: a collider is placed where its node is when it enters the world (enabled on an active
// node) and at each SyncTransforms, which Sync runs first in every frame's physics phase. Queries see
// those placements, so a node moved during Update is found at its new place from the next frame on
// (or after an explicit SyncTransforms). Layers and trigger flags are read when a query runs.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace Engine {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // What queries asked with QueryTriggers::UseGlobal do with trigger colliders: true (the default,
    // as in the usual engines) hits them like any other collider, false passes through them.
    bool queriesHitTriggers = true;

    // The physics phase of a frame: SyncTransforms, then OnTriggerEnter for every pair of colliders,
    // at least one of them a trigger, that penetrate now and did not at the previous Sync. Each side's
    // running behaviours hear of the other collider. Colliders on one node, or on a node and its
    // descendant, belong to one body and never pair. O(colliders) plus a narrow-phase test per
    // trigger pair whose bounds overlap; no allocation once warm.
    void Sync();
    // Places every collider at its node now. O(colliders).
    void SyncTransforms();

    // The nearest collider entered by the ray from `origin` along `direction` (any length, not zero)
    // within `maxDistance`, on a layer of `layerMask`. A ray that starts inside a collider does not
    // hit that one. Exact on boxes. Rays are cut at a million units.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                 int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every collider the ray enters, nearest first, into `hits` (cleared first; reuse it to avoid
    // allocation). Returns the count.
    int RaycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits,
                   float maxDistance = kInfiniteDistance, int layerMask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Colliders penetrating the given box or sphere (touching is not enough), into `results` (cleared
    // first). Returns the count.
    int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, std::vector<Collider*>& results,
                   int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
    int OverlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& results, int layerMask = kAllLayers,
                      QueryTriggers triggers = QueryTriggers::UseGlobal);

    // Colliders in the world now.
    int ColliderCount() const;

private:
    friend class Collider;
    struct Impl;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    bool HitsTriggers(QueryTriggers triggers) const;
    int Overlap(std::vector<Collider*>& results, int layerMask, QueryTriggers triggers);

    std::unique_ptr<Impl> impl;
};

}  // namespace Engine
