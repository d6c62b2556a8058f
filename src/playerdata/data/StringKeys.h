// The shared string keys the game reads: text patterns, the empty-cell marker, animation names.
#pragma once

#include <string_view>

namespace StringKeys {
inline constexpr std::string_view moneySymbol = "{0}{1}";  // currency symbol, then amount
inline constexpr std::string_view null = "@null";          // a table cell with no value
inline constexpr std::string_view x = "x{0}";              // amount with a multiplication sign
inline constexpr std::string_view plus = "+{0}";           // reward amount
inline constexpr std::string_view splash = "{0}/{1}";      // progress, current over target
inline constexpr std::string_view splash2 = "{0} / {1}";   // progress with spaces
inline constexpr std::string_view percent = "{0}%";
inline constexpr std::string_view Lock_Anim = "Lock_Anim";            // a locked reward
inline constexpr std::string_view LockBreak_Anim = "LockBreak_Anim";  // a lock breaking
}  // namespace StringKeys

namespace LocalizeKeys {
inline constexpr std::string_view unlock_at_level = "Unlock at level {0}";  // a feature that opens later
}  // namespace LocalizeKeys
