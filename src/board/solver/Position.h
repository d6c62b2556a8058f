// One moment of the board between taps, once everything has settled: who stands on the lot, what each
// garage has let out, how far the line has boarded, and the buses in the bays.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "board/solver/LotModel.h"

namespace Solver {

struct Parked {
    std::uint8_t color = 0;
    std::uint8_t seatsLeft = 0;
};

struct Position {
    std::vector<std::uint64_t> lot;      // bit per lot bus: still standing
    std::vector<std::uint8_t> released;  // per garage: buses let out so far
    std::vector<std::uint8_t> holding;   // per garage: 1 while its last released bus stands in front of it
    int head = 0;                        // passengers seated so far; the next to board is line[head]
    // Buses in the bays, sorted by colour and, within a colour, in the order they arrived. Only buses of
    // one colour compete for a passenger (the first to arrive fills first), so this order is all of
    // arrival order that matters.
    std::vector<Parked> parked;
};

// Packs positions of one level into keys of one fixed length.
class PositionCodec {
public:
    PositionCodec(const LotModel& model, int bays);

    std::size_t KeySize() const { return keySize; }
    Position Start() const;
    void Encode(const Position& position, std::span<std::uint8_t> key) const;

private:
    const LotModel& model;
    int bays;
    std::size_t lotBytes;
    std::size_t keySize;
};

class Rules {
public:
    Rules(const LotModel& model, int bays);

    bool Standing(const Position& position, int mover) const;
    // A standing bus with a free bay and nothing in its way out.
    bool CanTap(const Position& position, int mover) const;
    // The board after tapping `mover` and letting it settle: it takes a bay, garages let their next bus
    // out, the line boards, full buses leave.
    void Tap(const Position& position, int mover, Position& after) const;
    bool Won(const Position& position) const { return position.head >= static_cast<int>(model.line.size()); }
    int FreeBays(const Position& position) const { return bays - static_cast<int>(position.parked.size()); }
    // The garages' releases of a settled lot; the game's first happens once the line is spawned.
    void Release(Position& position) const;

private:
    void Board(Position& position) const;

    const LotModel& model;
    int bays;
};

}  // namespace Solver
