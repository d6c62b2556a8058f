// The exact closed-form step of a damped spring, stable for any time step.
#pragma once

#include "framework/motion/tDampedSpringMotionParams.h"

namespace Corvan::Framework {

class SpringUtils {
public:
    // Coefficients for a step of dt seconds at angular frequency omega (rad/s) and damping ratio zeta
    // (1 = critical). Negative omega and zeta count as 0; a near-zero omega or a zero dt gives no motion.
    static void CalcDampedSpringMotionParams(tDampedSpringMotionParams& params, float dt, float omega, float zeta);

    // Advances pos and vel towards the equilibrium by one step with the given coefficients.
    static void UpdateDampedSpringMotion(float& pos, float& vel, float equilibrium, const tDampedSpringMotionParams& params);
};

}  // namespace Corvan::Framework
