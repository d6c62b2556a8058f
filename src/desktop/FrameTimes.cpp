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

Figures Of(std::vector<double> samples) {
    if (samples.empty()) return {};
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    // The nearest-rank 99th percentile: the smallest sample with at least 99% of them at or below it.
    const size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(samples.size()))) - 1;
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(rank), samples.end());
    return {mean, samples[rank]};
}

}  // namespace

void FrameTimes::Add(double frameSeconds, double renderSeconds) {
    if (frame.size() < frame.capacity()) {
        frame.push_back(frameSeconds);
        render.push_back(renderSeconds);
        return;
    }
    frame[next] = frameSeconds;
    render[next] = renderSeconds;
    next = (next + 1) % frame.size();
}

std::string FrameTimes::Summary() const {
    const Figures f = Of(frame), r = Of(render);
    return fmt::format("frame times over {} frames: mean {:.2f} ms, p99 {:.2f} ms; render phase: mean {:.2f} ms, p99 {:.2f} ms",
                       frame.size(), f.mean * 1e3, f.p99 * 1e3, r.mean * 1e3, r.p99 * 1e3);
}

}  // namespace Desktop
