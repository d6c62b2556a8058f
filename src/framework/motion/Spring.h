// A one-dimensional damped spring, stepped with the exact closed-form solution.
#pragma once

#include "framework/motion/tDampedSpringMotionParams.h"

namespace Corvan::Framework {

class Spring {
public:
    // A spring at rest at 1 with the given angular frequency (rad/s) and damping ratio.
    static Spring Build(float frequency, float damping);

    // One step of dt seconds towards the target.
    void OnUpdate(float dt);
    // Kicks the spring: the force is added to the velocity.
    void Pulse(float force) { _vel += force; }

    void SetTarget(float target) { _target = target; }
    Spring& SetPosition(float pos) { _pos = pos; return *this; }
    Spring& SetFrequency(float frequency) { _frequency = frequency; return *this; }
    Spring& SetDamping(float damping) { _damping = damping; return *this; }

    float Pos() const { return _pos; }
    float Vel() const { return _vel; }

private:
    float _target = 1;
    float _pos = 1;
    float _vel = 0;
    tDampedSpringMotionParams _td;
    float _frequency = 12;
    float _damping = 0.3f;
};

}  // namespace Corvan::Framework
