// Loop arithmetic shared by the tween engine's full step and its hot step: where a time falls in a
// tween's loops, and the normalised time within a loop. Internal to the tween engine.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

// Accumulated frame times carry rounding error: a 0.5-s tween must end on the 30th frame at 60 Hz.
constexpr double kTimeSlack = 1e-6;

// Where a local time (after the delay) falls: loop number, seconds into it, and whether it is the end.
struct LoopPoint {
    std::int32_t loop = 0;
    double inLoop = 0;
    bool complete = false;
};

// Where `local` falls among `loops` loops (-1: endless) of `d` seconds. Mostly still `lastLoop`, the
// loop of the last step, which is then found without a division.
inline LoopPoint LocateInLoops(double local, double d, std::int32_t loops, std::int32_t lastLoop) {
    if (d <= 0) return {0, 0, true};
    if (loops >= 0 && local + kTimeSlack >= d * loops) return {loops - 1, d, true};
    std::int32_t loop = lastLoop;
    double start = loop * d;
    if (local < start || local >= start + d) {
        loop = static_cast<std::int32_t>(
            std::min(std::floor(local / d), static_cast<double>(std::numeric_limits<std::int32_t>::max() - 1)));
        start = loop * d;
    }
    return {loop, local - start, false};
}

// Odd loops of a yoyo tween play backwards. Without a branch: yoyo tweens are in different phases.
inline bool Reversed(bool yoyo, std::int32_t loop) { return yoyo & ((loop & 1) != 0); }

// Normalised time at `inLoop` seconds into a loop, exact at its end. Reversing takes neither a branch nor
// a trip through memory: masks make it duration + (−inLoop), or +0 + inLoop.
inline float LoopTime(double inLoop, double duration, float inverseDuration, bool reversed) {
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    const std::uint64_t mask = 0 - static_cast<std::uint64_t>(reversed);
    const double base = std::bit_cast<double>(std::bit_cast<std::uint64_t>(duration) & mask);
    const double in = base + std::bit_cast<double>(std::bit_cast<std::uint64_t>(inLoop) ^ (mask & kSign));
    return in >= duration ? 1.0f : static_cast<float>(in) * inverseDuration;
}

}  // namespace Engine
