// A one-dimensional damped spring, stepped with the exact closed-form solution.
#pragma once

#include "framework/motion/tDampedSpringMotionParams.h"

namespace Corvan::Framework {

// A NaN or infinite argument would leave the position NaN for good: every entry refuses one with a
// warning and keeps the spring as it was.
class Spring {
public:
    // A spring at rest at 1 with the given angular frequency (rad/s) and damping ratio; a refused value
    // leaves that field at its default.
    static Spring Build(float frequency, float damping);

    // One step of dt seconds towards the target.
    void OnUpdate(float dt);
    // Kicks the spring: the force is added to the velocity.
    void Pulse(float force);

    void SetTarget(float target);
    Spring& SetPosition(float pos);
    Spring& SetFrequency(float frequency);
    Spring& SetDamping(float damping);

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
