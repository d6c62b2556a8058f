// Plays a solver's winning line on the real board as a headless script (through the taps' real input
// path) and holds the board to the model at every tap.
#pragma once

#include <optional>
#include <string>

#include "board/gameplay/Gameplay.h"
#include "board/solver/Solver.h"
#include "support/BoardHarness.h"

class SolverLine : public BoardHarness {
protected:
    // Plays `moves` on the board booted already for `level`. Before each tap the settled board must be
    // the model's; the first disagreement (with its frame) comes back, or nothing when the line won.
    std::optional<std::string> PlayLine(const Level& level, const std::vector<Solver::BusRef>& moves);
    // Plays the built-in player to the end of the board booted already.
    BoardResult PlayAutomatically();
};
