// Spins a node about the vertical axis at a fixed rate.
#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

namespace Corvan::Framework {

class Rotate : public Engine::Behaviour {
public:
    static constexpr float degreesPerSecond = 100;

    glm::vec3 angle {0.0f};  // Euler angles in degrees, read at start and advanced every frame

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Corvan::Framework
