// One exit probe of a garage: rays from its points along their forward directions, against buses.
#pragma once

#include <vector>

#include "board/level/Layers.h"
#include "platform/scene/Behaviour.h"

namespace Engine {
class Node;
}

class GarageBoxChecker : public Engine::Behaviour {
public:
    std::vector<Engine::Node*> lstPoint;  // each casts one ray along its forward direction
    float distanceRaycast = 4.0f;         // ray length
    int busLayer = Layers::BusMask;       // what blocks the exit

    // True when none of the rays hits a bus.
    bool IsEmpty() const;
};
