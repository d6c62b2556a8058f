// Footprints on the lot: gaps, overlaps and the way out.
#include <gtest/gtest.h>

#include "board/level/LotGeometry.h"
#include "board/level/SaveLoadUtility.h"

namespace {

// Checks the geometry that decides whether buses fit and can drive off. `BusAt` builds a level
// entry from a type, a position and a turn about the vertical, and `Of` turns it into a footprint
// on the ground plane. The tests then feed such footprints to the gap, lot and way-out checks.
// With no turn a bus faces +z.
CarSaveData BusAt(int type, glm::vec3 position, float yawDegrees = 0.0f) {
    return SaveLoadUtility::GetCarSaveData(type, 0, position,
                                           glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
}

// Dereferences unchecked, so it is only for entries whose rotation gives a footprint; the refused
// ones below call `FootprintOf` directly.
Footprint Of(const CarSaveData& entry) { return *LotGeometry::FootprintOf(entry); }

TEST(LotGeometry, FootprintsFollowTypeAndRotation) {
    const Footprint ten = Of(BusAt(2, {1, 5, 2}, 90));
    EXPECT_EQ(ten.centre, glm::vec2(1, 2));  // the height of a bus entry does not matter
    EXPECT_NEAR(ten.forward.x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ten.halfLength, 1.7f);
    CarSaveData garage = SaveLoadUtility::GetCarSaveData(std::vector<int>{0}, std::vector<int>{0}, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(Of(garage).halfLength, 0.8f);
    // Tipped 90 degrees about x, the bus points straight along the vertical and has no heading on
    // the ground. The all-zero rotation after it has no direction either.
    CarSaveData tilted = BusAt(0, {0, 0, 0});
    tilted.r = SaveLoadUtility::RotationToString(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    EXPECT_FALSE(LotGeometry::FootprintOf(tilted));
    tilted.r = "0,0,0,0";
    EXPECT_FALSE(LotGeometry::FootprintOf(tilted));
}

TEST(LotGeometry, MeasuresGaps) {
    const Footprint a = Of(BusAt(0, {0, 0, 0}));
    // Centres 1.1 apart leave 0.1, so two buses of type 0 take up 1.0 between their centres, half
    // a width each.
    EXPECT_NEAR(LotGeometry::Gap(a, Of(BusAt(0, {1.1f, 0, 0}))), 0.1f, 1e-4f);    // side by side
    EXPECT_NEAR(LotGeometry::Gap(a, Of(BusAt(1, {0, 0, 2.5f}))), 0.2f, 1e-4f);    // nose to tail
    EXPECT_EQ(LotGeometry::Gap(a, Of(BusAt(0, {0.5f, 0, 0.5f}))), 0.0f);          // overlapping
    EXPECT_EQ(LotGeometry::Gap(a, Of(BusAt(2, {0, 0, 0}, 90))), 0.0f);            // crossing
    // A bus at 45 degrees whose corner comes near another bus's side.
    const float gap = LotGeometry::Gap(a, Of(BusAt(0, {2.0f, 0, 0}, 45)));
    // Unturned, the gap would be 2.0 - 1.0 = 1.0; the turned corner reaches nearer but does not
    // touch.
    EXPECT_GT(gap, 0.0f);
    EXPECT_LT(gap, 1.0f);
}

TEST(LotGeometry, KnowsTheLot) {
    // Half the length is 1.7, so the nose ends at 3.3 + 1.7 = 5.0, right on the edge; at 3.4 it is
    // over.
    EXPECT_TRUE(LotGeometry::InsideLot(Of(BusAt(2, {0, 0, 3.3f}))));
    EXPECT_FALSE(LotGeometry::InsideLot(Of(BusAt(2, {0, 0, 3.4f}))));
    EXPECT_FALSE(LotGeometry::InsideLot(Of(BusAt(0, {6.4f, 0, 0}))));
}

TEST(LotGeometry, ABusAheadBlocksTheWayOutAndOneBesideDoesNot) {
    const Footprint bus = Of(BusAt(0, {0, 0, 0}));
    // Turned crosswise, this bus reaches into the lane although its centre is 0.9 to the side.
    const Footprint ahead[] = {Of(BusAt(0, {0.9f, 0, 4}, 90))};
    const Footprint beside[] = {Of(BusAt(2, {1.1f, 0, 3}))};
    const Footprint behind[] = {Of(BusAt(0, {0, 0, -3}))};
    EXPECT_FALSE(LotGeometry::WayOutIsClear(bus, ahead));
    EXPECT_TRUE(LotGeometry::WayOutIsClear(bus, beside));
    EXPECT_TRUE(LotGeometry::WayOutIsClear(bus, behind));
}

}  // namespace
