/*
 * Collects per-frame samples and turns them into a line of means and 99th percentiles. Add sends
 * the first warmUp frames to a separate count and maximum, then fills the reserved storage and,
 * once that is full, uses it as a ring. Summary runs Of once for each figure; the ring's order
 * does not matter to it, since neither a mean nor a percentile depends on the order of the
 * samples.
 */
#include "desktop/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

namespace Desktop {
namespace {

struct Figures {
    double mean = 0, p99 = 0;
};

template <class Field>
Figures Of(const std::vector<FrameSample>& all, Field field) {
    // Without samples the figures stay zero; going on would divide by zero and wrap the rank below
    // 0.
    if (all.empty()) return {};
    std::vector<double> samples(all.size());
    std::transform(all.begin(), all.end(), samples.begin(), field);
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    // The nearest-rank 99th percentile: the smallest sample with at least 99% of them at or below it.
    const size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(samples.size()))) - 1;
    // Puts just the ranked sample in its sorted place, cheaper than a full sort. With 250 samples
    // the rank is ceil(247.5) - 1 = 247. It reorders the local copy, not the stored frames.
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(rank), samples.end());
    return {mean, samples[rank]};
}

}  // namespace

void FrameTimes::Add(const FrameSample& sample) {
    if (warmUpSeen < warmUp) {
        ++warmUpSeen;
        warmUpSlowestStep = std::max(warmUpSlowestStep, sample.step);
        return;
    }
    // Growth stops at the reserved capacity, so adding a frame never reallocates in the middle of
    // a run.
    if (samples.size() < samples.capacity()) {
        samples.push_back(sample);
        return;
    }
    // While the storage filled, next stayed 0, the oldest sample. With room for 4, the fifth
    // sample replaces index 0 and the sixth index 1.
    samples[next] = sample;
    next = (next + 1) % samples.size();
}

std::string FrameTimes::Summary() const {
    const Figures f = Of(samples, [](const FrameSample& s) { return s.frame * 1e3; });
    const Figures s = Of(samples, [](const FrameSample& s) { return s.step * 1e3; });
    const Figures c = Of(samples, [](const FrameSample& s) { return s.stepCpu * 1e3; });
    const Figures r = Of(samples, [](const FrameSample& s) { return s.render * 1e3; });
    const Figures d = Of(samples, [](const FrameSample& s) { return static_cast<double>(s.drawCalls); });
    const Figures t = Of(samples, [](const FrameSample& s) { return static_cast<double>(s.triangles); });
    const Figures h = Of(samples, [](const FrameSample& s) { return static_cast<double>(s.shadowTriangles); });
    // Prints the warm-up frames actually seen, which are fewer than warmUp when the run ended
    // early.
    const std::string warmUpPart =
        warmUp == 0 ? std::string()
                    : fmt::format("the first {} frames (warm-up): update and render submit at most {:.2f} ms (wall); after them: ",
                                  warmUpSeen, warmUpSlowestStep * 1e3);
    // The arguments follow the text, not the order above: CPU time (c) comes before wall time (s).
    return warmUpPart + fmt::format(
        "frame times over {} frames: mean {:.2f} ms, p99 {:.2f} ms; update and render submit, CPU time of the game's thread: "
        "mean {:.2f} ms, p99 {:.2f} ms; the same in wall time: mean {:.2f} ms, p99 {:.2f} ms; render phase: mean {:.2f} ms, p99 {:.2f} ms; draw calls per frame: mean {:.1f}, p99 {:.0f}; "
        "mesh triangles per frame: mean {:.0f}, p99 {:.0f}, of them in the shadow pass: mean {:.0f}, p99 {:.0f}",
        samples.size(), f.mean, f.p99, c.mean, c.p99, s.mean, s.p99, r.mean, r.p99, d.mean, d.p99, t.mean, t.p99, h.mean, h.p99);
}

}  // namespace Desktop
