// Garages on a real board: the count they show, when they let the next bus out, and the probe by size.
#include <algorithm>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/BusType.h"
#include "board/level/Layers.h"
#include "board/scene/BoardContext.h"
#include "headless/BoardTaps.h"
#include "passengers/garage/Gara.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "support/BoardHarness.h"

namespace {

constexpr int Four = static_cast<int>(BusType::FourSeater);
constexpr int Six = static_cast<int>(BusType::SixSeater);
constexpr int Ten = static_cast<int>(BusType::TenSeater);
// Past the first level, which starts the tutorial.
constexpr int AnyLevel = 2;

// Fixture for a booted board with a garage. The helpers look the garage and the line up afresh on
// every call, so Boot must come first. Tests alternate Tap and WaitForRelease: a bus that sets off
// makes room for the next, and passing the old bus as `previous` keeps it from being taken for the
// new one.
class GarageScenarioTest : public BoardHarness {
protected:
    // Dereferences the lookup directly, so it suits only levels built with a GarageEntry.
    Gara& Garage() const { return *Board().levelParent->GetComponentInChildren<Gara>(); }
    void WaitForLine() { ASSERT_TRUE(StepUntil([this] { return Line().initedComplete; }, 120)); }
    // Steps until no release is running and a released bus other than `previous` stands in front.
    Car* WaitForRelease(const Car* previous = nullptr) {
        Gara& gara = Garage();
        // The release flag is also down before a release begins, so an active bus other than
        // `previous` is needed too. Running out of the 240 steps, about four seconds, gives null,
        // which callers must check.
        const bool released =
            StepUntil([&] { return !gara.isSpawingNewCar && gara.activeCar && gara.activeCar != previous; }, 240);
        return released ? gara.activeCar : nullptr;
    }
    // A failed assertion here leaves only this helper, not the test that called it.
    void Tap(const Car* car) {
        const auto& cars = Board().lstCar;
        ASSERT_NE(std::find(cars.begin(), cars.end(), car), cars.end()) << "only buses on the lot can be tapped";
        TapScreen(*BoardTaps::ScreenPointOf(*car));
    }
};

TEST_F(GarageScenarioTest, ReleasesOneBusEachTimeTheLastOneSetsOffAndCountsWhatIsLeft) {
    // Three buses of four seats meet twelve passengers grouped in release order, so each bus fills
    // in turn and the level can be won.
    Boot(MakeLevel({GarageEntry({Four, Four, Four}, {1, 2, 3}, 0.0f, -4.0f)}, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}),
         AnyLevel);
    Gara& gara = Garage();
    EXPECT_EQ(gara.txtCarNumber, "3");
    ASSERT_NE(gara.insideCar, nullptr);
    // The layer tells the two stages apart: CarNoCollision while the bus waits inside, Bus once it
    // is out.
    EXPECT_EQ(gara.insideCar->node()->layer, Layers::CarNoCollision);

    WaitForLine();
    Car* first = WaitForRelease();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(gara.txtCarNumber, "2") << "the bus inside counts";
    EXPECT_EQ(first->colorIndex, 1);
    EXPECT_EQ(first->node()->layer, Layers::Bus);
    // The garage stands at z -4 and a four-seater stops 2.6 in front of it, at z -1.4.
    EXPECT_NEAR(first->node()->Position().z, -4.0f + 2.6f, 1e-3f);
    EXPECT_EQ(first->startPositon, first->node()->Position()) << "a bump backs off to the release spot";

    // Two seconds without a tap, enough for a second release to show if one were started by time
    // alone.
    Step(120);
    EXPECT_EQ(gara.activeCar, first) << "nothing more comes out while the released bus stands in front";
    EXPECT_EQ(gara.txtCarNumber, "2");

    Tap(first);
    Car* second = WaitForRelease(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->colorIndex, 2);
    EXPECT_EQ(gara.txtCarNumber, "1");

    Tap(second);
    Car* third = WaitForRelease(second);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(gara.txtCarNumber, "0");
    // With the queue used up no bus is prepared inside, so `insideCar` is null from here on.
    EXPECT_EQ(gara.insideCar, nullptr);

    Tap(third);
    EXPECT_TRUE(StepUntil([this] { return Board().result == BoardResult::Won; }, 1200)) << "every passenger seated";
    EXPECT_EQ(gara.txtCarNumber, "0");
}

TEST_F(GarageScenarioTest, TheDoorRollsUpForEachReleaseAndShutsBehindTheBus) {
    Boot(MakeLevel({GarageEntry({Four, Four}, {1, 2}, 0.0f, -4.0f)}, {1, 1, 1, 1, 2, 2, 2, 2}), AnyLevel);
    Gara& gara = Garage();
    // The door is rolled by scaling its node in y: 1 is shut, close to 0 is up.
    const auto doorHeight = [&] { return gara.animator->localScale.y; };
    EXPECT_EQ(doorHeight(), 1.0f);
    WaitForLine();
    ASSERT_TRUE(StepUntil([&] { return gara.isSpawingNewCar; }, 240));
    // `activeCar` is set as soon as a release starts, before the bus has moved, so it can be
    // followed on its way out.
    const Car* released = gara.activeCar;
    // Up before the bus moves (the release waits half a second), and still up while it drives out.
    ASSERT_TRUE(StepUntil([&] { return released->node()->Position().z > -4.0f + 0.05f; }, 120));
    EXPECT_LT(doorHeight(), 0.1f);
    ASSERT_NE(WaitForRelease(), nullptr);
    Step(30);
    EXPECT_EQ(doorHeight(), 1.0f) << "shut again once the bus is out";
    EXPECT_TRUE(gara.animator->ActiveSelf()) << "the door rolls, it does not vanish";
}

