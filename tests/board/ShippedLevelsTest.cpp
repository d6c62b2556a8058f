// Every shipped level, played by the built-in player to its win through the game's screens (a loss
// goes through its dialogs as a player presses them) with the buses, bays and counter checked after
// every frame; and the lot model's way out agrees with each bus's own probe at lay-out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScreens.h"
#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/LotGeometry.h"
#include "headless/AutoPlayer.h"
#include "support/BoardHarness.h"

namespace {

class ShippedLevel : public BoardHarness, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, TheBuiltInPlayerWinsItWithEveryBusAndBayInAgreement) {
    WithHud();
    BootShipped(GetParam());
    const GameScreens screens(world);
    AutoPlayer player(&screens);
    constexpr int MaxFrames = 60 * 300;
    int frame = 0;
    for (; frame < MaxFrames && Board().result != BoardResult::Won && checkRelation; ++frame) {
        player.Frame(world);
        Step();
    }
    ASSERT_TRUE(checkRelation) << "the relation broke (see above)";
    EXPECT_EQ(Board().result, BoardResult::Won) << "after " << frame << " frames";
}

TEST_P(ShippedLevel, TheLotModelAndTheBusProbeAgreeOnEveryWayOut) {
    BootShipped(GetParam());
    Step();  // the physics phase of the next frame sees the laid-out buses, as the first tap does
    const Level& level = *Board().currentLevel;
    std::vector<Footprint> all;
    for (const CarSaveData& entry : level.VD) {
        const auto footprint = LotGeometry::FootprintOf(entry);
        ASSERT_TRUE(footprint) << "entry " << all.size() << " has no footprint";
        all.push_back(*footprint);
    }
    int buses = 0;
    for (size_t i = 0; i < level.VD.size(); ++i) {
        const Car* car = Board().entryCars[i];
        if (!car) continue;
        ++buses;
        std::vector<Footprint> others = all;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(LotGeometry::WayOutIsClear(all[i], others), car->CanMove())
            << "entry " << i << " at " << level.VD[i].p << " facing " << level.VD[i].r;
    }
    EXPECT_GT(buses, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevel, ::testing::ValuesIn(ShippedLevelNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
