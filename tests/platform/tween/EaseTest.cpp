// Easing curves against known values, the flash eases' swings and weighting, and authored curves.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

using Engine::AnimationCurve;
using Engine::Ease;
using Engine::Evaluate;
using Engine::Keyframe;

namespace {

// One row of the table test: Evaluate at t must come to value. A row carries no overshoot, so the
// test looks up each ease's default and passes a period of 0.
struct Known {
    Ease ease;
    float t;
    float value;
};

// Values worked out by hand from the closed forms (back eases with the default overshoot 1.70158).
const Known kKnown[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.2928932f},      {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},  {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InQuad, 0.5f, 0.25f},           {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},      {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},         {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InBack, 0.5f, -0.0876975f},     {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.5f, 0.5f},         {Ease::InOutBack, 0.25f, -0.0996837f},
    {Ease::Flash, 0.4f, 0.4f},             {Ease::InFlash, 0.5f, 0.25f},
    {Ease::OutFlash, 0.5f, 0.75f},         {Ease::InOutFlash, 0.25f, 0.125f},
};

TEST(Ease, KnownValuesAndEndpoints) {
    for (const Known& k : kKnown) {
        // For the back rows this has to give 1.70158: InBack at 0.5 is then 0.25 * (2.70158 * 0.5
        // - 1.70158) = -0.0876975. For the flash rows it has to mean a single swing, since Flash
        // at 0.4 is expected to give 0.4.
        const float overshoot = Engine::DefaultOvershoot(k.ease);
        EXPECT_NEAR(Evaluate(k.ease, k.t, overshoot, 0), k.value, 1e-5f) << static_cast<int>(k.ease) << " at " << k.t;
        EXPECT_FLOAT_EQ(Evaluate(k.ease, 0, overshoot, 0), 0.0f) << static_cast<int>(k.ease);
        EXPECT_NEAR(Evaluate(k.ease, 1, overshoot, 0), 1.0f, 1e-6f) << static_cast<int>(k.ease);
        EXPECT_NEAR(Evaluate(k.ease, 1.5f, overshoot, 0), 1.0f, 1e-6f) << "time beyond the end is clamped";
    }
}

TEST(Ease, BackEasesOvershootByAboutTenPercentAndScaleWithTheOvershoot) {
    float peak = 0;
    float dip = 0;
    // The sweep of 1001 samples comes close enough to the true extreme. OutBack peaks near t =
    // 0.58, between the coarse points of the table, so no single row there would catch it.
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        peak = std::max(peak, Evaluate(Ease::OutBack, t, Engine::kDefaultBackOvershoot, 0));
        dip = std::min(dip, Evaluate(Ease::InBack, t, Engine::kDefaultBackOvershoot, 0));
    }
    EXPECT_NEAR(peak, 1.1f, 0.001f);
    EXPECT_NEAR(dip, -0.1f, 0.001f);
    // With no overshoot the back form loses its extra term and becomes a plain cubic, so both
    // sides are 0.875.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, 0.5f, 0, 0), Evaluate(Ease::OutCubic, 0.5f, 0, 0));
}

// One flash expectation. The flash count travels in the argument that is the overshoot for back
// eases.
struct FlashCase {
    float flashes;
    float t;
    float value;
};

