// Blocking is worked out once per pair of footprints, with the same geometry the game's probes agree with.
#include "board/solver/LotModel.h"

#include <array>
#include <optional>

#include "board/level/BusType.h"
#include "board/level/LotGeometry.h"
#include "passengers/PassengerLayout.h"

namespace Solver {
namespace {

// The garage's exit probe: rays from just outside its front wall, across a bus's width less its edges,
// out to the far end of a released bus of the size asked for plus a margin (passengers/prefabs/GaraPrefab).
constexpr float ProbeStart = PassengerLayout::GarageSize / 2.0f + 0.05f;
constexpr float ProbeHalfWidth = 0.45f;
constexpr float ProbeMargin = 0.1f;

// Where a bus of this type stands once it has left the garage, facing the way the garage faces.
Footprint ReleaseSpot(const Footprint& garage, int busType) {
    return LotGeometry::BusFootprint(busType, garage.centre + garage.forward * PassengerLayout::GarageExitDistance,
                                     garage.forward);
}

Footprint ExitProbe(const Footprint& garage, int busType) {
    const Footprint bus = ReleaseSpot(garage, busType);
    // Distances run from the garage's centre. If the probe starts at 0.5 and the far end is 3.1,
    // the half length is 1.3 and the centre lies at 1.8, so it covers exactly that stretch.
    const float farEnd = PassengerLayout::GarageExitDistance + bus.halfLength + ProbeMargin;
    Footprint probe;
    probe.forward = garage.forward;
    probe.halfWidth = ProbeHalfWidth;
    probe.halfLength = (farEnd - ProbeStart) / 2.0f;
    probe.centre = garage.centre + garage.forward * (ProbeStart + probe.halfLength);
    return probe;
}

// Tests against a single footprint, so the caller learns which one is in the way and not just that
// something is.
bool Blocks(const Footprint& bus, const Footprint& other) {
    const std::array<Footprint, 1> one{other};
    return !LotGeometry::WayOutIsClear(bus, one);
}

}  // namespace

// Movers hold the lot's buses first and then each garage's buses in order. The index ties things
// together: feet[i] belongs to movers[i], and garageFeet, garageEntries and model.garages share
// the index g. Add to such lists together or the lookups below go astray.
LotModel BuildLotModel(const Level& level) {
    LotModel model;
    std::vector<Footprint> feet;  // per mover
    std::vector<Footprint> garageFeet;
    std::vector<int> garageEntries;
    for (size_t i = 0; i < level.VD.size(); ++i) {
        const CarSaveData& entry = level.VD[i];
        const std::optional<Footprint> f = LotGeometry::FootprintOf(entry);
        // Skipped entries make mover numbers differ from level entries, so each mover keeps its
        // entry's index.
        if (!f) continue;
        if (entry.g) {
            garageFeet.push_back(*f);
            garageEntries.push_back(static_cast<int>(i));
            continue;
        }
        model.movers.push_back({{static_cast<int>(i), -1}, -1, entry.c[0], SeatsOfType(entry.t[0]), false, {}});
        feet.push_back(*f);
    }
    // Taken before any garage bus is added: movers below this number start on the lot.
    model.lotBuses = static_cast<int>(model.movers.size());
    for (size_t g = 0; g < garageEntries.size(); ++g) {
        const CarSaveData& entry = level.VD[static_cast<size_t>(garageEntries[g])];
        GarageModel garage;
        // Stops at the shorter list: three types with two colours give two buses.
        for (size_t k = 0; k < entry.t.size() && k < entry.c.size(); ++k) {
            garage.movers.push_back(static_cast<int>(model.movers.size()));
            model.movers.push_back({{garageEntries[g], static_cast<int>(k)}, static_cast<int>(g), entry.c[k], SeatsOfType(entry.t[k]), false, {}});
            // A waiting bus is judged from the spot it will be released to, since that is where
            // its way out begins.
            feet.push_back(ReleaseSpot(garageFeet[g], entry.t[k]));
        }
        model.garages.push_back(std::move(garage));
    }
    // A separate pass, because blocking needs the footprints of all movers. Garages set a flag
    // instead of joining the list, as they are not movers. The list names each mover that would
    // block from its own spot, including buses still waiting in a garage.
    for (size_t i = 0; i < model.movers.size(); ++i) {
        Mover& mover = model.movers[i];
        for (const Footprint& garage : garageFeet) mover.boxedIn = mover.boxedIn || Blocks(feet[i], garage);
        for (size_t j = 0; j < model.movers.size(); ++j)
            if (j != i && Blocks(feet[i], feet[j])) mover.wayBlockers.push_back(static_cast<int>(j));
    }
    for (size_t g = 0; g < model.garages.size(); ++g) {
        GarageModel& garage = model.garages[g];
        const CarSaveData& entry = level.VD[static_cast<size_t>(garageEntries[g])];
        // exitBlockers[k] belongs to garage.movers[k]; the probe's length depends on that bus's
        // type, so each needs its own list. A gap of exactly zero, mere touching, counts as
        // blocked.
        for (size_t k = 0; k < garage.movers.size(); ++k) {
            const Footprint probe = ExitProbe(garageFeet[g], entry.t[k]);
            std::vector<int> blockers;
            for (size_t j = 0; j < model.movers.size(); ++j)
                if (LotGeometry::Gap(probe, feet[j]) <= 0.0f) blockers.push_back(static_cast<int>(j));
            garage.exitBlockers.push_back(std::move(blockers));
        }
    }
    // Keeps the passengers' order; a colour must fit in 0 to 255 to survive the narrowing.
    for (int color : level.pc) model.line.push_back(static_cast<std::uint8_t>(color));
    return model;
}

}  // namespace Solver
