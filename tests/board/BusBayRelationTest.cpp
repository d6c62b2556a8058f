// The bus-bay relation: its check names each kind of disagreement, and a board laid out again on the
// same scene starts with every bay free.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/BusBayRelation.h"
#include "board/gameplay/Gameplay.h"
#include "board/pool/PoolManager.h"
#include "board/routing/PathHelper.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "platform/tween/Tween.h"
#include "support/BoardHarness.h"

namespace {

constexpr int FourSeater = 0;

// Bus 0 (colour 0) stands in bay 0, where the line of colour 1 does not board it; bus 1 (colour 1) is
// still on the lot.
class BusBayRelationBoard : public BoardHarness {
protected:
    void BootOneBusInABay() {
        Boot(MakeLevel({BusEntry(FourSeater, 0, -2, 0), BusEntry(FourSeater, 1, 2, 0)}, {1, 1, 1, 1}));
        TapBus(0);
        // The breaches below need a bus that has arrived, not one that has merely reserved its
        // bay.
        ASSERT_TRUE(StepUntil([this] { return Bus(0).IsPlacedInArea; }, 600));
        // The check finds nothing wrong at this point, so a problem reported later can only come
        // from the breach.
        ASSERT_EQ(BusBayRelation::Check(Board()), std::nullopt);
    }
};

// One way to break the relation: make receives the board, the bus in bay 0 and the bus still on
// the lot, and message is a part of the text the check must then give.
struct Breach {
    const char* name;
    std::function<void(Gameplay& board, Car& inBay, Car& onLot)> make;
    const char* message;
};

class BusBayRelationBreach : public BusBayRelationBoard, public ::testing::WithParamInterface<Breach> {};

TEST_P(BusBayRelationBreach, IsNamedByTheCheck) {
    BootOneBusInABay();
    checkRelation = false;  // the breach is made on purpose
    GetParam().make(Board(), Bus(0), Bus(1));
    // No frame is stepped between breach and check, so the board has no chance to react to the
    // damage or to add to it.
    const auto problem = BusBayRelation::Check(Board());
    // An assert, because the next line dereferences the result.
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(GetParam().message), std::string::npos) << *problem;
}

// Removes every entry for the car and keeps the others in order; a car that is not listed changes
// nothing, and the car itself is not destroyed.
void Erase(std::vector<Car*>& list, Car* car) { list.erase(std::remove(list.begin(), list.end(), car), list.end()); }
// An index past the row throws through at() instead of reading beyond the end.
PlaceArea& BayOf(Gameplay& board, size_t index) { return *board.ExitArea()->placeAreas.at(index); }

// Each case spoils one fact and leaves the rest alone. In the last one the four passengers of
// colour 1 are all still waiting, since bus 0 has colour 0, so raising the counter from 4 gives
// the 5 in the message. The closing lambda turns each name into a test name, so names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BusBayRelationBreach,
    ::testing::Values(
        Breach{"BayForgetsItsBus", [](Gameplay& board, Car&, Car&) { BayOf(board, 0).ClearPlace(); }, "in a bay that does not hold it"},
        Breach{"BayHoldsAStandingBus", [](Gameplay& board, Car&, Car& lot) { BayOf(board, 1).CarStartComing(&lot); },
               "bay 1 holds bus Bus4 (colour 1"},
        Breach{"LotBusAlsoInABay", [](Gameplay& board, Car&, Car& lot) { board.ExitArea()->placedCars.push_back(&lot); },
               "is on the lot and in a bay"},
        Breach{"BusListedTwice", [](Gameplay& board, Car&, Car& lot) { board.lstCar.push_back(&lot); },
               "is on the lot and on the lot"},
        Breach{"BusInNoPlace", [](Gameplay& board, Car&, Car& lot) { Erase(board.lstCar, &lot); }, "is in no place"},
        Breach{"QueuedToLeaveWhileInABay",
               [](Gameplay& board, Car& bay, Car&) { board.PathHelper()->exitCars.push_back(&bay); },
               "is in a bay and queued to leave"},
        Breach{"CounterMiscounts", [](Gameplay& board, Car&, Car&) { ++board.Board()->stickmanNumber; },
               "the counter shows 5 passengers but 4 are left"}),
    [](const ::testing::TestParamInfo<Breach>& info) { return info.param.name; });

TEST_F(BusBayRelationBoard, ABoardLaidOutAgainOnTheSameSceneStartsWithEveryBayFree) {
    BootOneBusInABay();
    // What the level walk-through does between two levels.
    PoolManager::Instance()->ResetAllPool();
    // Tweens begun on the old layout would otherwise run on into the new one.
    Engine::Tween::KillAll();
    // Reloads the level the board already holds, so both buses are expected on the lot again,
    // although one had left it for a bay.
    Board().LoadLevel(*Board().currentLevel);
    Step();
    EXPECT_EQ(Bay(0).Car(), nullptr);
    EXPECT_TRUE(Row().placedCars.empty());
    EXPECT_EQ(Board().lstCar.size(), 2u);
    // Bay 0 held bus 0 before the reload. Had it kept that bus, bus 1 would be sent to bay 1
    // instead.
    TapBus(1);
    EXPECT_EQ(Bay(0).Car(), &Bus(1)) << "the first bay takes the next bus";
}

}  // namespace
