// Coefficients of the damped spring step for the over-, under- and critically damped regimes.
#include "framework/motion/SpringUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace Corvan::Framework {

namespace {

constexpr float minFrequency = 0.0001f;
// Half-width of the band around damping ratio 1 that is treated as critical. The other two
// formulas divide by a root that vanishes at 1, so they must not be used close to it.
constexpr float regimeEpsilon = 0.0001f;

// The motion is a sum of two decaying exponentials with rates z1 and z2. For omega 4 and zeta
// 1.25, zb is 3 and the rates are -8 and -2.
void OverDamped(tDampedSpringMotionParams& p, float dt, float omega, float zeta) {
    const float zb = omega * std::sqrt(zeta * zeta - 1.0f);
    const float z1 = -omega * zeta - zb;
    const float z2 = -omega * zeta + zb;
    const float e1 = std::exp(z1 * dt);
    const float e2 = std::exp(z2 * dt);
    const float k = 1.0f / (2.0f * zb);
    const float a1 = e1 * k;
    const float a2 = e2 * k;
    p.m_posPosCoef = a1 * z2 - z2 * a2 + e2;
    p.m_posVelCoef = a2 - a1;
    p.m_velPosCoef = (z1 * a1 - z2 * a2 + e2) * z2;
    p.m_velVelCoef = z2 * a2 - z1 * a1;
}

// An oscillation at alpha inside the decay x. For omega 5 and zeta 0.6, alpha is 4 and the decay
// rate 3; at zeta 0, x stays 1 and the swing never fades.
void UnderDamped(tDampedSpringMotionParams& p, float dt, float omega, float zeta) {
    const float omegaZeta = omega * zeta;
    const float alpha = omega * std::sqrt(1.0f - zeta * zeta);
    const float x = std::exp(-omegaZeta * dt);
    const float c = std::cos(alpha * dt);
    const float s = std::sin(alpha * dt);
    const float g = x * omegaZeta * s / alpha;
    p.m_posPosCoef = x * c + g;
    p.m_posVelCoef = x * s / alpha;
    p.m_velPosCoef = -x * s * alpha - omegaZeta * g;
    p.m_velVelCoef = x * c - g;
}

void CriticallyDamped(tDampedSpringMotionParams& p, float dt, float omega) {
    const float x = std::exp(-omega * dt);
    const float t = dt * x;
    const float tf = t * omega;
    p.m_posPosCoef = tf + x;
    p.m_posVelCoef = t;
    p.m_velPosCoef = -omega * tf;
    p.m_velVelCoef = x - tf;
}

}  // namespace

void SpringUtils::CalcDampedSpringMotionParams(tDampedSpringMotionParams& params, float dt, float omega, float zeta) {
    // Evaluation stops at the first refused argument, so one call logs at most one warning.
    const bool usable = Accepts(dt, "time step") && Accepts(omega, "frequency") && Accepts(zeta, "damping");
    omega = std::max(omega, 0.0f);
    // A zero step is the identity exactly; the over-damped formula would only approach it up to rounding.
    if (!usable || omega < minFrequency || dt == 0.0f) {
        // The identity step: position and velocity come out as they went in.
        params = {1.0f, 0.0f, 0.0f, 1.0f};
        return;
    }
    zeta = std::max(zeta, 0.0f);
    if (zeta > 1.0f + regimeEpsilon) {
        OverDamped(params, dt, omega, zeta);
    } else if (zeta < 1.0f - regimeEpsilon) {
        UnderDamped(params, dt, omega, zeta);
    } else {
        CriticallyDamped(params, dt, omega);
    }
}

void SpringUtils::UpdateDampedSpringMotion(float& pos, float& vel, float equilibrium, const tDampedSpringMotionParams& params) {
    // The coefficients describe motion around zero, so the offset from equilibrium is stepped and
    // the equilibrium added back.
    const float p = pos - equilibrium;
    const float v = vel;
    const float nextPos = p * params.m_posPosCoef + v * params.m_posVelCoef + equilibrium;
    const float nextVel = p * params.m_velPosCoef + v * params.m_velVelCoef;
    // Both results are computed from the old state and checked before either is stored, so
    // position and velocity always belong to the same step.
    if (!Accepts(nextPos, "stepped position") || !Accepts(nextVel, "stepped velocity")) return;
    pos = nextPos;
    vel = nextVel;
}

bool SpringUtils::Accepts(float value, const char* what) {
    if (std::isfinite(value)) return true;
    Engine::Log::Warning("Spring: refused a non-finite {} ({}); the spring keeps its last state", what, value);
    return false;
}

}  // namespace Corvan::Framework
