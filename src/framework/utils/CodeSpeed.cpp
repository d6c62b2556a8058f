// The shared stopwatch.
#include "framework/utils/CodeSpeed.h"

namespace Corvan::Framework {

// One stopwatch serves all callers, so a StartCode inside a timed stretch restarts the outer
// measurement too.
CodeSpeed::Stopwatch CodeSpeed::stopwatch;

void CodeSpeed::Stopwatch::Restart() {
    started = std::chrono::steady_clock::now();
    elapsed = {};
    running = true;
}

std::chrono::steady_clock::duration CodeSpeed::Stopwatch::Stop() {
    // Only a running watch is read, so a second Stop returns the same span again, and zero before
    // the first Restart.
    if (running) elapsed = std::chrono::steady_clock::now() - started;
    running = false;
    return elapsed;
}

void CodeSpeed::StartCode() { stopwatch.Restart(); }

double CodeSpeed::EndCode() { return std::chrono::duration<double>(stopwatch.Stop()).count(); }

std::int64_t CodeSpeed::EndCodeToMilisecond() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(stopwatch.Stop()).count();
}

}  // namespace Corvan::Framework
