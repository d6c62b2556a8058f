// The reset of the player's data.
#include "playerdata/data/ResetPlayerData.h"

#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/BackupFolder.h"
#include "platform/storage/PrefStore.h"
#include "playerdata/data/PlayerDataPaths.h"

namespace {

// Collects paths only; the caller copies and removes them. A folder that cannot be opened gives an
// empty list instead of an exception, because the iterator reports through `ec`.
std::vector<std::filesystem::path> SaveFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".sav") files.push_back(entry.path());
    }
    return files;
}

}  // namespace

bool ResetPlayerData(const std::filesystem::path& dataDir) {
    const PlayerDataPaths paths{dataDir};
    const Engine::BackupFolder backups(paths.BackupsFolder());
    const std::vector<std::filesystem::path> saveFiles = SaveFiles(paths.SavesFolder());

    Engine::PrefStore prefs(paths.PrefsFile());
    // Checked before any backup is made, so a store that could not be wiped ends the reset with
    // the player's data untouched.
    if (!prefs.IsPersistent() || prefs.IsReadOnly()) {
        Engine::Log::Error("Reset: the preference store in {} cannot be opened for writing; nothing was wiped", dataDir.string());
        return false;
    }
    bool backedUp = backups.Keep("prefs-reset", prefs.ExportJson()).has_value();
    // KeepFile stands left of && so that it still runs for the remaining files after one backup
    // has failed.
    for (const auto& file : saveFiles) backedUp = backups.KeepFile(file).has_value() && backedUp;
    if (!backedUp) {
        Engine::Log::Error("Reset: the backups could not all be written; nothing was wiped");
        return false;
    }

    prefs.DeleteAll();
    // Starts from the flush result; a save file that fails below can only turn it false.
    bool wiped = prefs.Flush();
    for (const auto& file : saveFiles) {
        std::error_code ec;
        // A file that is already gone sets no error, so it counts as wiped. A real failure is
        // logged and the loop goes on to the other files.
        std::filesystem::remove(file, ec);
        if (ec) {
            Engine::Log::Error("Reset: cannot remove {} ({})", file.string(), ec.message());
            wiped = false;
        }
    }
    if (wiped) Engine::Log::Info("Player data in {} was reset; backups are in {}", dataDir.string(), backups.Folder().string());
    return wiped;
}
