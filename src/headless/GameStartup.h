// The game's start-up, shared by the window and the headless runs: register the board scene, choose
// the level and load it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {
class World;
}

struct GameStartOptions {
    int level = 1;                                   // 1-based level number of the list
    std::optional<std::filesystem::path> levelList;  // the shipped list when unset
    std::optional<std::filesystem::path> dataDir;    // the XDG data folder when unset
};

// Adds the diagnostic log file "busyard.log" in the data folder (the XDG one when `dataDir` is unset).
void OpenDiagnosticLog(const std::optional<std::filesystem::path>& dataDir);

// Opens the diagnostic log, then the board on `world` (it becomes active at the end of the next frame). False, with the reason in
// `error`, when the level cannot be loaded; nothing is opened then.
bool StartGame(Engine::World& world, const GameStartOptions& options, std::string& error);
