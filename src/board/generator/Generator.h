// Makes a level to order: buses of the three sizes on the lot, facing four ways and blocking each
// other, colours whose seats equal their passengers, a line that a clearing order wins, kept only when
// the solver proves it solvable, and the candidate nearest the asked difficulty. The same request gives
// the same level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/level/Level.h"
#include "board/solver/Solver.h"
#include "platform/text/Outcome.h"

namespace Generator {

inline constexpr int MaxBuses = 60;   // sixty four-seaters fill the lot
inline constexpr int MaxColours = 11; // bus colours 0..10
inline constexpr int MaxGarages = 4;

struct Request {
    std::uint64_t seed = 1;
    int buses = 0;      // all buses, garages' included
    int colours = 0;
    int garages = 0;
    std::optional<double> difficulty;  // the solver's score to aim at; unset: the first solvable level
    std::vector<int> types{0, 1, 2};   // bus sizes to draw from (BusType values)
    std::string name = "Level";        // the layout's name
    // Solvable candidates weighed when aiming at a difficulty; 0: 12, or 4 from 48 buses on, whose
    // proofs are long.
    int candidates = 0;
    // A candidate whose search passes this many states is dropped: the proof of every shipped level
    // runs in the test suite.
    std::size_t maxStates = 250'000;
};

struct Generated {
    std::string layout;       // layout file text
    Level level;              // its bake
    Solver::Result solution;  // the solver's proof
    int tried = 0;            // candidate levels made
};

// Why the request cannot be met, or empty.
std::string Refusal(const Request& request);

// Candidate number `candidate` of the request, laid out, coloured, lined up and baked but not proved
// solvable; nothing when its lot jams. Generate weighs these in turn. The request must be one Refusal passes.
std::optional<Generated> Draft(const Request& request, int candidate);

// Called after each candidate: how many were made, how many proved solvable, and the difficulty of
// the best so far (negative before the first).
using Progress = std::function<void(int tried, int solvable, double best)>;

// Fails with Refusal's text, or when no candidate proves solvable within the attempt budget.
Engine::Outcome<Generated> Generate(const Request& request, const Progress& progress = {});

}  // namespace Generator
