// The damped spring's step and its guarded entries.
#include "framework/motion/Spring.h"

#include "framework/motion/SpringUtils.h"

namespace Corvan::Framework {

Spring Spring::Build(float frequency, float damping) {
    Spring spring;
    spring.SetFrequency(frequency).SetDamping(damping);
    return spring;
}

void Spring::OnUpdate(float dt) {
    SpringUtils::CalcDampedSpringMotionParams(_td, dt, _frequency, _damping);
    SpringUtils::UpdateDampedSpringMotion(_pos, _vel, _target, _td);
}

void Spring::Pulse(float force) {
    // The sum, so a finite force that overflows the velocity is refused too.
    if (SpringUtils::Accepts(_vel + force, "pulse")) _vel += force;
}

void Spring::SetTarget(float target) {
    if (SpringUtils::Accepts(target, "target")) _target = target;
}

Spring& Spring::SetPosition(float pos) {
    if (SpringUtils::Accepts(pos, "position")) _pos = pos;
    return *this;
}

Spring& Spring::SetFrequency(float frequency) {
    if (SpringUtils::Accepts(frequency, "frequency")) _frequency = frequency;
    return *this;
}

Spring& Spring::SetDamping(float damping) {
    if (SpringUtils::Accepts(damping, "damping")) _damping = damping;
    return *this;
}

}  // namespace Corvan::Framework
