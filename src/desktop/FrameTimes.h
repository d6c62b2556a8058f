// Frame times of a window run, kept in storage reserved up front and summed up at exit (--frame-times).
#pragma once

#include <string>
#include <vector>

namespace Desktop {

class FrameTimes {
public:
    explicit FrameTimes(size_t capacity = 1 << 16) {
        frame.reserve(capacity ? capacity : 1);
        render.reserve(capacity ? capacity : 1);
    }
    // One frame: its whole time (events to swap) and its render phase, in seconds. Past the capacity
    // the oldest samples are overwritten.
    void Add(double frameSeconds, double renderSeconds);
    // "frame times over N frames: mean X ms, p99 Y ms; render phase: mean X ms, p99 Y ms".
    std::string Summary() const;

private:
    std::vector<double> frame, render;
    size_t next = 0;
};

}  // namespace Desktop
