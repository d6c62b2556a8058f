// Physics queries on the current world (World::Current().physics); see PhysicsWorld for the rules.
#pragma once

#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace Engine::Physics {

bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfiniteDistance,
             int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfiniteDistance, int layerMask = kAllLayers,
             QueryTriggers triggers = QueryTriggers::UseGlobal);
int RaycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits,
               float maxDistance = kInfiniteDistance, int layerMask = kAllLayers,
               QueryTriggers triggers = QueryTriggers::UseGlobal);
int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, std::vector<Collider*>& results,
               int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
int OverlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& results, int layerMask = kAllLayers,
                  QueryTriggers triggers = QueryTriggers::UseGlobal);
// The point of `collider` nearest to `point`, exact in the collider's own frame (the point itself when
// inside, or when there is no collider).
glm::vec3 ClosestPoint(glm::vec3 point, const Collider* collider);
// Places every collider at its node now, for a query that must see this frame's moves.
void SyncTransforms();

}  // namespace Engine::Physics
