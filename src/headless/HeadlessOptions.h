// What a headless run does: which level, what drives it, how long, and what it writes at the end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

struct HeadlessOptions {
    int frames = 0;                     // frames to run (ignored with untilEnd)
    bool untilEnd = false;              // run until the level is won or lost, capped at MaxGameSeconds
    float fixedDelta = 1.0f / 60.0f;    // seconds per frame
    std::uint64_t seed = 0x5eed;        // the shared random generator's seed
    std::optional<std::filesystem::path> dataDir;    // diagnostic log and player data; XDG default when unset
    std::optional<int> level;                        // 1-based level number; the player's stored level when unset
    bool resetData = false;                          // back up and wipe the player's data first
    std::optional<std::filesystem::path> levelList;  // the shipped list when unset
    std::optional<std::filesystem::path> script;     // scripted taps
    bool autoplay = false;                           // the built-in player taps
    std::optional<std::filesystem::path> dumpState;  // JSON state written at the end

    static constexpr double MaxGameSeconds = 600.0;
};
