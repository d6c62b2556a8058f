// The board's level progression: the stored level index moves and the board opens again on the same pools.
#include <climits>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "platform/core/World.h"
#include "playerdata/data/DataManager.h"
#include "support/BoardHarness.h"

namespace {

class BoardProgress : public BoardHarness {
protected:
    int Stored() { return DataManager::Instance()->GameInfoPrefs().level; }
    void BootOneBus(int levelNumber) { Boot(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}), levelNumber); }
    // Steps until a new board (another controller) has laid out. The old controller is told apart by its
    // handle: the allocator may give the new one the same address.
    void StepToNewBoard() {
        const Engine::Handle<Gameplay> before = &Board();
        ASSERT_TRUE(StepUntil([before] { return Gameplay::Instance() && !before; }, 10));
        Step();
    }
};

TEST_F(BoardProgress, NextStoresTheFollowingLevelAndOpensItOnTheSamePools) {
    BootOneBus(3);
    EXPECT_EQ(Stored(), 2);
    Board().OnNextButton(false);
    EXPECT_EQ(Stored(), 3) << "stored at once, before the board goes";
    StepToNewBoard();
    EXPECT_EQ(Gameplay::LevelNumber(), 4);
    ASSERT_EQ(Board().entryCars.size(), 1u);
    EXPECT_TRUE(Bus(0).node()->ActiveInHierarchy()) << "the pooled bus came back for the new board";
}

TEST_F(BoardProgress, TheLastLevelNumberStaysRatherThanWrapRoundToLevelOne) {
    BootOneBus(INT_MAX);
    for (int next = 0; next < 2; ++next) {
        Board().OnNextButton(false);
        StepToNewBoard();
        EXPECT_EQ(Gameplay::LevelNumber(), INT_MAX);
        EXPECT_GE(Stored(), INT_MAX - 1);
        EXPECT_EQ(Board().entryCars.size(), 1u) << "the board plays its level";
    }
}

TEST_F(BoardProgress, PreviousGoesBackAndFromTheFirstLevelWrapsToTheLast) {
    BootOneBus(2);
    Board().OnPreLevelButton();
    EXPECT_EQ(Stored(), 0);
    StepToNewBoard();
    Board().OnPreLevelButton();
    EXPECT_EQ(Stored(), 0) << "a one-level list wraps onto its only level";
}

}  // namespace
