// The checks a remote value passes before it replaces a stored one. Each reader gives the value, or
// the reason it is refused (the caller keeps the previous value and logs the reason).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Outcome.h"
#include "tables/TableRows.h"

namespace RemoteValueReader {

// A whole number written in decimal (an optional minus sign and digits) within [lowest, highest].
Engine::Outcome<int> ReadInteger(std::string_view text, int lowest, int highest);
// "true" or "false" (as the service sends booleans), also "1" or "0".
Engine::Outcome<bool> ReadBoolean(std::string_view text);
// "ab_test_popup_config": {"lstDB_PopupConfig": [{"popupConfigType": n, "coin": n, "number": n}, ...]}.
// Refused whole when any item names no known popup or has a coin price or a video count out of range.
Engine::Outcome<std::vector<DB_PopupConfig_Model>> ReadPopupConfig(std::string_view text);
// "TierCountry": a JSON array of objects whose "tier1" and "tier2", where present, are lists of texts.
Engine::Outcome<std::string> ReadTierCountry(std::string_view text);

// The ranges the game accepts.
inline constexpr int MaxLevel = 100000;
inline constexpr int MaxSeconds = 86400;
inline constexpr int MaxCoins = 1000000;
inline constexpr int MaxVideos = 1000;

}  // namespace RemoteValueReader
