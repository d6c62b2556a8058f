// The four coefficients that advance a damped spring by one time step.
#pragma once

namespace Corvan::Framework {

struct tDampedSpringMotionParams {
    float m_posPosCoef = 0;
    float m_posVelCoef = 0;
    float m_velPosCoef = 0;
    float m_velVelCoef = 0;

    void Reset() { *this = {}; }
};

}  // namespace Corvan::Framework
