// The passenger line on a real board: spawning, boarding order, one passenger a frame, the blocking head,
// skipped locked bays and the VIP take.
#include <algorithm>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/BusType.h"
#include "board/pool/PoolManager.h"
#include "passengers/PassengerTestSupport.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"
#include "support/BoardHarness.h"

namespace {

// The tests lay out small levels on the harness board, wait for the line to be filled, tap buses
// and step frames until something can be observed. A tap reserves a bay, the bus drives there and
// joins placedCars on arrival, and from then on the head of the line is promised a seat if a
// parked bus has its colour. Buses carry a promised count and a seated count, and the tests use
// the gap between them to see the dispatch order. WaitForLine comes first each time, because
// boarding and the VIP take work on a filled line.
constexpr int Four = static_cast<int>(BusType::FourSeater);
constexpr int Ten = static_cast<int>(BusType::TenSeater);
// Past the first level, which starts the tutorial.
constexpr int AnyLevel = 2;

class BoardingScenarioTest : public BoardHarness {
protected:
    // A fatal failure in a helper leaves only the helper, so a test goes on after a timeout here,
    // with the failure recorded.
    void WaitForLine() { ASSERT_TRUE(StepUntil([this] { return Line().initedComplete; }, 120)); }
    bool WaitForWin(int frames) {
        return StepUntil([this] { return Board().result == BoardResult::Won; }, frames);
    }
    void TapBay(const PlaceArea& bay) {
        const glm::vec3 screen = Engine::Camera::main()->WorldToScreenPoint(bay.node()->Position());
        TapScreen({screen.x, screen.y});
    }

