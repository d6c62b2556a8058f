// The damped spring's step.
#include "framework/motion/Spring.h"

#include "framework/motion/SpringUtils.h"

namespace Corvan::Framework {

Spring Spring::Build(float frequency, float damping) {
    Spring spring;
    spring._frequency = frequency;
    spring._damping = damping;
    return spring;
}

void Spring::OnUpdate(float dt) {
    SpringUtils::CalcDampedSpringMotionParams(_td, dt, _frequency, _damping);
    SpringUtils::UpdateDampedSpringMotion(_pos, _vel, _target, _td);
}

}  // namespace Corvan::Framework
