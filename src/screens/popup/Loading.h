// The spinner: turns its node clockwise about z by a fixed step every frame.
#pragma once

#include "platform/scene/Node.h"

namespace Corvan::Framework {

class Loading : public Engine::Behaviour {
public:
    static constexpr float kDegreesPerFrame = 10.0f;

protected:
    void Update() override;
};

}  // namespace Corvan::Framework
