#include "desktop/FramePacer.h"

namespace Desktop {

double FramePacer::Wait(double now) {
    if (Probing()) {
        if (probeStart < 0) probeStart = now;
        if (++probed < probeFrames) return 0.0;
        // Frames held by the display come a period apart; well under that, nothing holds them.
        pacing = (now - probeStart) / (probeFrames - 1) < 0.8 * period;
        deadline = now;
    }
    if (!pacing) return 0.0;
    deadline += period;
    if (now > deadline + period) deadline = now;  // late by more than a frame: anchor on now
    return deadline > now ? deadline - now : 0.0;
}

void FramePacer::Restart(double now) { deadline = now; }

}  // namespace Desktop
