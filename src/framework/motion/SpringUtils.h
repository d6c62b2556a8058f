// The exact closed-form step of a damped spring, stable for any time step.
#pragma once

#include "framework/motion/tDampedSpringMotionParams.h"

namespace Corvan::Framework {

class SpringUtils {
public:
    // Coefficients for a step of dt seconds at angular frequency omega (rad/s) and damping ratio zeta
    // (1 = critical). Negative omega and zeta count as 0; a near-zero omega or a zero dt gives no motion,
    // and so does a NaN or infinite argument, with a warning.
    static void CalcDampedSpringMotionParams(tDampedSpringMotionParams& params, float dt, float omega, float zeta);

    // Advances pos and vel towards the equilibrium by one step with the given coefficients. A step that
    // would make either NaN or infinite (bad input, or a damping so large its coefficients overflow)
    // leaves both as they were, with a warning.
    static void UpdateDampedSpringMotion(float& pos, float& vel, float equilibrium, const tDampedSpringMotionParams& params);

    // True for a finite value; otherwise false, with a warning that names `what` and the value.
    static bool Accepts(float value, const char* what);
};

}  // namespace Corvan::Framework
