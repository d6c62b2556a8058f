// A temporary data folder for runs that must not touch the player's data (the level check, tests,
// benchmarks): made empty, given to a world's player-data manager, removed afterwards.
#pragma once

#include <filesystem>

namespace Engine {
class World;
}

class ScratchDataDir {
public:
    ScratchDataDir();
    ~ScratchDataDir();
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // The player data of `world` lives here (before its first DataManager).
    void Use(Engine::World& world) const;

private:
    std::filesystem::path path;
};
