// A line of taps as a headless game script: each tap waits for the board to stand still, so the game
// plays it as the solver's model does, whatever frames the buses and passengers take.
#pragma once

#include <string>
#include <vector>

#include "board/solver/Solver.h"

namespace Solver {

// "0 wait-board" and "0 tap-bus <bus>" per move; `heading` becomes a first comment line when not empty.
std::string WinningScript(const std::vector<BusRef>& moves, const std::string& heading = {});

}  // namespace Solver
