// Paces a free-running window at one frame a period when the buffer swap does not (no vsync, as on a
// virtual display). The first frames run unpaced to see whether the swap holds them to the period;
// if not, each frame gets a deadline one period after the last one's, so the rate does not drift with
// how long frames take, and a frame later than a whole period starts the count again from now
// instead of rushing to catch up.
#pragma once

namespace Desktop {

class FramePacer {
public:
    explicit FramePacer(double period, int probeFrames = 30) : period(period), probeFrames(probeFrames < 2 ? 2 : probeFrames) {}
    // After a frame ended at `now` (seconds): how long to sleep before the next one starts.
    double Wait(double now);
    // Starts the deadlines again from `now` (after a pause, when no frame was drawn for a while).
    void Restart(double now);
    // Whether the probe found the swap does not hold the frames to the period (so they are paced).
    bool Pacing() const { return pacing; }
    bool Probing() const { return probed < probeFrames; }

private:
    double period;
    int probeFrames;
    int probed = 0;
    double probeStart = -1;
    bool pacing = false;
    double deadline = 0;  // when the next frame may start
};

}  // namespace Desktop
