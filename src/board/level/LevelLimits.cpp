// The size and lot limits of a level.
#include "board/level/LevelLimits.h"

#include <fmt/format.h>

#include "board/level/LotGeometry.h"

namespace {

using namespace LevelLimits;

// Both ends are widened by the tolerance: against a bound of 6.5, 6.505 passes and 6.6 does not.
// NaN fails both comparisons and so counts as outside.
bool Within(float value, float low, float high) {
    return value >= low - LotGeometry::Tolerance && value <= high + LotGeometry::Tolerance;
}

// Looks at the entry's centre only, so a bus centred on the border passes here even though half of
// it is outside; InsideLot tests the corners.
std::string FindPositionProblem(const CarSaveData& entry, size_t i) {
    const std::optional<glm::vec3> p = entry.GetPosition();
    if (!p) return {};
    if (!Within(p->x, LotGeometry::MinX, LotGeometry::MaxX) || !Within(p->z, LotGeometry::MinZ, LotGeometry::MaxZ))
        return fmt::format("VD[{}]: position x {}, z {} is off the lot (x {}..{}, z {}..{})", i, p->x, p->z,
                           LotGeometry::MinX, LotGeometry::MaxX, LotGeometry::MinZ, LotGeometry::MaxZ);
    if (!Within(p->y, -MaxHeight, MaxHeight))
        return fmt::format("VD[{}]: height y {} is out of range (-{}..{})", i, p->y, MaxHeight, MaxHeight);
    return {};
}

}  // namespace

// The two list sizes are checked first, which bounds the loop below to MaxEntries rounds.
std::string FindLimitProblem(const Level& level) {
    if (level.VD.size() > MaxEntries)
        return fmt::format("VD has {} buses and garages (at most {})", level.VD.size(), MaxEntries);
    if (level.pc.size() > MaxPassengers)
        return fmt::format("pc has {} passengers (at most {})", level.pc.size(), MaxPassengers);
    size_t buses = 0;
    for (size_t i = 0; i < level.VD.size(); ++i) {
        const CarSaveData& entry = level.VD[i];
        if (entry.g && entry.t.size() > MaxBusesPerGarage)
            return fmt::format("VD[{}]: the garage holds {} buses (at most {})", i, entry.t.size(), MaxBusesPerGarage);
        buses += entry.t.size();
        if (std::string problem = FindPositionProblem(entry, i); !problem.empty()) return problem;
    }
    // Compared after the loop because garages can each be within their limit and still exceed the
    // total: five garages of 50 make 250 buses, over the 200 allowed.
    if (buses > MaxBuses) return fmt::format("the level has {} buses (at most {})", buses, MaxBuses);
    return {};
}
