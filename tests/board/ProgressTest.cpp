// The board's level progression: the stored level index moves and the board opens again on the same pools.
#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "playerdata/data/DataManager.h"
#include "support/BoardHarness.h"

namespace {

class BoardProgress : public BoardHarness {
protected:
    int Stored() { return DataManager::Instance()->GameInfoPrefs().level; }
    void BootOneBus(int levelNumber) { Boot(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}), levelNumber); }
    // Steps until a new board (another controller) has laid out. Compared by handle: the new controller
    // may well take the old one's address.
    void StepToNewBoard() {
        const Engine::Handle<Gameplay> before(&Board());
        ASSERT_TRUE(StepUntil([before] { return Gameplay::Instance() && Engine::Handle<Gameplay>(Gameplay::Instance()) != before; }, 10));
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

TEST_F(BoardProgress, PreviousGoesBackAndFromTheFirstLevelWrapsToTheLast) {
    BootOneBus(2);
    Board().OnPreLevelButton();
    EXPECT_EQ(Stored(), 0);
    StepToNewBoard();
    Board().OnPreLevelButton();
    EXPECT_EQ(Stored(), 0) << "a one-level list wraps onto its only level";
}

}  // namespace
