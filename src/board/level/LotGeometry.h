// The lot seen from above: footprints of buses and garages, their gaps, and a bus's way out.
#pragma once

#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "board/level/CarSaveData.h"

// A rectangle on the lot plane; points are (x, z).
struct Footprint {
    glm::vec2 centre{0.0f};
    glm::vec2 forward{0.0f, 1.0f};  // unit; the way a bus drives off
    float halfWidth = 0.5f;
    float halfLength = 1.0f;
};

namespace LotGeometry {

// The drivable area inside the border walls.
inline constexpr float MinX = -6.5f, MaxX = 6.5f, MinZ = -9.0f, MaxZ = 5.0f;
// Buses and garages stand at least this far apart.
inline constexpr float MinGap = 0.1f;
// Positions and rotations carry two decimals; distances within this much of a bound pass.
inline constexpr float Tolerance = 0.01f;

// A bus of `busType` centred at `centre` facing `forward` (need not be unit).
Footprint BusFootprint(int busType, glm::vec2 centre, glm::vec2 forward);
// The footprint of a level entry (a garage is 1.6 x 1.6); nothing when its type, position or rotation
// gives none, or its rotation is not a turn about the vertical.
std::optional<Footprint> FootprintOf(const CarSaveData& entry);

// Distance between two footprints; 0 when they overlap.
float Gap(const Footprint& a, const Footprint& b);
bool InsideLot(const Footprint& f);
// The strip a bus sweeps from its front edge along `forward` to the border meets none of `others`.
bool WayOutIsClear(const Footprint& bus, std::span<const Footprint> others);

}  // namespace LotGeometry
