/*
 * The first ray that hits reports the exit as blocked; with no points listed it counts as clear.
 */
#include "passengers/garage/GarageBoxChecker.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"

bool GarageBoxChecker::IsEmpty() const {
    Engine::RaycastHit hit;
    for (const Engine::Node* point : lstPoint)
        if (Engine::Physics::Raycast(point->Position(), point->Forward(), hit, distanceRaycast, busLayer)) return false;
    return true;
}
