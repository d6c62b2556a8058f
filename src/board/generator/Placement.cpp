#include "board/generator/Placement.h"

#include <algorithm>

#include "board/generator/LotGrid.h"

namespace Placement {
namespace {

using LotGrid::CellIndex;

constexpr int TriesPerGarage = 200;

// Cells from the end of a garage's lane to the border, the way its released buses drive off.
std::vector<CellIndex> GarageWayOut(const GridGarage& garage) {
    std::vector<CellIndex> cells;
    const glm::vec2 f = LotGrid::Forward(garage.heading);
    const CellIndex step{static_cast<int>(f.x), static_cast<int>(f.y)};
    for (CellIndex cell : LotGrid::LaneOf(garage))
        for (CellIndex next{cell.column + step.column, cell.row + step.row}; LotGrid::Inside(next);
             next = {next.column + step.column, next.row + step.row})
            cells.push_back(next);
    return cells;
}

bool Crosses(const std::vector<CellIndex>& a, const std::vector<CellIndex>& b) {
    return std::any_of(a.begin(), a.end(), [&](CellIndex x) {
        return std::any_of(b.begin(), b.end(), [&](CellIndex y) { return x.column == y.column && x.row == y.row; });
    });
}

Heading DrawGarageHeading(SeededRandom& random) {
    // Mostly towards the bays, as a designer would set them.
    constexpr Heading headings[] = {Heading::Up, Heading::Up, Heading::Up, Heading::Right, Heading::Left, Heading::Down};
    return headings[random.Below(6)];
}

bool PlaceGarages(const std::vector<int>& loads, SeededRandom& random, LotGrid::Occupancy& taken, GeneratedLevel& level) {
    std::vector<CellIndex> wayOuts;  // no garage may stand where another's buses drive off
    for (size_t g = 0; g < loads.size(); ++g) {
        bool placed = false;
        for (int attempt = 0; attempt < TriesPerGarage && !placed; ++attempt) {
            GridGarage garage;
            garage.heading = DrawGarageHeading(random);
            garage.column = random.Below(LotGrid::Columns - 1);
            garage.row = random.Below(LotGrid::Rows - 1);
            std::vector<CellIndex> cells = LotGrid::CellsOf(garage);
            const std::vector<CellIndex> lane = LotGrid::LaneOf(garage);
            const std::vector<CellIndex> wayOut = GarageWayOut(garage);
            if (!taken.Free(cells) || !taken.Free(lane) || Crosses(cells, wayOuts)) continue;
            bool crossesGarage = false;
            for (const GridGarage& other : level.garages)
                crossesGarage = crossesGarage || Crosses(wayOut, LotGrid::CellsOf(other)) || Crosses(wayOut, LotGrid::LaneOf(other));
            if (crossesGarage) continue;
            taken.Take(cells);
            taken.Take(lane);
            wayOuts.insert(wayOuts.end(), wayOut.begin(), wayOut.end());
            garage.types.resize(static_cast<size_t>(loads[g]));
            level.garages.push_back(std::move(garage));
            placed = true;
        }
        if (!placed) return false;
    }
    return true;
}

// A bus of a drawn type and heading whose block starts at `anchor` and runs right or down from it.
std::optional<GridBus> BusAt(CellIndex anchor, bool packed, const std::vector<int>& types, SeededRandom& random,
                             const LotGrid::Occupancy& taken) {
    // A packed lot takes short buses standing up or down, which tile its columns.
    const double vertical = packed ? 0.85 : 0.6;
    for (int attempt = 0; attempt < 4; ++attempt) {
        GridBus bus;
        bus.type = packed && attempt < 2 ? types.front() : types[static_cast<size_t>(random.Below(static_cast<int>(types.size())))];
        const bool upright = random.Chance(vertical);
        bus.heading = upright ? (random.Chance(0.6) ? Heading::Up : Heading::Down) : (random.Chance(0.5) ? Heading::Right : Heading::Left);
        bus.column = anchor.column;
        bus.row = upright ? anchor.row - LotGrid::CellsLong(bus.type) + 1 : anchor.row;
        if (taken.Free(LotGrid::CellsOf(bus))) return bus;
    }
    return std::nullopt;
}

}  // namespace

std::optional<GeneratedLevel> LayOut(const Shape& shape, SeededRandom& random) {
    GeneratedLevel level;
    LotGrid::Occupancy taken;
    if (!PlaceGarages(shape.garageLoads, random, taken, level)) return std::nullopt;

    std::vector<CellIndex> anchors;  // top row first, left to right
    for (int row = LotGrid::Rows - 1; row >= 0; --row)
        for (int column = 0; column < LotGrid::Columns; ++column) anchors.push_back({column, row});
    // Two cells a bus; past about half the free cells a spread-out lot jams before it is full.
    const bool packed = 2 * shape.lotBuses > taken.FreeCount() / 2;
    if (!packed) random.Shuffle(anchors);

    int left = shape.lotBuses;
    for (size_t i = 0; i < anchors.size() && left > 0; ++i) {
        if (!taken.Free({anchors[i]})) continue;
        if (packed) {
            // Skip some cells when there is room to spare, so packed lots still differ.
            int freeAhead = 0;
            for (size_t j = i; j < anchors.size(); ++j) freeAhead += taken.Free({anchors[j]}) ? 1 : 0;
            if (!random.Chance(std::clamp(2.2 * left / freeAhead, 0.2, 1.0))) continue;
        }
        if (const std::optional<GridBus> bus = BusAt(anchors[i], packed, shape.types, random, taken)) {
            taken.Take(LotGrid::CellsOf(*bus));
            level.buses.push_back(*bus);
            --left;
        }
    }
    if (left > 0) return std::nullopt;
    return level;
}

}  // namespace Placement
