// The end of a bus's stay and of a level on the real board: full buses leave one per half second and
// free their bays; the fail check ends a board whose bays are full and can take no one; the last
// passenger seated wins once the exit queue is empty and one second more has passed.
#include <vector>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/routing/PathHelper.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "support/BoardHarness.h"

namespace {

constexpr int FourSeater = 0;

class BoardEnd : public BoardHarness {};

TEST_F(BoardEnd, FullBusesLeaveNoFasterThanOneEveryHalfSecondAndFreeTheirBays) {
    // Three buses parked before the line reaches them fill up within a few frames of each other.
    Boot(MakeLevel({BusEntry(FourSeater, 0, -3, 0), BusEntry(FourSeater, 1, 0, 0), BusEntry(FourSeater, 2, 3, 0)},
                   {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}));
    for (int entry = 0; entry < 3; ++entry) TapBus(entry);

    std::vector<double> releases;
    std::vector<Car*> queued;
    ASSERT_TRUE(StepUntil([&] {
        for (Car* car : queued)
            if (!Routing().IsExitQueued(car)) releases.push_back(world.time.time);
        queued = Routing().exitCars;
        return releases.size() == 3;
    }, 1200));
    for (size_t i = 1; i < releases.size(); ++i) EXPECT_GE(releases[i] - releases[i - 1], 0.5 - 1e-6) << i;
    EXPECT_LT(releases.back() - releases.front(), 1.2) << "they leave about half a second apart";
    for (int bay = 0; bay < 3; ++bay) EXPECT_EQ(Bay(bay).Car(), nullptr) << "bay " << bay << " is free again";
    ASSERT_TRUE(StepUntil([&] { return !Bus(0).node()->ActiveSelf(); }, 300)) << "the bus returns to its pool off screen";
}

TEST_F(BoardEnd, FailCheckEndsABoardWhoseBaysAreFullAndCanTakeNoOne) {
    // Four bays open; the line wants colour 0, whose bus is never tapped.
    Boot(MakeLevel({BusEntry(FourSeater, 1, -6, 0), BusEntry(FourSeater, 2, -3, 0), BusEntry(FourSeater, 3, 0, 0),
                    BusEntry(FourSeater, 4, 3, 0), BusEntry(FourSeater, 0, 6, 0)},
                   {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4}));
    Engine::Log::Capture log;
    for (int entry = 0; entry < 3; ++entry) TapBus(entry);
    ASSERT_TRUE(StepUntil([&] { return Routing().commingCars.empty(); }, 900));
    Step(30);
    EXPECT_EQ(Board().result, BoardResult::Playing) << "one bay is still free and buses stand on the lot";

    TapBus(3);
    ASSERT_TRUE(StepUntil([&] { return Board().result != BoardResult::Playing; }, 900));
    EXPECT_EQ(Board().result, BoardResult::Lost);
    EXPECT_TRUE(log.Contains("lose sequence starts"));
    TapBus(4);
    EXPECT_EQ(Bus(4).State(), CarState::Idle) << "the lose sequence blocks the board";
}

TEST_F(BoardEnd, AnEmptyLotWithTheWrongBusParkedIsLostAtOnce) {
    Boot(MakeLevel({BusEntry(FourSeater, 1, 0, 0)}, {0, 0, 0, 0}));
    TapBus(0);
    ASSERT_TRUE(StepUntil([&] { return Board().result != BoardResult::Playing; }, 900));
    EXPECT_EQ(Board().result, BoardResult::Lost);
    EXPECT_TRUE(Bus(0).IsPlacedInArea);
}

TEST_F(BoardEnd, LastPassengerSeatedWinsOneSecondAfterTheExitQueueEmpties) {
    Boot(MakeLevel({BusEntry(FourSeater, 0, 0, 0)}, {0, 0, 0, 0}));
    struct Dialogs {
        int shown = 0;
        void OnWin(int) { ++shown; }
    } dialogs;
    const Corvan::Framework::Delegate<void(int)> onWin{&dialogs, &Dialogs::OnWin};
    Gameplay::OnShowWinPopup.AddListener(onWin);
    TapBus(0);
    ASSERT_TRUE(StepUntil([&] { return Board().Board()->stickmanNumber == 0; }, 900));
    EXPECT_EQ(Board().result, BoardResult::Playing);
    ASSERT_TRUE(StepUntil([&] { return Routing().exitCars.empty(); }, 120));
    const double released = world.time.time;
    ASSERT_TRUE(StepUntil([&] { return Board().result == BoardResult::Won; }, 120));
    EXPECT_NEAR(world.time.time - released, 1.0, 2.5 / 60.0);
    EXPECT_EQ(dialogs.shown, 1);
    Gameplay::OnShowWinPopup.RemoveListener(onWin);
}

TEST_F(BoardEnd, NoPassengersLeftNeverLoses) {
    Boot(MakeLevel({BusEntry(FourSeater, 0, 0, 0), BusEntry(FourSeater, 1, 3, 0)}, {0, 0, 0, 0}));
    TapBus(0);
    ASSERT_TRUE(StepUntil([&] { return Board().result == BoardResult::Won; }, 900));
    Board().CheckFail();
    EXPECT_EQ(Board().result, BoardResult::Won);
}

}  // namespace
