// The exit probes of a garage, one per bus size.
#pragma once

#include "board/level/BusType.h"
#include "platform/scene/Behaviour.h"

class GarageBoxChecker;

class GarageChecker : public Engine::Behaviour {
public:
    GarageBoxChecker* garaBox4 = nullptr;
    GarageBoxChecker* garaBox6 = nullptr;
    GarageBoxChecker* garaBox10 = nullptr;

    // The probe of that size: SixSeater → garaBox6, FourSeater → garaBox4, any other value → garaBox10.
    bool IsEmpty(BusType type) const;
};