TEST(Ease, FlashSwingsBetweenTheEndsTheGivenNumberOfTimes) {
    // The place in the swings is t * flashes; odd swings rise and even ones fall. Three flashes at
    // 0.5 are 1.5 swings in, half way down the second, hence 0.5. An even count therefore ends on
    // 0 and an odd count on 1.
    const FlashCase cases[] = {
        {1, 1, 1},   {2, 0.5f, 1},     {2, 1, 0},   {3, 0.5f, 0.5f}, {3, 1, 1},
        {4, 0.25f, 1}, {4, 0.5f, 0}, {4, 1, 0}, {2, 0.75f, 0.5f},
        {1.5f, 1, 0.5f},  // a fractional count ends part-way through its last swing
    };
    for (const FlashCase& c : cases)
        EXPECT_NEAR(Evaluate(Ease::Flash, c.t, c.flashes, 0), c.value, 1e-5f) << c.flashes << " flashes at " << c.t;
    // The easing applies to the progress of each swing, not to its height. Here the second swing
    // is half done: eased in that is 0.25, so the value has fallen to 1 - 0.25 = 0.75; eased out
    // it is 0.75, leaving 0.25.
    EXPECT_NEAR(Evaluate(Ease::InFlash, 0.75f, 2, 0), 0.75f, 1e-5f) << "falling swing, eased in";
    EXPECT_NEAR(Evaluate(Ease::OutFlash, 0.75f, 2, 0), 0.25f, 1e-5f) << "falling swing, eased out";
}

TEST(Ease, FlashPeriodWeakensOrStrengthensTheSwingsButKeepsTheEnds) {
    // Three flashes rest on 1; the trough between the 2nd and 3rd swing is at t = 2/3.
    const float trough = 2.0f / 3;
    // The baseline: with period 0 the trough goes all the way down, so the checks below measure
    // the weighting alone.
    EXPECT_NEAR(Evaluate(Ease::Flash, trough, 3, 0), 0.0f, 1e-5f);
    const float weakened = Evaluate(Ease::Flash, trough, 3, 0.75f);
    EXPECT_GT(weakened, 0.3f) << "later swings stay nearer the rest value";
    EXPECT_NEAR(Evaluate(Ease::Flash, 1, 3, 0.75f), 1.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f / 3, 3, 0.75f), 1.0f, 1e-6f) << "the first swing is full";
    // Growing swings: early extremes are pulled towards the rest value, late ones are full.
    EXPECT_NEAR(Evaluate(Ease::Flash, trough, 3, -0.75f), 0.25f, 1e-5f);
    // Four flashes rest on 0, so weakening pulls this first peak down from 1.
    EXPECT_LT(Evaluate(Ease::Flash, 0.25f, 4, -1.0f), 0.5f) << "an early peak is weak";
    EXPECT_NEAR(Evaluate(Ease::Flash, 1, 4, -1.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0, 4, -1.0f), 0.0f, 1e-6f);
}

TEST(AnimationCurve, HermiteSegmentsUseTheKeysTangents) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    // The line climbs 4 over 2 units of time, a slope of 2, so 0.5 gives 1 and 1.5 gives 3.
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
    // Smoothstep is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f) << "flat tangents give smoothstep";

    // The fourth number of a key is its outgoing tangent. At the middle the values give 0.5 and
    // the tangent adds 2 * 0.125, making 0.75; without it the result would be 0.5.
    const AnimationCurve steep{{0, 0, 0, 2}, {1, 1, 0, 0}};
    EXPECT_NEAR(steep.Evaluate(0.5f), 0.75f, 1e-6f);

    EXPECT_FLOAT_EQ(smooth.Evaluate(-1), 0.0f) << "clamped before the first key";
    EXPECT_FLOAT_EQ(smooth.Evaluate(5), 1.0f) << "clamped after the last key";
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, KeysAreKeptInTimeOrderAndInfiniteTangentsStep) {
    // The keys go in as times 1, 0, 2, so the curve has to sort them itself.
    AnimationCurve curve;
    curve.AddKey({1, 10, 0, 0});
    curve.AddKey({0, 0, 0, std::numeric_limits<float>::infinity()});
    curve.AddKey({2, 20, 0, 0});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.9f), 0.0f) << "a step holds the value until the next key";
    EXPECT_NEAR(curve.Evaluate(1.5f), 15.0f, 1e-4f);
    // The keys span 0 to 2, so 0.75 means time 1.5, the same point as the line above.
    EXPECT_NEAR(curve.EvaluateNormalized(0.75f), 15.0f, 1e-4f) << "normalised time spans the keys";
}

}  // namespace
