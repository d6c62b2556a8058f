// How large a level may be. The decoder refuses a level past these, so neither the board nor the level
// tool ever holds one: memory and the physics broad phase grow with the buses (its pair cache roughly with
// their square), and the lot has room for only so many.
#pragma once

#include <cstddef>
#include <string>

#include "board/level/Level.h"

namespace LevelLimits {

// The largest shipped level has 15 entries, 17 buses (3 in one garage) and 96 passengers; these leave
// ample room. A bus takes at least 1.1 x 2.1 m of the 13 x 14 m lot, so fewer than 100 stand on it.
inline constexpr int MaxEntries = 100;         // buses and garages standing on the lot
inline constexpr int MaxBuses = 200;           // every bus of the level, garages' buses included
inline constexpr int MaxBusesPerGarage = 50;
inline constexpr int MaxPassengers = 2000;     // as many as MaxBuses ten-seaters seat
inline constexpr float MaxHeight = 10.0f;      // |y| of an entry; a garage keeps its y
// A level at every limit above is under 20 KB of JSON; a longer text is refused before it is parsed,
// which keeps the decoder's own memory small too.
inline constexpr size_t MaxTextBytes = 256 * 1024;

}  // namespace LevelLimits

// The first limit the level passes, as "VD[3]: ... (at most N)"; empty within every limit. Positions
// that do not parse are left to the caller.
std::string FindLimitProblem(const Level& level);
