// The level makers' check: what would make a level unplayable or unwinnable, one text per problem.
#pragma once

#include <string>
#include <vector>

#include "board/level/Level.h"

// Passenger counts against seats by colour, colour ranges (buses and garages 0..10, passengers 0..11),
// parallel type and colour lists, and the lot: every footprint inside it and at least LotGeometry::MinGap
// from every other. Empty for a good level.
std::vector<std::string> FindLevelProblems(const Level& level);
