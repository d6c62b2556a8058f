// The checks behind `busyard-levels validate`.
#include "board/level/LevelValidation.h"

#include <cmath>

#include <fmt/format.h>

#include "board/level/ColorRange.h"
#include "board/level/LevelDebugUltility.h"
#include "board/level/LevelLimits.h"
#include "board/level/LotGeometry.h"
#include "board/level/SaveLoadUtility.h"
#include "platform/text/Excerpt.h"

namespace {

// A bus turns about the vertical only, so x and z of its quaternion are 0; anything else tilts it off
// the lot plane, where it never reaches a bay.
bool IsTurnAboutTheVertical(const glm::quat& q) {
    // The tolerance absorbs rounding to two decimals: a quarter turn written as y 0.71, w 0.71 has
    // length 1.004 and passes. y and w are free, so every heading is allowed.
    constexpr float tolerance = LotGeometry::Tolerance;
    return std::abs(glm::length(q) - 1.0f) <= tolerance && std::abs(q.x) <= tolerance && std::abs(q.z) <= tolerance;
}

void CheckRotations(const Level& level, std::vector<std::string>& problems) {
    for (size_t i = 0; i < level.VD.size(); ++i) {
        const std::optional<glm::quat> rotation = SaveLoadUtility::GetRotation(level.VD[i].r);
        // An entry whose rotation text yields no quaternion adds no problem in this check.
        if (rotation && !IsTurnAboutTheVertical(*rotation))
            problems.push_back(fmt::format("VD[{}]: rotation {} is not a turn about the vertical (x and z 0, length 1)",
                                           i, Engine::Strings::Quote(level.VD[i].r)));
    }
}

void CheckColours(const Level& level, std::vector<std::string>& problems) {
    for (size_t i = 0; i < level.VD.size(); ++i) {
        const CarSaveData& entry = level.VD[i];
        // A mismatch doesn't end the check of the entry; its colours are still tested one by one
        // below.
        if (entry.t.size() != entry.c.size())
            problems.push_back(fmt::format("VD[{}] has {} bus types but {} colours", i, entry.t.size(), entry.c.size()));
        for (const int color : entry.c)
            if (!IsBusColor(color)) problems.push_back(fmt::format("VD[{}] has bus colour {} (0..{})", i, color, MaxBusColor));
    }
    // Passengers are tested against their own range, which reaches one colour further than that of
    // the buses.
    for (size_t i = 0; i < level.pc.size(); ++i)
        if (!IsPassengerColor(level.pc[i]))
            problems.push_back(fmt::format("pc[{}] is passenger colour {} (0..{})", i, level.pc[i], MaxPassengerColor));
}

void CheckLot(const Level& level, std::vector<std::string>& problems) {
    // Holds one element per entry, empty ones included, so an index here is also the index in VD
    // used in the messages.
    std::vector<std::optional<Footprint>> footprints;
    for (size_t i = 0; i < level.VD.size(); ++i) {
        footprints.push_back(LotGeometry::FootprintOf(level.VD[i]));
        if (!footprints.back()) problems.push_back(fmt::format("VD[{}] has no footprint on the lot", i));
        else if (!LotGeometry::InsideLot(*footprints.back())) problems.push_back(fmt::format("VD[{}] stands off the lot", i));
    }
    for (size_t i = 0; i < footprints.size(); ++i) {
        // Starting at i + 1 compares each pair once and never an entry with itself.
        for (size_t j = i + 1; j < footprints.size(); ++j) {
            // Entries without a footprint were already reported in the first loop and can't be
            // measured.
            if (!footprints[i] || !footprints[j]) continue;
            const float gap = LotGeometry::Gap(*footprints[i], *footprints[j]);
            // The limit is 0.1 less 0.01, so a gap of 0.095 passes while 0.05 is reported with its
            // distance. Gap gives 0 for overlapping and for touching footprints, and both are
            // reported as an overlap.
            if (gap < LotGeometry::MinGap - LotGeometry::Tolerance)
                problems.push_back(gap <= 0.0f ? fmt::format("VD[{}] and VD[{}] overlap", i, j)
                                               : fmt::format("VD[{}] and VD[{}] are {:.2f} m apart (at least {:.1f})", i,
                                                             j, gap, LotGeometry::MinGap));
        }
    }
}

}  // namespace

std::vector<std::string> FindEndlessLevelProblems(const Level& level) {
    std::vector<std::string> problems;
    // Tests seats rather than entries, so a level whose buses are all of unknown type also counts
    // as having no bus.
    if (LevelDebugUltility::GetTotalSeat(level) == 0) problems.push_back("the level has no bus");
    // Needs its own test, because isWrongLevel finds nothing to compare in an empty queue and
    // returns false.
    if (level.pc.empty()) problems.push_back("the level has no passenger");
    // Adds at most one problem, for the first colour that doesn't add up; further wrong colours
    // show up once that one is corrected.
    if (std::string message; LevelDebugUltility::isWrongLevel(level, message)) problems.push_back(message);
    CheckRotations(level, problems);
    return problems;
}

std::vector<std::string> FindLevelProblems(const Level& level) {
    std::vector<std::string> problems = FindEndlessLevelProblems(level);
    // FindLimitProblem stops at its first finding, so at most one limit is listed per run. The
    // checks below run all the same.
    if (std::string limit = FindLimitProblem(level); !limit.empty()) problems.push_back(std::move(limit));
    CheckColours(level, problems);
    CheckLot(level, problems);
    return problems;
}
