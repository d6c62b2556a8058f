// The level makers' check: what would make a level unplayable or unwinnable, one text per problem.
#pragma once

#include <string>
#include <vector>

#include "board/level/Level.h"

// What keeps a level from ever ending: no bus, no passenger, a passenger colour whose passengers differ
// from the seats of its buses (garages included), or a rotation that is not of unit length (within
// LotGeometry::Tolerance, which the two decimals need) about the vertical. The board refuses such a level
// at load. Empty for a level that can end.
std::vector<std::string> FindEndlessLevelProblems(const Level& level);

// Those, the limits of LevelLimits, colour ranges (buses and garages 0..10, passengers 0..11), parallel
// type and colour lists, and the lot: every footprint inside it and at least LotGeometry::MinGap from
// every other. Empty for a good level.
std::vector<std::string> FindLevelProblems(const Level& level);
