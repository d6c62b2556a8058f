/*
 * Plays the departures through a limited set of bays and records the colours as passengers board.
 * Each turn either sends the next bus or boards one already waiting, until both run out.
 */
#include "board/generator/PassengerLine.h"

#include <algorithm>

#include "board/level/BusType.h"

namespace PassengerLine {
namespace {

struct Waiting {
    int colour = 0;
    int seatsLeft = 0;
};

GridBus BusOf(const GeneratedLevel& level, const Departure& d) {
    // A negative garage means the index points into the lot's buses. Otherwise it points into that
    // garage's queue, and only type and colour are filled in, which is all Build reads.
    if (d.garage < 0) return level.buses[static_cast<size_t>(d.index)];
    const GridGarage& garage = level.garages[static_cast<size_t>(d.garage)];
    GridBus bus;
    bus.type = garage.types[static_cast<size_t>(d.index)];
    bus.colour = garage.colours[static_cast<size_t>(d.index)];
    return bus;
}

}  // namespace

std::vector<int> Build(const GeneratedLevel& level, const std::vector<Departure>& order, const Style& style, SeededRandom& random) {
    std::vector<int> line;
    std::vector<Waiting> bays;  // arrival order
    size_t next = 0;
    while (next < order.size() || !bays.empty()) {
        const bool canSend = next < order.size() && static_cast<int>(bays.size()) < style.bays;
        // With no bus waiting nobody can board, so one is sent without a draw.
        if (canSend && (bays.empty() || random.Chance(style.tapAhead))) {
            const GridBus bus = BusOf(level, order[next++]);
            bays.push_back({bus.colour, SeatsOfType(bus.type)});
            continue;
        }
        // A waiting colour; its passengers go to the first bus of that colour.
        const int colour = bays[static_cast<size_t>(random.Below(static_cast<int>(bays.size())))].colour;
        const auto first = std::find_if(bays.begin(), bays.end(), [&](const Waiting& w) { return w.colour == colour; });
        // At least one passenger boards, so each pass makes progress: with 4 seats left, the part
        // is 1 to 4.
        const int part = style.mixColours ? 1 + random.Below(first->seatsLeft) : first->seatsLeft;
        line.insert(line.end(), static_cast<size_t>(part), colour);
        first->seatsLeft -= part;
        if (first->seatsLeft == 0) bays.erase(first);
    }
    return line;
}

}  // namespace PassengerLine
