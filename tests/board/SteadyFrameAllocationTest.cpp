// A steady board frame allocates nothing: with the level laid out again on the same board (the pooled
// buses, passengers and paths all used once) buses drive, turn into bays, passengers walk and sit, and
// full buses leave.
#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/pool/PoolManager.h"
#include "board/routing/PathHelper.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "passengers/PassengerSeams.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "support/AllocationWindow.h"
#include "support/BoardHarness.h"

namespace {

class BoardSteadyFrame : public BoardHarness {
protected:
    // Sounds have no audio back end here; the default seam writes a log line per sound.
    void SetUp() override { PassengerSeams::Current().playSound = [](std::string_view) {}; }
    void TearDown() override { PassengerSeams::Current().playSound = nullptr; }

    void PlayThrough() {
        TapBus(0);
        TapBus(1);
        ASSERT_TRUE(StepUntil([&] { return Board().result == BoardResult::Won; }, 1200));
    }
};

TEST_F(BoardSteadyFrame, DrivingBoardingAndLeavingAllocateNothingOnceWarm) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds take coroutine frames from the heap";
#endif
    Boot(MakeLevel({BusEntry(0, 0, -3, 0), BusEntry(1, 1, 3, 0, 90)}, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
    PlayThrough();

    PoolManager::Instance()->ResetAllPool();
    Board().LoadLevel(*Board().currentLevel);
    Step();
    TapBus(0);
    TapBus(1);
    AllocationWindow window;
    ASSERT_TRUE(StepUntil([&] { return Board().Board()->stickmanNumber == 0 && Routing().exitCars.empty(); }, 1200));
    EXPECT_EQ(window.Count(), 0u) << "the second play of the level allocated";
    ASSERT_TRUE(StepUntil([&] { return Board().result == BoardResult::Won; }, 120));
}

}  // namespace
