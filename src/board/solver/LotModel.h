// The lot reduced to what decides a win: every bus that can ever stand on it, which buses stand in its
// way out, which hold a garage's next bus back, and the passenger line.
#pragma once

#include <cstdint>
#include <vector>

#include "board/level/Level.h"
#include "board/solver/Solver.h"

namespace Solver {

// A bus that stands on the lot at some time: one of the level's own, or one a garage lets out.
struct Mover {
    BusRef ref;
    int garage = -1;  // index into LotModel::garages of the garage that lets it out; -1 for the level's own
    int color = 0;
    int seats = 0;
    bool boxedIn = false;          // a garage stands in its way out: it can never leave
    std::vector<int> wayBlockers;  // movers that stand in its way out while they stand
};

struct GarageModel {
    std::vector<int> movers;                    // its buses, release order
    std::vector<std::vector<int>> exitBlockers; // per bus: movers whose standing keeps the garage's exit probe busy
};

struct LotModel {
    std::vector<Mover> movers;  // the level's buses (ids 0 .. lotBuses - 1), then the garages' buses
    int lotBuses = 0;
    std::vector<GarageModel> garages;
    std::vector<std::uint8_t> line;  // passenger colours, head first
};

// The bays of `options`: the open ones, and the lockable ones when asked.
int BaysInPlay(const Options& options);

// The level must lay out (every entry has a footprint); entries that have none are left off the lot.
LotModel BuildLotModel(const Level& level);

}  // namespace Solver
