// Choosing what a board plays and opening it: shared by the headless run, the desktop run and tests.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "board/scene/GamePlayScene.h"
#include "platform/text/Outcome.h"

namespace Engine {
class World;
}

struct BoardChoice {
    std::optional<std::filesystem::path> levelList;  // the shipped list when unset
    int levelNumber = 1;                             // 1-based; wraps past the end of the list
};

// The list to play, once level `levelNumber` of it is known to decode and to be able to end (see
// FindEndlessLevelProblems); the failure says why not.
Engine::Outcome<std::shared_ptr<const BoardConfig>> PrepareBoard(const BoardChoice& choice);

// Registers "GamePlay" with `config`, makes `levelNumber` the stored progress and loads the scene (it
// replaces the active scene at the end of the current frame).
void OpenBoard(Engine::World& world, std::shared_ptr<const BoardConfig> config, int levelNumber);
