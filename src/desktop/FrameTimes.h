// Frame figures of a window run, kept in storage reserved up front and summed up at exit (--frame-times).
#pragma once

#include <string>
#include <vector>

namespace Desktop {

struct FrameSample {
    double frame = 0;   // seconds, events to buffer swap
    double step = 0;    // seconds of the world's step: update and render submit
    double render = 0;  // seconds of its render phase
    int drawCalls = 0;
    int triangles = 0;        // of the meshes, both passes
    int shadowTriangles = 0;  // of those, the sun's pass
};

class FrameTimes {
public:
    explicit FrameTimes(size_t capacity = 1 << 16) { samples.reserve(capacity ? capacity : 1); }
    // Past the capacity the oldest samples are overwritten.
    void Add(const FrameSample& sample);
    // "frame times over N frames: mean X ms, p99 Y ms; update and render submit: mean X ms, p99 Y ms;
    // render phase: mean X ms, p99 Y ms; draw calls per frame: mean X, p99 Y; mesh triangles per frame:
    // mean X, p99 Y, of them in the shadow pass: mean X, p99 Y".
    std::string Summary() const;

private:
    std::vector<FrameSample> samples;
    size_t next = 0;
};

}  // namespace Desktop
