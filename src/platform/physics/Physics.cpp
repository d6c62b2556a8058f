/*
 * Stateless shortcuts that look up the current world on each call and forward to its PhysicsWorld.
 * Ray and overlap queries see boxes as last placed, by registration or a sync, while ClosestPoint
 * asks the collider itself and so follows its node without one.
 */
#include "platform/physics/Physics.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace Engine::Physics {
namespace {
PhysicsWorld& Current() { return World::Current().physics; }
}  // namespace

// `hit` is reset first, so a miss leaves its collider null; the direction is normalized on the way
// and need not be unit length.
bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggers triggers) {
    return Current().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    return Current().Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

// `hits` is cleared, then filled nearest first; the result is its size.
int RaycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits, float maxDistance, int layerMask,
               QueryTriggers triggers) {
    return Current().RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers);
}

int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, std::vector<Collider*>& results,
               int layerMask, QueryTriggers triggers) {
    return Current().OverlapBox(center, halfExtents, orientation, results, layerMask, triggers);
}

int OverlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& results, int layerMask,
                  QueryTriggers triggers) {
    return Current().OverlapSphere(center, radius, results, layerMask, triggers);
}

glm::vec3 ClosestPoint(glm::vec3 point, const Collider* collider) {
    return collider ? collider->ClosestPoint(point) : point;
}

// Only moves the boxes: trigger overlaps are found in PhysicsWorld::Sync, so no OnTriggerEnter is
// sent from here.
void SyncTransforms() { Current().SyncTransforms(); }

}  // namespace Engine::Physics
