// Pacing a window whose swap does not wait for the display: frames start on a grid one period apart
// whatever each one takes, a late frame starts the grid again, and a swap that does wait is left alone.
#include <vector>

#include <gtest/gtest.h>

#include "desktop/FramePacer.h"

namespace {

constexpr double kPeriod = 1.0 / 60.0;
constexpr int kProbe = 4;

// Runs frames of the given work times (seconds, each followed by the pacer's sleep) and returns when
// each frame after the probe started.
std::vector<double> Starts(Desktop::FramePacer& pacer, const std::vector<double>& work) {
    std::vector<double> starts;
    double now = 0;
    for (size_t i = 0; i < work.size(); ++i) {
        if (i >= kProbe) starts.push_back(now);
        now += work[i];
        const double wait = pacer.Wait(now);
        EXPECT_GE(wait, 0.0);
        now += wait;
    }
    return starts;
}

TEST(FramePacer, FastFramesStartOnAGridThatDoesNotDrift) {
    Desktop::FramePacer pacer(kPeriod, kProbe);
    std::vector<double> work(kProbe, 0.002);
    for (int i = 0; i < 600; ++i) work.push_back(0.001 * (1 + i % 9));  // 1 … 9 ms
    const std::vector<double> starts = Starts(pacer, work);
    EXPECT_TRUE(pacer.Pacing());
    ASSERT_GT(starts.size(), 2u);
    for (size_t i = 1; i < starts.size(); ++i) ASSERT_NEAR(starts[i] - starts[i - 1], kPeriod, 1e-9) << "frame " << i;
}

TEST(FramePacer, ALateFrameStartsTheGridAgainAndASlightlyLateOneKeepsIt) {
    Desktop::FramePacer pacer(kPeriod, kProbe);
    std::vector<double> work(kProbe, 0.002);
    work.insert(work.end(), {0.002, 0.002, 0.020, 0.002, 0.002, 0.050, 0.002, 0.002});
    const std::vector<double> starts = Starts(pacer, work);
    // 20 ms is late by less than a frame: the next starts at once and the one after is back on the grid.
    const double grid = starts[0];
    EXPECT_NEAR(starts[3], grid + 2 * kPeriod + 0.020, 1e-9) << "no sleep after the slightly late frame";
    EXPECT_NEAR(starts[4], grid + 4 * kPeriod, 1e-9) << "back on the grid";
    // 50 ms is late by more than a frame: no sleep, and the grid counts from its end, not rushing.
    const double lateEnd = starts[5] + 0.050;
    EXPECT_NEAR(starts[6], lateEnd, 1e-9);
    EXPECT_NEAR(starts[7], lateEnd + kPeriod, 1e-9);
}

TEST(FramePacer, ASwapThatWaitsForTheDisplayIsNotPaced) {
    Desktop::FramePacer pacer(kPeriod, kProbe);
    double now = 0;
    for (int i = 0; i < 100; ++i) {
        now += kPeriod * (i % 2 ? 0.98 : 1.02);
        EXPECT_EQ(pacer.Wait(now), 0.0) << "frame " << i;
    }
    EXPECT_FALSE(pacer.Pacing());
}

TEST(FramePacer, RestartAfterAPauseSleepsAFullPeriodFromNow) {
    Desktop::FramePacer pacer(kPeriod, kProbe);
    double now = 0;
    for (int i = 0; i < 10; ++i) now += 0.001 + pacer.Wait(now + 0.001);
    now += 30.0;  // minimised for half a minute
    pacer.Restart(now);
    EXPECT_NEAR(pacer.Wait(now + 0.002), kPeriod - 0.002, 1e-9);
}

}  // namespace
