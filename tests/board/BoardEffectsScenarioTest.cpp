// The board's particle effects on a real board: exhaust as a bus sets off and as a full bus leaves its
// bay, the burst of an unlocked bay, the confetti of the win, and effect pools that serve every cycle.
#include <algorithm>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/BusType.h"
#include "board/pool/PoolManager.h"
#include "board/scene/BoardGeometry.h"
#include "passengers/PassengerTestSupport.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"
#include "support/BoardHarness.h"

namespace {

constexpr int Four = static_cast<int>(BusType::FourSeater);
constexpr int AnyLevel = 2;  // past the tutorial's level
// Waits are given in frames, so 10 * Second allows 600 steps and Second / 2 runs 30.
constexpr int Second = 60;   // frames

// The result of GetComponent is dereferenced unchecked, so the node passed in must carry the
// particle system itself.
const Engine::ParticleSystem& SystemOf(const Engine::Node* effect) {
    return *effect->GetComponent<Engine::ParticleSystem>();
}

// An active node alone is not enough: until its first particle is alive, or while a parent is
// switched off, the effect counts as not showing.
bool Showing(const Engine::Node* effect) {
    return effect->ActiveInHierarchy() && !SystemOf(effect).Particles().empty();
}

class BoardEffects : public BoardHarness {
protected:
    // Looks the bus up by address in the row's list of placed cars, so the answer turns false
    // again once the bus is taken off that list to leave.
    bool Parked(const Car& car) const {
        const auto& parked = Row().placedCars;
        return std::find(parked.begin(), parked.end(), &car) != parked.end();
    }
};

TEST_F(BoardEffects, ABusPuffsExhaustAsItSetsOffAndForASecondBehindItAsItLeavesFull) {
    // Four passengers of the bus's own colour fill its four seats, so a single tap carries it
    // through driving, parking, boarding and leaving.
    Boot(MakeLevel({BusEntry(Four, 0, 0, 0)}, {0, 0, 0, 0}), AnyLevel);
    Car& bus = Bus(0);
    const Engine::Node* smoke = bus.smokeFx;
    EXPECT_FALSE(smoke->ActiveSelf()) << "no smoke on a standing bus";
    TapBus(0);
    Step(2);
    EXPECT_TRUE(SystemOf(smoke).IsEmitting()) << "it sets off for its bay";
    // This wait has to come before the one for leaving: "not parked and emitting" is also true on
    // the drive to the bay, so without it the later wait would end too early.
    ASSERT_TRUE(StepUntil([&] { return Parked(bus); }, 10 * Second));
    EXPECT_FALSE(SystemOf(smoke).IsEmitting()) << "parked, it puffs no more";

    // Full, it backs out and drives off: the exhaust starts again and trails behind it.
    ASSERT_TRUE(StepUntil([&] { return !Parked(bus) && SystemOf(smoke).IsEmitting(); }, 10 * Second));
    // The loop gives up after 180 frames, so an exhaust that never stops fails the check below
    // instead of hanging the test.
    int emittingFrames = 0;
    while (SystemOf(smoke).IsEmitting() && emittingFrames < 3 * Second) {
        Step();
        ++emittingFrames;
    }
    EXPECT_NEAR(emittingFrames, Second, 3) << "puffs for the first second of the drive";
    // The dot product with the heading is the distance ahead of the bus: negative means behind,
    // and a puff level with the bus, at 0, would fail.
    const glm::vec3 at = bus.node()->Position(), ahead = bus.node()->Forward();
    // With no live particles the loop would pass without checking anything.
    ASSERT_FALSE(SystemOf(smoke).Particles().empty());
    for (const Engine::Particle& p : SystemOf(smoke).Particles())
        EXPECT_LT(glm::dot(p.position - at, ahead), 0.0f) << "the puffs stay behind the bus";
}

TEST_F(BoardEffects, AnUnlockedBayBurstsOverItselfOnce) {
    RecordingSeams seams;
    Boot(MakeLevel({BusEntry(Four, 0, 0, 0)}, {0, 0, 0, 0}), AnyLevel);
    // Bays count from 0, so this is the fifth; the assert on its type stops the test if the row is
    // laid out differently.
    PlaceArea& bay = Bay(4);
    ASSERT_EQ(bay.Type(), PlaceType::Ads);
    const Engine::Node* burst = bay.unlockAnimator;
    EXPECT_FALSE(Showing(burst)) << "a locked bay shows no burst";
    // The bay is tapped through the camera, at the screen point where its world position appears.
    // The same point serves for the second tap.
    const glm::vec3 screen = Engine::Camera::main()->WorldToScreenPoint(bay.node()->Position());
    TapScreen({screen.x, screen.y});
    ASSERT_FALSE(bay.Islock());
    ASSERT_TRUE(StepUntil([&] { return Showing(burst); }, 3));
    for (const Engine::Particle& p : SystemOf(burst).Particles())
        EXPECT_LT(glm::distance(p.position, bay.node()->Position()), 1.0f) << "it starts over the bay";
    // The burst must be gone before the second tap, or its leftover particles would look like a
    // new burst.
    ASSERT_TRUE(StepUntil([&] { return !burst->ActiveSelf(); }, 2 * Second)) << "and is gone in a moment";
    TapScreen({screen.x, screen.y});
    Step(3);
    EXPECT_FALSE(Showing(burst)) << "tapping an open bay bursts nothing";
}

TEST_F(BoardEffects, ConfettiFliesOverTheLotWhenTheLastPassengerSits) {
    Boot(MakeLevel({BusEntry(Four, 0, 0, 0)}, {0, 0, 0, 0}), AnyLevel);
    const Engine::Node* confetti = Board().winConfetti;
    ASSERT_NE(confetti, nullptr);
    TapBus(0);
    // The counter reaches zero as the last passenger sits. The confetti hangs on that moment and
    // has three frames to appear, while the Won result comes later and is therefore read only at
    // the end.
    ASSERT_TRUE(StepUntil([&] { return Board().Board()->stickmanNumber == 0; }, 20 * Second));
    EXPECT_FALSE(Showing(confetti)) << "nothing before the win";
    ASSERT_TRUE(StepUntil([&] { return Showing(confetti); }, 3));
    // Half a second lets the pieces spread before their positions are held against the lot, with a
    // margin of 4 on either side.
    Step(Second / 2);
    for (const Engine::Particle& p : SystemOf(confetti).Particles()) {
        EXPECT_GT(p.position.x, BoardGeometry::LotMinX - 4);
        EXPECT_LT(p.position.x, BoardGeometry::LotMaxX + 4);
        EXPECT_GT(p.position.y, 0.0f) << "in the air over the lot";
    }
    ASSERT_TRUE(StepUntil([&] { return !confetti->ActiveSelf(); }, 5 * Second)) << "it clears away by itself";
    EXPECT_EQ(Board().result, BoardResult::Won);
}

TEST_F(BoardEffects, TheBumpAndBoardingEffectPoolsServeEveryCycleWithoutGrowing) {
    // Bus 1 stands a metre ahead of bus 0, so every tap on bus 0 bumps it.
    Boot(MakeLevel({BusEntry(Four, 0, 0, -4), BusEntry(Four, 1, 0, -1, 90)}, {1, 1, 1, 1, 0, 0, 0, 0}), AnyLevel);
    PoolManager& pools = *PoolManager::Instance();
    // Sizes are taken before the first effect plays, so an object added by any later bump or
    // boarding shows up as a difference at the end.
    const std::size_t impacts = pools.carImpactPool->pooledList.size();
    const std::size_t sparkles = pools.carCollectFxPool->pooledList.size();
    for (int bump = 0; bump < 12; ++bump) {
        SCOPED_TRACE(bump);
        TapBus(0);
        // Each bump has to finish first, because a tap on a bus that is still backing off starts
        // no new bump.
        ASSERT_TRUE(StepUntil([&] { return Bus(0).State() == CarState::Idle; }, 4 * Second));
    }
    for (int cycle = 0; cycle < 4; ++cycle) {
        SCOPED_TRACE(cycle);
        // Bus 1 goes first because it blocks bus 0, and the line starts with its colour too.
        TapBus(1);
        TapBus(0);
        ASSERT_TRUE(StepUntil([&] { return Board().result == BoardResult::Won; }, 40 * Second));
        pools.ResetAllPool();
        Board().LoadLevel(*Board().currentLevel);
        Step();
    }
    EXPECT_EQ(pools.carImpactPool->pooledList.size(), impacts);
    EXPECT_EQ(pools.carCollectFxPool->pooledList.size(), sparkles);
}

}  // namespace
