// The lot as a grid of 1.1 m cells: a bus is 1.0 m wide and 2.0/2.6/3.4 m long, so it fits 1 x 2/3/4
// cells with the 0.1 m gap to its neighbours, and its way out crosses exactly the cells of its lane.
// 11 x 12 cells fill the lot (13 x 14 m); 66 four-seaters fit facing up or down.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "board/generator/GeneratedLevel.h"
#include "board/level/LotGeometry.h"

namespace LotGrid {

inline constexpr int Columns = 11;
inline constexpr int Rows = 12;
inline constexpr float Cell = 1.1f;
inline constexpr int GarageCells = 2;      // a garage is 2 x 2 cells
inline constexpr int GarageLaneCells = 3;  // cells in front of a garage kept for its released bus

struct CellIndex {
    int column = 0;
    int row = 0;
};

// Cells a bus covers along its heading: 2, 3 or 4.
int CellsLong(int busType);
glm::vec2 Forward(Heading heading);
// Degrees about +y as layouts write them: 0 faces +z, 90 faces +x.
float Yaw(Heading heading);
bool Inside(CellIndex cell);

std::vector<CellIndex> CellsOf(const GridBus& bus);
std::vector<CellIndex> CellsOf(const GridGarage& garage);
// The cells in front of a garage that its released bus stands on.
std::vector<CellIndex> LaneOf(const GridGarage& garage);

// Board positions (x, z) of centres.
glm::vec2 CentreOf(const GridBus& bus);
glm::vec2 CentreOf(const GridGarage& garage);
glm::vec2 ReleaseSpotOf(const GridGarage& garage);

Footprint FootprintOf(const GridBus& bus);
Footprint FootprintOf(const GridGarage& garage);
// The garage's next bus of `busType`, standing on its release spot.
Footprint ReleasedFootprint(const GridGarage& garage, int busType);

// Which cells are taken.
class Occupancy {
public:
    Occupancy() : taken(Columns * Rows, false) {}
    bool Free(const std::vector<CellIndex>& cells) const;
    void Take(const std::vector<CellIndex>& cells);
    int FreeCount() const;

private:
    std::vector<bool> taken;
};

}  // namespace LotGrid
