// Runs the game without a window at a fixed time step, for tests, bots and tools.
#pragma once

#include <cstdint>

namespace Engine {
class World;
}

struct HeadlessOptions {
    int frames = 0;                  // frames to run
    float fixedDelta = 1.0f / 60.0f; // seconds per frame
    std::uint64_t seed = 0x5eed;     // the shared random generator's seed
};

// Steps `world` for `options.frames` frames of `options.fixedDelta`. Returns the process exit code.
int RunHeadless(Engine::World& world, const HeadlessOptions& options);
