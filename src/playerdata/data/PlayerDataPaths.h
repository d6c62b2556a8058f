// Where the player's stores live inside the data directory.
#pragma once

#include <filesystem>

struct PlayerDataPaths {
    std::filesystem::path dataDir;

    std::filesystem::path PrefsFile() const { return dataDir / "prefs.db"; }
    std::filesystem::path SavesFolder() const { return dataDir / "saves"; }
    std::filesystem::path BackupsFolder() const { return dataDir / "backups"; }
};
