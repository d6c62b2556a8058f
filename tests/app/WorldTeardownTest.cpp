// What a game holds goes with its world: its listeners on the class-wide board events (a later world in
// the same process plays undisturbed by the earlier game's hand-offs) and its data folder's lock.
#include <string>

#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "app/ScratchDataDir.h"
#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/core/World.h"
#include "support/BoardHarness.h"

namespace {

bool BoardEventsHaveNoListeners() {
    return Car::OnStickmanPlaced._callback.empty() && Car::OnClickFullSlot._callback.empty() &&
           Car::OnCarStartMoving._callback.empty() && Car::OnCarExitArea._callback.empty() &&
           Car::OnCarEnterArea._callback.empty() && Gameplay::OnShowWinPopup._callback.empty() &&
           Gameplay::OnLoseSequence._callback.empty() && Gameplay::OnToast._callback.empty() &&
           StickmanQueue::OnStickmanSpawnDone._callback.empty() && NumberDisplayBoard::OnStickmanCleared._callback.empty();
}

void Ignore(const char*) {}

class AfterAnEarlierGame : public BoardHarness {
protected:
    void SetUp() override {
        ScratchDataDir earlierData;
        Engine::World earlier;
        std::string error;
        ASSERT_TRUE(StartGame(earlier, OneBusGame(earlierData.Path()), error)) << error;
        Gameplay::OnToast.AddListener(&Ignore);
        earlier.Step(kDelta);
        earlier.Step(kDelta);
        ASSERT_FALSE(Gameplay::OnShowWinPopup._callback.empty()) << "the game hands its wins over";
    }
};

TEST_F(AfterAnEarlierGame, ItsListenersAreGone) { EXPECT_TRUE(BoardEventsHaveNoListeners()); }

TEST_F(AfterAnEarlierGame, AWonBoardStaysUntilItsOwnNextAction) {
    Boot(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}));
    const Engine::Handle<Gameplay> board(&Board());
    TapBus(0);
    ASSERT_TRUE(StepUntil([&] { return Board().result == BoardResult::Won; }, 1200));
    Step(400);  // well past the earlier game's stand-in for the win dialog
    EXPECT_EQ(Engine::Handle<Gameplay>(Gameplay::Instance()), board) << "nothing reloaded the board";
}

}  // namespace

// The data folder's lock belongs to the game that took it: a second game in the same process is refused
// while the first lives, and a game after it takes the folder over.
TEST(DataFolderOfAGame, IsHeldUntilItsWorldEnds) {
    ScratchDataDir data;
    const GameStartOptions options = OneBusGame(data.Path());
    std::string error;
    {
        Engine::World first;
        ASSERT_TRUE(StartGame(first, options, error)) << error;
        {
            Engine::World second;
            EXPECT_FALSE(StartGame(second, options, error));
            EXPECT_NE(error.find(data.Path().string()), std::string::npos) << error;
        }
    }
    Engine::World later;
    EXPECT_TRUE(StartGame(later, options, error)) << error;
}
