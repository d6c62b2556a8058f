// A shared stopwatch for timing a stretch of code by hand.
#pragma once

#include <chrono>
#include <cstdint>

namespace Corvan::Framework {

class CodeSpeed {
public:
    // Resets and starts the shared stopwatch.
    static void StartCode();
    // Stops it and returns the seconds since StartCode.
    static double EndCode();
    // Stops it and returns the whole milliseconds since StartCode.
    static std::int64_t EndCodeToMilisecond();

private:
    struct Stopwatch {
        std::chrono::steady_clock::time_point started;
        std::chrono::steady_clock::duration elapsed {};
        bool running = false;

        void Restart();
        std::chrono::steady_clock::duration Stop();
    };

    static Stopwatch stopwatch;
};

}  // namespace Corvan::Framework
