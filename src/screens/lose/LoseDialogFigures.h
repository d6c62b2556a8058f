// What the state dump shows of an open loss dialog: its key and the figures the player reads on it.
#pragma once

#include <nlohmann/json.hpp>

// The open loss dialog, top first, as {"key", ...its figures}; null when none is open.
nlohmann::ordered_json LoseDialogFigures();
