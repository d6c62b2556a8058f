// The game without a window: start-up as the window has it, then the headless back end's fixed-step run.
#pragma once

#include <filesystem>
#include <optional>

#include "app/GameStartup.h"
#include "headless/HeadlessOptions.h"

namespace Engine {
class World;
}

struct HeadlessGameOptions : GameStartOptions, HeadlessOptions {
    std::optional<std::filesystem::path> audioOut;  // the whole run's mix written to this WAV file
};

// Opens the game on `world` and plays it headless. Returns the process exit code: 0 when the run
// completes whatever its result, 1 when the level or the script cannot be loaded, the script stops (a
// tap-ui refused, a popup waited for never opens), --until-popup's popup never opens, or the dump
// cannot be written (its folder must exist: it is not made); the reason goes to stderr.
int PlayHeadless(Engine::World& world, const HeadlessGameOptions& options);
