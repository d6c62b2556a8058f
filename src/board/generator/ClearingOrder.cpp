/*
 * Plays the emptying of the lot forward, one departure at a time, to prove that a generated level
 * can be cleared. Find keeps a Lot, which records who has left, and asks it in each round which
 * buses have a clear way out; one of them is drawn at random and marked as gone. When nothing can
 * move, a lot bus is turned round in the level itself, so the caller has to use the level as it
 * stands after the call.
 */
#include "board/generator/ClearingOrder.h"

#include "board/generator/LotGrid.h"
#include "board/level/LotGeometry.h"

namespace ClearingOrder {
namespace {

// A half turn keeps the bus on the same axis and cells, so departures already recorded stay valid.
Heading Reversed(Heading heading) {
    switch (heading) {
        case Heading::Up: return Heading::Down;
        case Heading::Down: return Heading::Up;
        case Heading::Right: return Heading::Left;
        case Heading::Left: return Heading::Right;
    }
    return heading;
}

// What stands on the lot at one moment: buses not gone yet, every garage, and each garage's next bus.
struct Lot {
    // A reference, so a heading turned by Find counts in the very next check.
    const GeneratedLevel& level;
    std::vector<bool> gone;             // per lot bus
    std::vector<size_t> released;       // per garage: buses already gone

    // Each argument leaves out one bus, -1 none, because a bus would otherwise block its own way.
    // A garage's body stays in the list even when its next bus is skipped.
    std::vector<Footprint> Standing(int skipBus, int skipGarageBus) const {
        std::vector<Footprint> all;
        for (size_t i = 0; i < level.buses.size(); ++i)
            if (!gone[i] && static_cast<int>(i) != skipBus) all.push_back(LotGrid::FootprintOf(level.buses[i]));
        for (size_t g = 0; g < level.garages.size(); ++g) {
            const GridGarage& garage = level.garages[g];
            all.push_back(LotGrid::FootprintOf(garage));
            if (released[g] < garage.types.size() && static_cast<int>(g) != skipGarageBus)
                all.push_back(LotGrid::ReleasedFootprint(garage, garage.types[released[g]]));
        }
        return all;
    }
    bool BusFree(size_t i) const {
        return LotGeometry::WayOutIsClear(LotGrid::FootprintOf(level.buses[i]), Standing(static_cast<int>(i), -1));
    }
    bool GarageBusFree(size_t g) const {
        const GridGarage& garage = level.garages[g];
        // The count is tested first: an emptied garage has no next type to read.
        return released[g] < garage.types.size() &&
               LotGeometry::WayOutIsClear(LotGrid::ReleasedFootprint(garage, garage.types[released[g]]), Standing(-1, static_cast<int>(g)));
    }
};

}  // namespace

std::optional<std::vector<Departure>> Find(GeneratedLevel& level, SeededRandom& random) {
    Lot lot{level, std::vector<bool>(level.buses.size(), false), std::vector<size_t>(level.garages.size(), 0)};
    // Two lot buses and a garage holding two make 4 departures, for example {-1,1}, {0,0}, {0,1},
    // {-1,0}.
    size_t total = level.buses.size();
    for (const GridGarage& garage : level.garages) total += garage.types.size();

    std::vector<Departure> order;
    while (order.size() < total) {
        std::vector<Departure> free;
        for (size_t i = 0; i < level.buses.size(); ++i)
            if (!lot.gone[i] && lot.BusFree(i)) free.push_back({-1, static_cast<int>(i)});
        for (size_t g = 0; g < level.garages.size(); ++g)
            if (lot.GarageBusFree(g)) free.push_back({static_cast<int>(g), static_cast<int>(lot.released[g])});
        if (free.empty()) {
            // Only lot buses can be turned; garages keep their headings.
            std::vector<size_t> stuck;
            for (size_t i = 0; i < level.buses.size(); ++i)
                if (!lot.gone[i]) stuck.push_back(i);
            random.Shuffle(stuck);
            bool turned = false;
            for (size_t i : stuck) {
                level.buses[i].heading = Reversed(level.buses[i].heading);
                if (lot.BusFree(i)) {
                    turned = true;
                    break;
                }
                // A turn that frees nothing is undone before the next bus is tried.
                level.buses[i].heading = Reversed(level.buses[i].heading);
            }
            // Turns made in earlier rounds stay in the level even though no order is returned.
            if (!turned) return std::nullopt;
            // The turned bus is free in the next round, so each turn is followed by a departure
            // and the loop cannot run for ever.
            continue;
        }
        const Departure next = free[static_cast<size_t>(random.Below(static_cast<int>(free.size())))];
        if (next.garage < 0)
            lot.gone[static_cast<size_t>(next.index)] = true;
        else
            ++lot.released[static_cast<size_t>(next.garage)];
        order.push_back(next);
    }
    return order;
}

}  // namespace ClearingOrder
