// Frame figures of a window run, kept in storage reserved up front and summed up at exit (--frame-times).
#pragma once

#include <string>
#include <vector>

namespace Desktop {

struct FrameSample {
    double frame = 0;   // seconds, events to buffer swap
    double step = 0;    // seconds of the world's step: update and render submit
    double stepCpu = 0; // CPU seconds the game's thread spent in that step
    double render = 0;  // seconds of its render phase
    int drawCalls = 0;
    int triangles = 0;        // of the meshes, both passes
    int shadowTriangles = 0;  // of those, the sun's pass
};

// The first frames compile the driver's shaders for each new drawing state: they are kept apart, their
// slowest step told on its own, so the figures say what a player sees from then on.
class FrameTimes {
public:
    explicit FrameTimes(size_t capacity = 1 << 16, size_t warmUpFrames = 0) : warmUp(warmUpFrames) {
        samples.reserve(capacity ? capacity : 1);
    }
    // Past the capacity the oldest samples are overwritten.
    void Add(const FrameSample& sample);
    // "frame times over N frames: mean X ms, p99 Y ms; update and render submit, CPU time of the game's
    // thread: mean X ms, p99 Y ms; the same in wall time: mean X ms, p99 Y ms; render phase: mean X ms, p99 Y ms; draw calls per frame: mean X, p99 Y; mesh triangles per frame:
    // mean X, p99 Y, of them in the shadow pass: mean X, p99 Y", and with warm-up frames, before all that,
    // "the first W frames (warm-up): update and render submit at most X ms (wall); after them: ".
    std::string Summary() const;

private:
    std::vector<FrameSample> samples;
    size_t next = 0;
    size_t warmUp;
    size_t warmUpSeen = 0;
    double warmUpSlowestStep = 0;
};

}  // namespace Desktop
