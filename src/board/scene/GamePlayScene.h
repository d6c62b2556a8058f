// The board scene "GamePlay", built in code: camera, lot and border, routing graph, bay row, passenger
// line, counter, the board's pools and the controller.
#pragma once

#include <memory>

#include "board/level/LevelListSo.h"

namespace Engine {
class World;
}

// What a board scene plays: the level list (the shipped one, or a tool's or test's own).
struct BoardConfig {
    LevelListSo levelList;
};

// Registers "GamePlay" with the world's scenes; each load builds a fresh board from `config`. The world
// gets its BoardContext here if it has none yet.
void RegisterGamePlayScene(Engine::World& world, std::shared_ptr<const BoardConfig> config);

inline constexpr const char* GamePlaySceneName = "GamePlay";
