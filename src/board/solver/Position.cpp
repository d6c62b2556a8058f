// Keys are bytes: the lot's bits, a byte per garage, the head, then a pair per bay (colour + 1, seats).
#include "board/solver/Position.h"

#include <algorithm>

namespace Solver {
namespace {

// A garage's byte keeps its release count in the low seven bits, so the count must stay below 128;
// three released with the last still standing gives 0x83.
constexpr std::uint8_t HoldingBit = 0x80;

bool Bit(const std::vector<std::uint64_t>& bits, int i) { return (bits[static_cast<size_t>(i) / 64] >> (i % 64)) & 1u; }

}  // namespace

// With 10 lot buses, 2 garages and 4 bays a key is 2 + 2 + 2 + 8 = 14 bytes.
PositionCodec::PositionCodec(const LotModel& model, int bays)
    : model(model),
      bays(bays),
      lotBytes((static_cast<size_t>(model.lotBuses) + 7) / 8),
      keySize(lotBytes + model.garages.size() + 2 + 2 * static_cast<size_t>(bays)) {}

// No garage has released yet; callers run Rules::Release on the result before they use it as
// settled.
Position PositionCodec::Start() const {
    Position start;
    start.lot.assign((static_cast<size_t>(model.lotBuses) + 63) / 64, 0);
    for (int i = 0; i < model.lotBuses; ++i) start.lot[static_cast<size_t>(i) / 64] |= std::uint64_t{1} << (i % 64);
    start.released.assign(model.garages.size(), 0);
    start.holding.assign(model.garages.size(), 0);
    return start;
}

void PositionCodec::Encode(const Position& position, std::span<std::uint8_t> key) const {
    // Buffers are reused and fewer buses than bays may be parked, so stale bytes would give equal
    // positions different keys.
    std::fill(key.begin(), key.end(), std::uint8_t{0});
    size_t at = 0;
    for (size_t byte = 0; byte < lotBytes; ++byte) key[at++] = static_cast<std::uint8_t>(position.lot[byte / 8] >> (byte % 8 * 8));
    for (size_t g = 0; g < position.released.size(); ++g)
        key[at++] = static_cast<std::uint8_t>(position.released[g] | (position.holding[g] ? HoldingBit : 0));
    key[at++] = static_cast<std::uint8_t>(position.head & 0xff);
    key[at++] = static_cast<std::uint8_t>(position.head >> 8);
    for (const Parked& bus : position.parked) {
        // The shift by one tells a bus of colour 0 from an empty bay, whose pair stays 0, 0.
        key[at++] = static_cast<std::uint8_t>(bus.color + 1);
        key[at++] = bus.seatsLeft;
    }
}

Rules::Rules(const LotModel& model, int bays) : model(model), bays(bays) {}

bool Rules::Standing(const Position& position, int mover) const {
    if (mover < model.lotBuses) return Bit(position.lot, mover);
    const Mover& bus = model.movers[static_cast<size_t>(mover)];
    const auto g = static_cast<size_t>(bus.garage);
    // Of a garage's buses only the latest released can stand: the third, ref.released 2, needs a
    // count of 3.
    return position.holding[g] && position.released[g] == bus.ref.released + 1;
}

bool Rules::CanTap(const Position& position, int mover) const {
    const Mover& bus = model.movers[static_cast<size_t>(mover)];
    if (FreeBays(position) <= 0 || bus.boxedIn || !Standing(position, mover)) return false;
    return std::none_of(bus.wayBlockers.begin(), bus.wayBlockers.end(), [&](int other) { return Standing(position, other); });
}

void Rules::Release(Position& position) const {
    // Every garage checks its probe in the same moment, before any bus it lets out has rolled into place.
    std::vector<std::uint8_t> lets(model.garages.size(), 0);
    for (size_t g = 0; g < model.garages.size(); ++g) {
        const GarageModel& garage = model.garages[g];
        const size_t next = position.released[g];
        // One release per garage per call: the next bus waits until the one in front is tapped.
        if (position.holding[g] || next >= garage.movers.size()) continue;
        const std::vector<int>& blockers = garage.exitBlockers[next];
        lets[g] = std::none_of(blockers.begin(), blockers.end(), [&](int other) { return Standing(position, other); });
    }
    for (size_t g = 0; g < lets.size(); ++g)
        if (lets[g]) ++position.released[g], position.holding[g] = 1;
}

void Rules::Board(Position& position) const {
    // Boarding stops at the first passenger without a bus of their colour, even if those behind
    // could board.
    while (position.head < static_cast<int>(model.line.size())) {
        const std::uint8_t color = model.line[static_cast<size_t>(position.head)];
        auto bus = std::find_if(position.parked.begin(), position.parked.end(), [&](const Parked& p) { return p.color == color; });
        if (bus == position.parked.end()) return;
        if (--bus->seatsLeft == 0) position.parked.erase(bus);
        ++position.head;
    }
}

// Expects a tap CanTap allows. The bus leaves the lot before Release, so exits it kept busy, or
// its own garage's, can open in the same tap.
void Rules::Tap(const Position& position, int mover, Position& after) const {
    after = position;
    const Mover& bus = model.movers[static_cast<size_t>(mover)];
    if (mover < model.lotBuses) {
        after.lot[static_cast<size_t>(mover) / 64] &= ~(std::uint64_t{1} << (mover % 64));
    } else {
        after.holding[static_cast<size_t>(bus.garage)] = 0;
    }
    Release(after);
    const Parked arriving{static_cast<std::uint8_t>(bus.color), static_cast<std::uint8_t>(bus.seats)};
    // upper_bound places the newcomer behind its own colour: a colour 3 bus with 4 seats turns 3:2
    // 5:6 into 3:2 3:4 5:6.
    const auto place = std::upper_bound(after.parked.begin(), after.parked.end(), arriving,
                                        [](const Parked& a, const Parked& b) { return a.color < b.color; });
    after.parked.insert(place, arriving);
    Board(after);
}

}  // namespace Solver
