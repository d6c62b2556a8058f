// Wiping the player's data on request, after backing it up.
#pragma once

#include <filesystem>

// Backs up, then wipes, the stores of the player's data in `dataDir`: the preference store (exported as
// one JSON object into the backups folder) and every save file (copied). Nothing is wiped unless every
// backup was written. Run it before anything opens the stores. False, with an error line, on failure.
bool ResetPlayerData(const std::filesystem::path& dataDir);
