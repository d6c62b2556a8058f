// A temporary data folder for runs that must not touch the player's data (the level check, tests,
// benchmarks): made empty, given to the player-data manager, removed afterwards.
#pragma once

#include <filesystem>

class ScratchDataDir {
public:
    ScratchDataDir();
    ~ScratchDataDir();
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
