/*
 * Tests by raycasts whether a bus can drive straight off the lot.
 */
#include "board/car/WallChecker.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"

bool WallChecker::CanMove(Engine::RaycastHit& wallHit) const {
    // Obstacle hits go into a local, so they never end up in the caller's wallHit.
    Engine::RaycastHit obstacle;
    for (const Engine::Node* point : lstPoint)
        if (Engine::Physics::Raycast(point->Position(), point->Forward(), obstacle, distanceRaycast, busLayer))
            return false;
    // With no border probe there is no exit point to hand out, so the bus counts as blocked.
    if (!wallRayPoint) return false;
    return Engine::Physics::Raycast(wallRayPoint->Position(), wallRayPoint->Forward(), wallHit, distanceRaycast,
                                    Layers::WallMask);
}
