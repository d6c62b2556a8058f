// Names of the shared spawn pools of interface effects.
#pragma once

namespace Corvan::Framework::PoolKeys {
inline constexpr const char* tap_effect = "tap_effect";
inline constexpr const char* notification = "notification";
inline constexpr const char* coin = "coin";
inline constexpr const char* item = "item";
inline constexpr const char* coin_impart = "coin_impart";
}  // namespace Corvan::Framework::PoolKeys
