// Damped springs: identity cases, the three regimes against a fine numerical integration, decay, and
// refusal of NaN and infinite input.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "framework/motion/Spring.h"
#include "framework/motion/SpringUtils.h"
#include "platform/core/Log.h"

namespace {

using Corvan::Framework::Spring;
using Corvan::Framework::SpringUtils;
using Corvan::Framework::tDampedSpringMotionParams;

// Tests the damped spring at two levels: SpringUtils, which turns a time step, frequency and
// damping into four coefficients and applies them to a position and velocity, and Spring, which
// keeps that state between updates. Regime rows feed the parameterised tests, where exact
// identities are checked first and longer motion is compared with a Runge-Kutta reference. The
// remaining tests cover limits between regimes, the decay of a kicked spring, and bad input, which
// must give a warning and leave the last good state.
struct Regime {
    const char* name;
    // Angular frequency in radians per second: undamped, 3 gives a period of about 2.09 s.
    float omega;
    // Damping ratio: 0 swings without loss, below 1 it swings and decays, 1 is critical, and above
    // 1 it returns without swinging.
    float zeta;
};

const Regime regimes[] = {
    {"under", 5.0f, 0.3f},
    {"critical", 8.0f, 1.0f},
    {"over", 6.0f, 2.5f},
    {"undamped", 3.0f, 0.0f},
};

class SpringRegimeTest : public ::testing::TestWithParam<Regime> {};

TEST_P(SpringRegimeTest, AtRestStaysExactlyAtRestForAnyStep) {
    const Regime r = GetParam();
    // The range matters at both ends: zero must act as identity, and at 1000 s the exponentials
    // must not combine into a NaN. Zero displacement and zero velocity then give back exactly
    // 1.25.
    for (float dt : {0.0f, 1e-4f, 1.0f / 60.0f, 0.5f, 10.0f, 1000.0f}) {
        tDampedSpringMotionParams params;
        SpringUtils::CalcDampedSpringMotionParams(params, dt, r.omega, r.zeta);
        float pos = 1.25f;
        float vel = 0.0f;
        SpringUtils::UpdateDampedSpringMotion(pos, vel, 1.25f, params);
        EXPECT_EQ(pos, 1.25f) << "dt " << dt;
        EXPECT_EQ(vel, 0.0f) << "dt " << dt;
    }
}

TEST_P(SpringRegimeTest, ZeroStepLeavesPositionAndVelocityUnchanged) {
    const Regime r = GetParam();
    tDampedSpringMotionParams params;
    // A zero step must yield exactly 1, 0, 0, 1. The displacement is 3.5 - 1 = 2.5, and adding the
    // equilibrium back restores 3.5 without rounding.
    SpringUtils::CalcDampedSpringMotionParams(params, 0.0f, r.omega, r.zeta);
    float pos = 3.5f;
    float vel = -2.0f;
    SpringUtils::UpdateDampedSpringMotion(pos, vel, 1.0f, params);
    EXPECT_EQ(pos, 3.5f);
    EXPECT_EQ(vel, -2.0f);
}

// x'' = -omega^2 (x - e) - 2 zeta omega x', by classic Runge-Kutta in double precision.
void Integrate(double& x, double& v, double e, double omega, double zeta, double duration, int steps) {
    const double h = duration / steps;
    auto acc = [&](double px, double pv) { return -omega * omega * (px - e) - 2.0 * zeta * omega * pv; };
    for (int i = 0; i < steps; ++i) {
        // Position and velocity advance as a pair, so the slope of x is a velocity and the slope
        // of v an acceleration. The start, two midpoints and the end are sampled, then weighted 1,
        // 2, 2, 1 over 6.
        const double k1x = v, k1v = acc(x, v);
        const double k2x = v + 0.5 * h * k1v, k2v = acc(x + 0.5 * h * k1x, v + 0.5 * h * k1v);
        const double k3x = v + 0.5 * h * k2v, k3v = acc(x + 0.5 * h * k2x, v + 0.5 * h * k2v);
        const double k4x = v + h * k3v, k4v = acc(x + h * k3x, v + h * k3v);
        x += h / 6.0 * (k1x + 2 * k2x + 2 * k3x + k4x);
        v += h / 6.0 * (k1v + 2 * k2v + 2 * k3v + k4v);
    }
}

TEST_P(SpringRegimeTest, MatchesFineNumericalIntegrationAtFrameAndLongSteps) {
    const Regime r = GetParam();
    for (float dt : {1.0f / 60.0f, 0.1f, 0.7f}) {
        float pos = 1.0f;
        float vel = 2.0f;
        double x = 1.0;
        double v = 2.0;
        tDampedSpringMotionParams params;
        // The coefficients depend on the step, frequency and damping but not on the state, so one
        // calculation serves the 20 updates.
        SpringUtils::CalcDampedSpringMotionParams(params, dt, r.omega, r.zeta);
        for (int step = 0; step < 20; ++step) {
            SpringUtils::UpdateDampedSpringMotion(pos, vel, 0.5f, params);
            // The reference is carried on rather than reset to the spring, so drift accumulates
            // and would show: at 0.7 s per step, the comparison covers 14 s.
            Integrate(x, v, 0.5, r.omega, r.zeta, dt, 2000);
            ASSERT_NEAR(pos, x, 1e-4) << "dt " << dt << " step " << step;
            ASSERT_NEAR(vel, v, 1e-3) << "dt " << dt << " step " << step;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Regimes, SpringRegimeTest, ::testing::ValuesIn(regimes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpringTest, NearBoundaryDampingUsesTheCriticalStepAndAgreesWithNeighbours) {
    const float dt = 1.0f / 30.0f;
    tDampedSpringMotionParams below, critical, above;
    // The formulas on either side of critical divide by a frequency that vanishes as damping nears
    // 1; here it is about 7 x 0.02 = 0.14. The middle case, 1.00005, is close enough to use the
    // critical formula, and the three must join without a jump.
    SpringUtils::CalcDampedSpringMotionParams(below, dt, 7.0f, 0.9998f);
    SpringUtils::CalcDampedSpringMotionParams(critical, dt, 7.0f, 1.00005f);
    SpringUtils::CalcDampedSpringMotionParams(above, dt, 7.0f, 1.0002f);
    for (const auto* p : {&below, &above}) {
        EXPECT_NEAR(p->m_posPosCoef, critical.m_posPosCoef, 1e-3);
        EXPECT_NEAR(p->m_posVelCoef, critical.m_posVelCoef, 1e-3);
        // This coefficient scales with the frequency squared, 49 here, so its tolerance is wider.
        EXPECT_NEAR(p->m_velPosCoef, critical.m_velPosCoef, 1e-2);
        EXPECT_NEAR(p->m_velVelCoef, critical.m_velVelCoef, 1e-3);
    }
}

TEST(SpringTest, ZeroOrNegativeFrequencyNeverMoves) {
    // 0.00005 is not zero but falls below the threshold at which the spring counts as still.
    for (float omega : {0.0f, -3.0f, 0.00005f}) {
        Spring spring = Spring::Build(omega, 0.3f);
        spring.SetPosition(2.0f);
        spring.Pulse(4.0f);
        for (int i = 0; i < 10; ++i) spring.OnUpdate(0.25f);
        EXPECT_EQ(spring.Pos(), 2.0f);
        // No motion means an identity step: the kick stays stored as velocity and never reaches
        // the position.
        EXPECT_EQ(spring.Vel(), 4.0f);
    }
}

TEST(SpringTest, NegativeDampingCountsAsUndamped) {
    tDampedSpringMotionParams negative, zero;
    // Negative damping would feed energy in and make the swing grow, so -1 is clamped to 0.
    SpringUtils::CalcDampedSpringMotionParams(negative, 0.1f, 4.0f, -1.0f);
    SpringUtils::CalcDampedSpringMotionParams(zero, 0.1f, 4.0f, 0.0f);
    EXPECT_EQ(negative.m_posPosCoef, zero.m_posPosCoef);
    EXPECT_EQ(negative.m_velPosCoef, zero.m_velPosCoef);
}

TEST(SpringTest, BuildRestsAtOneAndChainsSetters) {
    Spring spring = Spring::Build(5.0f, 0.3f);
    EXPECT_EQ(spring.Pos(), 1.0f);
    EXPECT_EQ(spring.Vel(), 0.0f);
    spring.OnUpdate(0.5f);
    EXPECT_EQ(spring.Pos(), 1.0f);

    spring.SetPosition(3.0f).SetFrequency(10.0f).SetDamping(1.0f);
    // Changing the target leaves position and velocity alone; the spring then travels from 3 to 2
    // over the next 10 s.
    spring.SetTarget(2.0f);
    for (int i = 0; i < 600; ++i) spring.OnUpdate(1.0f / 60.0f);
    EXPECT_NEAR(spring.Pos(), 2.0f, 1e-5);
}

TEST(SpringTest, PulseOvershootsAndPeaksDecayByTheDampingEnvelope) {
    // The bus pop: frequency 5, damping 0.3, kicked by 2 at scale 1.
    Spring spring = Spring::Build(5.0f, 0.3f);
    spring.Pulse(2.0f);
    // A step much finer than a frame places each peak closely in time; 6000 of them cover 10 s.
    const float dt = 1.0f / 600.0f;
    std::vector<std::pair<float, float>> peaks;  // (time, height above 1)
    float previousVel = spring.Vel();
    for (int i = 1; i <= 6000; ++i) {
        spring.OnUpdate(dt);
        // A peak is where the velocity turns from positive to zero or below.
        if (previousVel > 0 && spring.Vel() <= 0) peaks.emplace_back(i * dt, spring.Pos() - 1.0f);
        previousVel = spring.Vel();
    }
    ASSERT_GE(peaks.size(), 3u);
    EXPECT_GT(peaks[0].second, 0.2f);
    for (std::size_t i = 1; i < 3; ++i) {
        const float elapsed = peaks[i].first - peaks[i - 1].first;
        // The envelope decays at damping times frequency, 0.3 x 5 = 1.5 per second. Peaks lie
        // about 1.32 s apart, so each is near 0.14 of the one before.
        EXPECT_NEAR(peaks[i].second / peaks[i - 1].second, std::exp(-1.5f * elapsed), 0.01);
    }
    EXPECT_NEAR(spring.Pos(), 1.0f, 1e-5);
}

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();
const float badValues[] = {nan, inf, -inf};

// A call with one bad value, and the spring as it must be afterwards: the call refused.
struct BadSpringCall {
    const char* name;
    // A plain function pointer, so the table's lambdas cannot capture; the bad value comes in as
    // an argument.
    void (*call)(Spring&, float bad);
    // Applied to a copy of the spring, giving the state the refused call should leave.
    void (*refused)(Spring&);
};

void Unchanged(Spring&) {}

// Build has to return some spring, so its two rows expect a default in place of the bad argument,
// 12 for frequency or 0.3 for damping, with the other argument kept. The setters and updates
// expect no change.
const BadSpringCall badSpringCalls[] = {
    {"Build frequency", [](Spring& s, float bad) { s = Spring::Build(bad, 0.3f); },
     [](Spring& s) { s = Spring::Build(12.0f, 0.3f); }},
    {"Build damping", [](Spring& s, float bad) { s = Spring::Build(5.0f, bad); },
     [](Spring& s) { s = Spring::Build(5.0f, 0.3f); }},
    {"Pulse", [](Spring& s, float bad) { s.Pulse(bad); }, Unchanged},
    {"OnUpdate", [](Spring& s, float bad) { s.OnUpdate(bad); }, Unchanged},
    {"SetTarget", [](Spring& s, float bad) { s.SetTarget(bad); }, Unchanged},
    {"SetPosition", [](Spring& s, float bad) { s.SetPosition(bad); }, Unchanged},
    {"SetFrequency", [](Spring& s, float bad) { s.SetFrequency(bad); }, Unchanged},
    {"SetDamping", [](Spring& s, float bad) { s.SetDamping(bad); }, Unchanged},
    // Finite kicks whose sum overflows the velocity: the second is refused.
    {"Pulse overflowing the velocity",
     [](Spring& s, float) {
         // The small velocity already present is lost in rounding, so the first kick stays finite
         // and is accepted; only the second overflows, giving one warning.
         s.Pulse(std::numeric_limits<float>::max());
         s.Pulse(std::numeric_limits<float>::max());
     },
     [](Spring& s) { s.Pulse(std::numeric_limits<float>::max()); }},
};

class SpringBadInputTest : public ::testing::TestWithParam<BadSpringCall> {};

TEST_P(SpringBadInputTest, IsRefusedWithAWarningAndTheSpringGoesOnFromItsLastGoodState) {
    const BadSpringCall& c = GetParam();
    for (float bad : badValues) {
        Spring moving = Spring::Build(5.0f, 0.3f);
        moving.Pulse(2.0f);
        // Five frames in, position and velocity are both away from rest, so a call that wrongly
        // reset either would be noticed.
        for (int i = 0; i < 5; ++i) moving.OnUpdate(1.0f / 60.0f);
        Spring expected = moving;
        c.refused(expected);

        // Capture starts after the expected state is prepared, so only the bad call can add to the
        // count.
        Engine::Log::Capture log;
        c.call(moving, bad);
        EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 1) << bad;
        EXPECT_EQ(moving.Pos(), expected.Pos()) << bad;
        EXPECT_EQ(moving.Vel(), expected.Vel()) << bad;
        // Same frequency, damping and target as well: both ride the same path from here.
        for (int i = 0; i < 60; ++i) {
            moving.OnUpdate(1.0f / 60.0f);
            expected.OnUpdate(1.0f / 60.0f);
            ASSERT_EQ(moving.Pos(), expected.Pos()) << bad << " frame " << i;
        }
        EXPECT_TRUE(std::isfinite(moving.Pos())) << bad;
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, SpringBadInputTest, ::testing::ValuesIn(badSpringCalls), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest names may not contain spaces: "Build damping" becomes "Builddamping".
    std::erase(name, ' ');
    return name;
});

TEST(SpringTest, StepCoefficientsOfABadArgumentAreNoMotion) {
    for (float bad : badValues) {
        for (int argument = 0; argument < 3; ++argument) {
            float args[] = {1.0f / 60.0f, 5.0f, 0.3f};  // dt, omega, zeta
            // One argument is spoiled at a time, so each check is exercised on its own.
            args[argument] = bad;
            tDampedSpringMotionParams params;
            Engine::Log::Capture log;
            SpringUtils::CalcDampedSpringMotionParams(params, args[0], args[1], args[2]);
            EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 1) << "argument " << argument << " = " << bad;
            // The output must still be written: 1, 0, 0, 1 carries position and velocity through
            // unchanged.
            EXPECT_EQ(params.m_posPosCoef, 1.0f);
            EXPECT_EQ(params.m_posVelCoef, 0.0f);
            EXPECT_EQ(params.m_velPosCoef, 0.0f);
            EXPECT_EQ(params.m_velVelCoef, 1.0f);
        }
    }
}

TEST(SpringTest, AStepThatWouldGoNonFiniteLeavesPositionAndVelocity) {
    tDampedSpringMotionParams good;
    SpringUtils::CalcDampedSpringMotionParams(good, 1.0f / 60.0f, 5.0f, 0.3f);
    tDampedSpringMotionParams overflowing;  // a damping this large overflows the over-damped coefficients
    SpringUtils::CalcDampedSpringMotionParams(overflowing, 1.0f / 60.0f, 5.0f, 1e30f);
    for (float bad : badValues) {
        struct Step {
            float equilibrium;
            tDampedSpringMotionParams params;
        };
        tDampedSpringMotionParams badCoefficient = good;
        // This coefficient feeds only the new position, so the new velocity would be finite. Both
        // must still be kept, which means checking both results before storing either.
        badCoefficient.m_posVelCoef = bad;
        for (const Step& step : {Step{bad, good}, Step{1.0f, badCoefficient}, Step{1.0f, overflowing}}) {
            float pos = 1.2f;
            float vel = 0.5f;
            Engine::Log::Capture log;
            SpringUtils::UpdateDampedSpringMotion(pos, vel, step.equilibrium, step.params);
            EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 1) << bad;
            EXPECT_EQ(pos, 1.2f) << bad;
            EXPECT_EQ(vel, 0.5f) << bad;
        }
    }
}

}  // namespace