TEST_F(GarageScenarioTest, AReleasedBusLiftedAwayCountsAsSettingOff) {
    Boot(MakeLevel({GarageEntry({Four, Four}, {1, 2}, 0.0f, -4.0f)}, {1, 1, 1, 1, 2, 2, 2, 2}), AnyLevel);
    WaitForLine();
    Car* first = WaitForRelease();
    ASSERT_NE(first, nullptr);
    checkRelation = false;  // the lift itself is not built: the lifted bus stands in no place
    // No tap is made: the change of state alone has to trigger the next release.
    first->TrySetState(CarState::MovingToPlacedPoint);  // what the VIP helicopter does as it lifts a bus
    Car* second = WaitForRelease(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->colorIndex, 2);
}

TEST_F(GarageScenarioTest, InTheGarageTutorialLevelTheNextBusShowsThroughUntilTheFirstRelease) {
    constexpr int garageTutorialLevel = 5;  // stored level index 4
    // A bus across the exit holds the first release back until the player drives it off.
    Boot(MakeLevel({GarageEntry({Four, Four}, {1, 2}, 0.0f, -4.0f), BusEntry(Four, 3, 0.0f, -1.4f, 90.0f)},
                   {3, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2}),
         garageTutorialLevel);
    Gara& gara = Garage();
    ASSERT_TRUE(gara.isTutorial);
    EXPECT_TRUE(gara.transparentBody->node()->ActiveSelf());
    EXPECT_FALSE(gara.opaqueBody->node()->ActiveSelf());
    // Four seconds give the fade time to settle at 0.18. The first bus must still be inside at the
    // end, as `insideCar` is read next.
    Step(4 * 60);
    EXPECT_FLOAT_EQ(gara.insideCar->model->localScale.x, 1.0f) << "the bus inside shows through";
    EXPECT_NEAR(gara.transparentBody->color.a, 0.18f, 1e-4f);
    EXPECT_EQ(gara.txtCarNumberNode->localPosition, gara.txtTutorialPosition->localPosition);

    // Index 1 is the bus across the exit. It stands at z -1.4, exactly the spot where a released
    // four-seater would stop.
    TapBus(1);
    ASSERT_NE(WaitForRelease(), nullptr);
    EXPECT_EQ(gara.step, 1);
    Step(40);
    EXPECT_FLOAT_EQ(gara.transparentBody->color.a, 1.0f) << "opaque again after the first release";
    EXPECT_EQ(gara.txtCarNumberNode->localPosition, gara.txtPosition->localPosition);
}

TEST_F(GarageScenarioTest, OutsideTheTutorialLevelQueuedBusesStayHiddenInAnOpaqueGarage) {
    Boot(MakeLevel({GarageEntry({Four, Four}, {1, 2}, 0.0f, -4.0f)}, {1, 1, 1, 1, 2, 2, 2, 2}), AnyLevel);
    Gara& gara = Garage();
    EXPECT_FALSE(gara.isTutorial);
    EXPECT_FALSE(gara.transparentBody->node()->ActiveSelf());
    EXPECT_TRUE(gara.opaqueBody->node()->ActiveSelf());
    // A queued bus is hidden by a model scale of zero; the tutorial level shows it at scale 1.
    EXPECT_EQ(gara.insideCar->model->localScale, glm::vec3(0.0f));
    EXPECT_EQ(gara.render->color, BoardContext::Current().carManager.GetGaraMaterials(1)) << "the colour of the next bus";
}

// A bus across the garage's exit, beyond a 4-seater's spot but within a 10-seater's.
struct ProbeCase {
    // Bus types in release order; the colours stay 2 and 3 in both cases.
    std::vector<int> queue;
    bool releasedAtStart;
};

class GarageProbeTest : public GarageScenarioTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(GarageProbeTest, TheProbeOfTheNextBusSizeDecidesWhetherItComesOut) {
    const ProbeCase& c = GetParam();
    // The blocker stands 4.35 in front of the garage, turned across the exit. Six passengers of
    // its colour lead the line. With the ten-seater first, colour 2 has only four passengers for
    // ten seats, which does not matter because the test ends at the release.
    Boot(MakeLevel({GarageEntry(c.queue, {2, 3}, -3.0f, -4.0f), BusEntry(Six, 5, -3.0f, 0.35f, 90.0f)},
                   {5, 5, 5, 5, 5, 5, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), AnyLevel);
    WaitForLine();
    Step(60);
    Gara& gara = Garage();
    // A set `activeCar` is enough here, even if the bus is still driving out; the count has
    // dropped by then as well.
    EXPECT_EQ(gara.activeCar != nullptr, c.releasedAtStart);
    EXPECT_EQ(gara.txtCarNumber, c.releasedAtStart ? "1" : "2");
    if (c.releasedAtStart) return;

    TapBus(1);  // the blocking bus drives off to a bay; its setting off is the next trigger
    Car* released = WaitForRelease();
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(released->typeIndex, Ten);
    EXPECT_EQ(gara.txtCarNumber, "1");
}

// The case name comes from `releasedAtStart` alone, so another case with the same value would need
// a different naming rule, since test names must be unique.
INSTANTIATE_TEST_SUITE_P(BySize, GarageProbeTest,
                         ::testing::Values(ProbeCase{{Ten, Four}, false}, ProbeCase{{Four, Ten}, true}),
                         [](const auto& info) { return info.param.releasedAtStart ? "FourSeaterFirst" : "TenSeaterFirst"; });

}  // namespace
