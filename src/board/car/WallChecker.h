// The way-clear probe of a bus: rays ahead against obstacles, then one ray to the lot border.
#pragma once

#include <vector>

#include "board/level/Layers.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Behaviour.h"

class WallChecker : public Engine::Behaviour {
public:
    std::vector<Engine::Node*> lstPoint;  // probe points on the bus, each looking along its own forward
    float distanceRaycast = 100.0f;
    int busLayer = Layers::BusMask | (1 << Layers::Default);  // obstacles: standing buses and garages
    Engine::Node* wallRayPoint = nullptr;  // probe point for the border

    // Clear when no probe ray meets an obstacle and the border ray meets the lot border; the border
    // hit (point and border collider) is handed out then.
    bool CanMove(Engine::RaycastHit& wallHit) const;
};
