// Drives a node's scale from a damped spring, so a velocity pulse makes it pop and settle back.
#pragma once

#include <glm/vec3.hpp>

#include "framework/motion/Spring.h"
#include "platform/scene/Behaviour.h"

namespace Corvan::Framework {

class ScaleSpring : public Engine::Behaviour {
public:
    // Kicks the spring; the node swells and oscillates back to its original scale.
    void Pulse(float intensity) { spring.Pulse(intensity); }
    // Copies edited `frequency` and `damping` into the live spring.
    void OnValidate() { spring.SetFrequency(frequency).SetDamping(damping); }

    float frequency = 5;    // angular frequency, rad/s
    float damping = 0.3f;   // damping ratio, 1 = critical
    Spring spring;
    glm::vec3 originScale {1.0f};  // the node's local scale at creation

protected:
    void Awake() override;
    // Shows the spring's position, then steps it, so the scale lags the spring by one frame.
    void LateUpdate() override;
};

}  // namespace Corvan::Framework
