// What a headless run does once the game is open: what drives it, how long, and what it writes at the end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct HeadlessOptions {
    int frames = 0;                     // frames to run (ignored with untilEnd)
    bool untilEnd = false;              // run until the level is won or lost, capped at MaxGameSeconds
    std::optional<std::string> untilPopup;  // run until the popup of this key opens, capped at MaxGameSeconds
    float fixedDelta = 1.0f / 60.0f;    // seconds per frame
    std::uint64_t seed = 0x5eed;        // the shared random generator's seed (reported; the world is seeded with it)
    std::optional<std::filesystem::path> script;     // scripted taps
    bool autoplay = false;                           // the built-in player taps
    std::optional<std::filesystem::path> dumpState;  // JSON state written at the end
    bool digest = false;                             // prints the digest of every frame's board at the end

    static constexpr double MaxGameSeconds = 600.0;
};
