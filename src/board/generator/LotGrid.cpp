/*
 * Converts grid cells to board positions and footprints, and keeps track of which cells are taken.
 * Columns run along +x and rows along +z. A bus or garage is stored by the lowest column and row
 * of its block whatever its heading, and cells, centres and footprints all derive from that
 * corner. Occupancy tests and marks such cell lists; Take does not check for overlap, so callers
 * ask Free first.
 */
#include "board/generator/LotGrid.h"

#include <algorithm>
#include <array>

#include "passengers/PassengerLayout.h"

namespace LotGrid {
namespace {

// The grid is centred on the lot: 12.1 x 13.2 m inside 13 x 14 m.
constexpr float Left = (LotGeometry::MinX + LotGeometry::MaxX - Columns * Cell) / 2.0f;
// The lot's midpoint less half the grid, which leaves 0.4 m spare at each end of the 14 m.
constexpr float Bottom = (LotGeometry::MinZ + LotGeometry::MaxZ - Rows * Cell) / 2.0f;
constexpr float GarageHalfSize = PassengerLayout::GarageSize / 2.0f;

bool Vertical(Heading heading) { return heading == Heading::Up || heading == Heading::Down; }

// Centre of the block of `wide` x `tall` cells from `corner`.
glm::vec2 BlockCentre(CellIndex corner, int wide, int tall) {
    // Halving in float keeps the half cell: a block 1 wide and 3 tall from column 2, row 4 centres
    // 2.5 cells from Left and 5.5 from Bottom.
    return {Left + Cell * (static_cast<float>(corner.column) + static_cast<float>(wide) / 2.0f),
            Bottom + Cell * (static_cast<float>(corner.row) + static_cast<float>(tall) / 2.0f)};
}

// The cells may lie outside the grid; Occupancy deals with those.
std::vector<CellIndex> Block(CellIndex corner, int wide, int tall) {
    std::vector<CellIndex> cells;
    for (int c = 0; c < wide; ++c)
        for (int r = 0; r < tall; ++r) cells.push_back({corner.column + c, corner.row + r});
    return cells;
}

}  // namespace

int CellsLong(int busType) {
    constexpr std::array<int, 3> cells = {2, 3, 4};
    // An unknown type takes the nearest known length, so 5 counts as 4 cells.
    return cells[static_cast<size_t>(std::clamp(busType, 0, 2))];
}

glm::vec2 Forward(Heading heading) {
    switch (heading) {
        case Heading::Up: return {0.0f, 1.0f};
        case Heading::Right: return {1.0f, 0.0f};
        case Heading::Down: return {0.0f, -1.0f};
        case Heading::Left: return {-1.0f, 0.0f};
    }
    return {0.0f, 1.0f};
}

float Yaw(Heading heading) {
    switch (heading) {
        case Heading::Up: return 0.0f;
        case Heading::Right: return 90.0f;
        case Heading::Down: return 180.0f;
        case Heading::Left: return -90.0f;
    }
    return 0.0f;
}

bool Inside(CellIndex cell) { return cell.column >= 0 && cell.column < Columns && cell.row >= 0 && cell.row < Rows; }

std::vector<CellIndex> CellsOf(const GridBus& bus) {
    const int length = CellsLong(bus.type);
    // Up and Down cover the same cells, as do Left and Right; only the footprint and yaw tell
    // front from back.
    return Vertical(bus.heading) ? Block({bus.column, bus.row}, 1, length) : Block({bus.column, bus.row}, length, 1);
}

std::vector<CellIndex> CellsOf(const GridGarage& garage) { return Block({garage.column, garage.row}, GarageCells, GarageCells); }

// The lane is as wide as the garage and starts right at its front. For a garage at row 5, Up gives
// rows 7 to 9 and Down gives rows 2 to 4.
std::vector<CellIndex> LaneOf(const GridGarage& garage) {
    const CellIndex corner{garage.column, garage.row};
    switch (garage.heading) {
        case Heading::Up: return Block({corner.column, corner.row + GarageCells}, GarageCells, GarageLaneCells);
        case Heading::Down: return Block({corner.column, corner.row - GarageLaneCells}, GarageCells, GarageLaneCells);
        case Heading::Right: return Block({corner.column + GarageCells, corner.row}, GarageLaneCells, GarageCells);
        case Heading::Left: return Block({corner.column - GarageLaneCells, corner.row}, GarageLaneCells, GarageCells);
    }
    return {};
}

glm::vec2 CentreOf(const GridBus& bus) {
    const int length = CellsLong(bus.type);
    return Vertical(bus.heading) ? BlockCentre({bus.column, bus.row}, 1, length) : BlockCentre({bus.column, bus.row}, length, 1);
}

glm::vec2 CentreOf(const GridGarage& garage) { return BlockCentre({garage.column, garage.row}, GarageCells, GarageCells); }

glm::vec2 ReleaseSpotOf(const GridGarage& garage) {
    // The exit distance is measured from the garage's centre, not from its front edge.
    return CentreOf(garage) + Forward(garage.heading) * PassengerLayout::GarageExitDistance;
}

Footprint FootprintOf(const GridBus& bus) { return LotGeometry::BusFootprint(bus.type, CentreOf(bus), Forward(bus.heading)); }

Footprint FootprintOf(const GridGarage& garage) {
    Footprint f;
    f.centre = CentreOf(garage);
    f.forward = Forward(garage.heading);
    f.halfWidth = f.halfLength = GarageHalfSize;
    return f;
}

Footprint ReleasedFootprint(const GridGarage& garage, int busType) {
    return LotGeometry::BusFootprint(busType, ReleaseSpotOf(garage), Forward(garage.heading));
}

bool Occupancy::Free(const std::vector<CellIndex>& cells) const {
    return std::all_of(cells.begin(), cells.end(), [&](CellIndex cell) {
        // Inside must come first: column 11 of row 0 would otherwise read the flag of column 0 in
        // row 1. One cell off the grid makes the whole block unavailable.
        return Inside(cell) && !taken[static_cast<size_t>(cell.row * Columns + cell.column)];
    });
}

void Occupancy::Take(const std::vector<CellIndex>& cells) {
    for (CellIndex cell : cells)
        if (Inside(cell)) taken[static_cast<size_t>(cell.row * Columns + cell.column)] = true;
}

int Occupancy::FreeCount() const { return static_cast<int>(std::count(taken.begin(), taken.end(), false)); }

}  // namespace LotGrid
