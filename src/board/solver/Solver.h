// The board's rules as a pure state model, searched over every sequence of bus taps: whether a level can
// be won, one winning line, and how hard it is. No scene, no physics: the lot is the level's geometry.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "board/level/Level.h"

namespace Solver {

// A bus as the game's scripts name it: the bus laid out from `entry` of the level's VD, or, when
// `released` is 0 or more, the bus a garage entry let out as its `released`-th (0 first).
struct BusRef {
    int entry = 0;
    int released = -1;

    bool FromGarage() const { return released >= 0; }
    std::string ScriptName() const;  // "3" or "5.1", as `tap-bus` takes it
    bool operator==(const BusRef&) const = default;
};

// The bays a bus can take: the row's open bays, or every bay a player can open.
int OpenBays();
int EveryBay();

struct Options {
    int bays = OpenBays();      // bays in play; with `useLockedBays` the row's lockable bays join them
    bool useLockedBays = false;
    std::size_t maxStates = 2'000'000;  // the search stops (exhausted) past this many distinct states
    // Called now and then during a long search with the states explored so far.
    std::function<void(std::size_t states)> progress;
};

struct Result {
    bool solvable = false;
    bool exhausted = false;       // the state limit stopped the search: figures below cover what was seen
    std::vector<BusRef> moves;    // the best winning line, in tap order (see minFreeBays)
    int firstMoves = 0;           // taps possible at the start
    int winningFirstMoves = 0;    // distinct first taps from which a win exists
    double deadEndShare = 0;      // explored states from which no win exists / explored states
    int minFreeBays = 0;          // along the best line, the fewest free bays at any moment (the line
                                  // chosen is the one that keeps this highest, then the shortest)
    double difficulty = 0;        // 0..100, see docs/levels.md; 0 when not solvable
    std::size_t states = 0;       // distinct states explored
    double bytesPerState = 0;     // memory the search held per stored state
};

// Searches every tap sequence of the level. The level must be one the game lays out (LevelValidation).
Result Solve(const Level& level, const Options& options = {});

// The board as the model sees it once it has settled: what a game at the same moment must show.
struct Settled {
    int seated = 0;  // passengers seated so far
    int onLot = 0;   // buses standing on the lot
    struct Bay { int color = 0; int seatsLeft = 0; bool operator==(const Bay&) const = default; };
    std::vector<Bay> bays;  // buses in the bays by colour, and within a colour in the order they arrived
    bool operator==(const Settled&) const = default;
    std::string Describe() const;  // "seated 12, on the lot 7, bays [3:2 5:6]"
};

// The settled board at the start and after each tap of `moves`; it ends early at a tap the model refuses.
std::vector<Settled> Replay(const Level& level, const std::vector<BusRef>& moves, const Options& options = {});

}  // namespace Solver
