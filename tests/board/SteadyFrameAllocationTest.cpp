// A steady board frame allocates nothing: with the level laid out again on the same board (the pooled
// buses, passengers and paths all used once) buses drive, turn into bays, passengers walk and sit, and
// full buses leave.
#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/pool/PoolManager.h"
#include "board/routing/PathHelper.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "platform/core/World.h"
#include "platform/coroutine/Task.h"
#include "platform/scene/Node.h"
#include "screens/hud/PopupGamePlay.h"
#include "support/AllocationWindow.h"
#include "support/BoardHarness.h"

namespace {

// Notes the frame in which the last passenger sat down.
struct WinFrame {
    const Engine::World& world;
    int frame = -1;
    void OnCleared() { frame = world.time.frameCount; }
};

class BoardSteadyFrame : public BoardHarness {
protected:
    void PlayThrough() {
        TapBus(0);
        TapBus(1);
        ASSERT_TRUE(StepUntil([&] { return Board().result == BoardResult::Won; }, 1200));
    }

    // Plays the level, lays it out again on the same board and counts the allocations of the second play.
    void ExpectTheSecondPlayAllocatesNothing() {
        Boot(MakeLevel({BusEntry(0, 0, -3, 0), BusEntry(1, 1, 3, 0, 90)}, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
        PlayThrough();

        PoolManager::Instance()->ResetAllPool();
        Board().LoadLevel(*Board().currentLevel);
        Step();
        TapBus(0);
        TapBus(1);
        // The frame that decides the win stores the player's record: a one-off write, not a steady frame.
        WinFrame win{world};
        NumberDisplayBoard::OnStickmanCleared.AddListener({&win, &WinFrame::OnCleared});
        std::size_t allocations = 0;
        for (int frame = 0; frame < 1200 && !(Board().Board()->stickmanNumber == 0 && Routing().exitCars.empty()); ++frame) {
            AllocationWindow window;
            [[maybe_unused]] const std::size_t framesBefore = Engine::Coroutines::HeapFrames();
            Step();
            std::size_t counted = window.Count();
#if defined(__SANITIZE_ADDRESS__)
            // Sanitizer builds give every coroutine frame a heap block of its own, on purpose.
            counted -= Engine::Coroutines::HeapFrames() - framesBefore;
#endif
            if (win.frame != world.time.frameCount) allocations += counted;
        }
        EXPECT_NE(win.frame, -1) << "the level was not won again";
        EXPECT_EQ(allocations, 0u) << "the second play of the level allocated";
        ASSERT_TRUE(StepUntil([&] { return Board().result == BoardResult::Won; }, 120));
    }
};

TEST_F(BoardSteadyFrame, DrivingBoardingAndLeavingAllocateNothingOnceWarm) { ExpectTheSecondPlayAllocatesNothing(); }

// The same with the HUD open over the board: its layout, hit test and texts are kept from frame to frame.
TEST_F(BoardSteadyFrame, WithTheHudOpenASteadyFrameAllocatesNothing) {
    WithHud();
    ExpectTheSecondPlayAllocatesNothing();
    EXPECT_NE(PopupGamePlay::Instance(), nullptr);
}

}  // namespace
