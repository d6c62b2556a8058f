/*
 * Opens the log, prepares the chosen level and puts the board on the world, in that order.
 */
#include "headless/GameStartup.h"

#include "board/scene/BoardBoot.h"
#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"

void OpenDiagnosticLog(const std::optional<std::filesystem::path>& dataDir) {
    Engine::Log::OpenFile(dataDir.value_or(Engine::DefaultDataDirectory()) / "busyard.log");
}

bool StartGame(Engine::World& world, const GameStartOptions& options, std::string& error) {
    // Opened before the level is prepared, so the log stays open even when this returns false.
    OpenDiagnosticLog(options.dataDir);
    auto config = PrepareBoard({options.levelList, options.level});
    // The world is touched only after this check.
    if (!config) {
        error = "level " + std::to_string(options.level) + " cannot be loaded: " + config.error;
        return false;
    }
    OpenBoard(world, *config, options.level);
    return true;
}