    RecordingSeams seams;
};

TEST_F(BoardingScenarioTest, AShortLevelSpawnsEveryPassengerBeforeTheLineIsDone) {
    // The listener is a plain function pointer and cannot capture, so what it reads and writes has
    // to be static.
    static int spawnedAtDone;
    static StickmanQueue* queue;
    // Minus one tells an event that was never raised from one raised with an empty line.
    spawnedAtDone = -1;
    Boot(MakeLevel({BusEntry(Four, 1, 0.0f, 0.0f)}, {1, 1, 1}), AnyLevel);
    queue = &Line();
    // The plus turns the lambda into a function pointer, so the same value can be handed to
    // AddListener and later to RemoveListener.
    auto onDone = +[] { spawnedAtDone = static_cast<int>(queue->stickmans.size()); };
    StickmanQueue::OnStickmanSpawnDone.AddListener(onDone);
    WaitForLine();
    // The event is static and lasts beyond this test, so the listener has to be taken off again.
    StickmanQueue::OnStickmanSpawnDone.RemoveListener(onDone);
    EXPECT_EQ(spawnedAtDone, 3);
    EXPECT_TRUE(Line().colorItems.empty());
}

TEST_F(BoardingScenarioTest, ALevelLaidOutAgainOnTheSameBoardStartsFromAnEmptyLine) {
    // Twenty passengers are more than the 15 that stand on screen, so some are still waiting in
    // the queue when the next level is laid out. Any left over in either place would break the
    // count of 3 below.
    Boot(MakeLevel({BusEntry(Four, 1, 0.0f, 0.0f)}, std::vector<int>(20, 1)), AnyLevel);
    WaitForLine();
    // The level walk-through gives the pools back and lays the next level out on the same scene.
    PoolManager::Instance()->ResetAllPool();
    Board().LoadLevel(MakeLevel({BusEntry(Four, 2, 0.0f, 0.0f)}, {2, 2, 2}));
    WaitForLine();
    ASSERT_EQ(Line().stickmans.size(), 3u);
    for (const Stickman* stickman : Line().stickmans) {
        EXPECT_EQ(stickman->colorIndex, 2);
        EXPECT_TRUE(stickman->node()->ActiveInHierarchy());
    }
}

TEST_F(BoardingScenarioTest, TwoBusesOfTheHeadsColourAreFilledInArrivalOrderOnePassengerAFrame) {
    Boot(MakeLevel({BusEntry(Four, 1, -4.0f, 2.0f), BusEntry(Four, 1, 4.0f, -6.0f)}, {1, 1, 1, 1, 1, 1, 1, 1}),
         AnyLevel);
    WaitForLine();
    Car& first = Bus(0);
    Car& second = Bus(1);
    TapBus(0);
    TapBus(1);
    // Hold the line until both stand in their bays.
    Board().ChangeGameState(GameState::Booster_Sort);
    ASSERT_TRUE(StepUntil([this] { return Row().placedCars.size() == 2; }, 600));
    ASSERT_EQ(Row().placedCars[0], &first);
    // While the state is Booster_Sort nobody is dispatched, so both buses start the count below
    // empty.
    EXPECT_EQ(first.placedPersonIndex + second.placedPersonIndex, 0);

    Board().ChangeGameState(GameState::Playing);
    int promised = 0;
    // Eight seats at one a frame need at least eight frames; 20 leaves some slack, and the loop
    // ends as soon as all are promised.
    for (int frame = 0; frame < 20 && promised < 8; ++frame) {
        Step();
        const int now = first.placedPersonIndex + second.placedPersonIndex;
        // Compares the sum over both buses with that of the frame before, so two dispatches to
        // different buses in one frame fail too.
        EXPECT_LE(now - promised, 1) << "one dispatch per frame";
        if (second.placedPersonIndex > 0) {
            EXPECT_EQ(first.placedPersonIndex, 4) << "the first to arrive fills first";
        }
        promised = now;
    }
    EXPECT_EQ(first.placedPersonIndex, 4);
    EXPECT_EQ(second.placedPersonIndex, 4);
    EXPECT_EQ(first.SeatedStickmanNumber, 0) << "all seats promised before the first passenger sits";
    EXPECT_TRUE(WaitForWin(1200));
}

TEST_F(BoardingScenarioTest, AHeadNoParkedBusTakesBlocksTheWholeLine) {
    Boot(MakeLevel({BusEntry(Four, 1, 0.0f, 0.0f)}, {2, 1, 1, 1, 1}), AnyLevel);
    WaitForLine();
    TapBus(0);
    ASSERT_TRUE(StepUntil([this] { return !Row().placedCars.empty(); }, 600));
    // Gives the four passengers of the bus's colour time to board, if the line would let them past
    // the head.
    Step(60);
    EXPECT_EQ(Bus(0).placedPersonIndex, 0) << "nobody behind the head boards out of turn";
    EXPECT_EQ(Line().stickmans.front()->colorIndex, 2);
    EXPECT_EQ(Board().result, BoardResult::Lost) << "the lot is empty and the parked bus cannot take the head";
}

TEST_F(BoardingScenarioTest, LockedBaysAreSkippedUntilAVideoOpensOne) {
    std::vector<CarSaveData> buses;
    std::vector<int> passengers;
    for (int i = 0; i < 5; ++i) {
        // Five four-seaters side by side, each with its own colour and four passengers. No two can
        // share a bay, so the fifth needs a bay of its own.
        buses.push_back(BusEntry(Four, i + 1, -4.0f + 2.0f * static_cast<float>(i), 0.0f));
        passengers.insert(passengers.end(), 4, i + 1);
    }
    Boot(MakeLevel(buses, passengers), AnyLevel);
    WaitForLine();
    for (int i = 0; i < 4; ++i) TapBus(i);
    // Read straight after the taps, with no wait for the buses to arrive: a bay belongs to its bus
    // from the tap on.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Bay(i).Car(), &Bus(i));

    TapBus(4);
    EXPECT_EQ(Bus(4).State(), CarState::Idle) << "only locked bays are left";
    EXPECT_EQ(Bay(4).Car(), nullptr);

    TapBay(Bay(4));  // its tap target asks for a video, which is watched to the end
    ASSERT_EQ(seams.videoRequests.size(), 1u);
    EXPECT_FALSE(Bay(4).Islock());
    TapBus(4);
    EXPECT_EQ(Bay(4).Car(), &Bus(4));
    EXPECT_TRUE(Bay(5).Islock());
    EXPECT_EQ(Bay(5).Car(), nullptr);
    EXPECT_TRUE(WaitForWin(1800));
}

struct VipCase {
    int busType;
    int expectedTaken;
    std::deque<int> queueAfter;
};

// The base class is already a GoogleTest fixture, so only the parameter interface is mixed in;
// TestWithParam would bring in a second Test base.
class VipTakeTest : public BoardingScenarioTest, public ::testing::WithParamInterface<VipCase> {};

TEST_P(VipTakeTest, ReachesPastTheHeadAndKeepsTheOtherColoursInOrder) {
    const VipCase& c = GetParam();
    // The 15 on screen hold three of colour 3; four more wait in the queue.
    Boot(MakeLevel({BusEntry(c.busType, 3, 0.0f, 0.0f)},
                   {1, 3, 1, 3, 2, 3, 1, 2, 1, 2, 1, 2, 1, 2, 1, 4, 3, 4, 3, 3, 4, 3, 5, 6}), AnyLevel);
    WaitForLine();
    int takenFromLine = 0;
    // The VIP take goes through the line first and then the queue until the seats are filled or
    // the colour runs out. The ten-seater gets 3 + 4 = 7 and leaves with seats free; the
    // four-seater gets 3 + 1 = 4, which removes just the first waiting 3.
    const std::vector<Stickman*> taken = Line().TakeVip(&Bus(0), takenFromLine);
    EXPECT_EQ(static_cast<int>(taken.size()), c.expectedTaken);
    EXPECT_EQ(takenFromLine, 3);
    EXPECT_TRUE(std::all_of(taken.begin(), taken.end(), [](const Stickman* s) { return s->colorIndex == 3; }));
    EXPECT_EQ(Line().colorItems, c.queueAfter);
    // Fifteen less the three taken: the gaps are not refilled from the queue within the call.
    EXPECT_EQ(Line().stickmans.size(), 12u);
    EXPECT_TRUE(std::none_of(Line().stickmans.begin(), Line().stickmans.end(),
                             [](const Stickman* s) { return s->colorIndex == 3; }));
}

INSTANTIATE_TEST_SUITE_P(BySeats, VipTakeTest,
                         ::testing::Values(VipCase{Ten, 7, {4, 4, 4, 5, 6}},            // 3 in line, all 4 queued
                                           VipCase{Four, 4, {4, 4, 3, 3, 4, 3, 5, 6}}),  // 3 in line, the first queued
                         [](const auto& info) { return info.param.busType == Ten ? "TenSeater" : "FourSeater"; });

}  // namespace
