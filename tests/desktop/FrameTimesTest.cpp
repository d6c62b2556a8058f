// The --frame-times summary: mean and nearest-rank 99th percentile (the step in CPU and in wall time),
// over the latest samples after the warm-up frames, whose slowest step is told apart.
#include <gtest/gtest.h>

#include "desktop/FrameTimes.h"

namespace {

TEST(FrameTimes, MeanAndNearestRankPercentileOfTheLatestSamples) {
    Desktop::FrameTimes times(100);
    // Samples go in slowest first, so a percentile taken by arrival instead of by sorted value
    // would fail. Each field is a different fraction or multiple of `ms`, which shows up any two
    // that get swapped in the text.
    for (int ms = 100; ms >= 1; --ms) times.Add({ms / 1000.0, ms / 2000.0, ms / 4000.0, ms / 5000.0, ms, 10 * ms, 4 * ms});
    // The mean of 1 to 100 is 5050 / 100 = 50.5; the nearest rank is the 99th of 100 sorted
    // values, 99 ms, with no interpolation.
    EXPECT_EQ(times.Summary(),
              "frame times over 100 frames: mean 50.50 ms, p99 99.00 ms; update and render submit, CPU time of the game's thread: "
              "mean 12.62 ms, p99 24.75 ms; the same in wall time: mean 25.25 ms, p99 49.50 ms; "
              "render phase: mean 10.10 ms, p99 19.80 ms; draw calls per frame: mean 50.5, p99 99; "
              "mesh triangles per frame: mean 505, p99 990, of them in the shadow pass: mean 202, p99 396");
    // Past the capacity the oldest go: fifty frames of 1 ms replace 100 … 51 ms.
    for (int i = 0; i < 50; ++i) times.Add({0.001, 0.0005, 0.0004, 0.0007, 1, 10, 4});
    // What stays is 50 … 1 ms, adding up to 1275, plus fifty of 1 ms: 1325 / 100 = 13.25. Sorted,
    // 50 ms is the 100th value and 49 ms the 99th.
    EXPECT_EQ(times.Summary(),
              "frame times over 100 frames: mean 13.25 ms, p99 49.00 ms; update and render submit, CPU time of the game's thread: "
              "mean 3.39 ms, p99 12.25 ms; the same in wall time: mean 6.62 ms, p99 24.50 ms; "
              "render phase: mean 2.90 ms, p99 9.80 ms; draw calls per frame: mean 13.2, p99 49; "
              "mesh triangles per frame: mean 132, p99 490, of them in the shadow pass: mean 53, p99 196");
    // The second argument is the number of warm-up frames kept out of the statistics.
    Desktop::FrameTimes warming(100, 2);
    // Two of the three samples are warm-up, so the means and percentiles rest on the 2 ms step
    // alone.
    for (double step : {0.040, 0.030, 0.002}) warming.Add({0.016, step, step / 4, step / 2, 1, 10, 4});
    // The 40 ms is the larger of the warm-up steps 40 and 30, in wall time.
    EXPECT_EQ(warming.Summary(),
              "the first 2 frames (warm-up): update and render submit at most 40.00 ms (wall); after them: "
              "frame times over 1 frames: mean 16.00 ms, p99 16.00 ms; update and render submit, CPU time of the game's thread: "
              "mean 0.50 ms, p99 0.50 ms; the same in wall time: mean 2.00 ms, p99 2.00 ms; "
              "render phase: mean 1.00 ms, p99 1.00 ms; draw calls per frame: mean 1.0, p99 1; "
              "mesh triangles per frame: mean 10, p99 10, of them in the shadow pass: mean 4, p99 4");
    // Without samples every figure is zero, with no division by the empty count, and without
    // warm-up frames the opening clause is left out.
    EXPECT_EQ(Desktop::FrameTimes().Summary(),
              "frame times over 0 frames: mean 0.00 ms, p99 0.00 ms; update and render submit, CPU time of the game's thread: "
              "mean 0.00 ms, p99 0.00 ms; the same in wall time: mean 0.00 ms, p99 0.00 ms; "
              "render phase: mean 0.00 ms, p99 0.00 ms; draw calls per frame: mean 0.0, p99 0; "
              "mesh triangles per frame: mean 0, p99 0, of them in the shadow pass: mean 0, p99 0");
}

}  // namespace
