// Taps on the real board: a clear bus drives to the first free bay and boards its colour; a blocked bus
// bumps (with its sound and haptic), shakes the bus it hit and backs off to where it stood; taps the
// board must not take.
#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/car/CarImpactAnimation.h"
#include "board/gameplay/Gameplay.h"
#include "board/routing/PathHelper.h"
#include "framework/audio/VibrateController.h"
#include "headless/BoardTaps.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "support/BoardHarness.h"
#include "support/GameSounds.h"

namespace {

constexpr int FourSeater = 0;

class BoardBusTap : public BoardHarness {};

struct RecordingHaptics : Engine::Haptics {
    // Held by reference because the recorder itself is handed over in a unique_ptr, while the test
    // goes on reading its own vector.
    std::vector<Engine::HapticPreset>& played;
    explicit RecordingHaptics(std::vector<Engine::HapticPreset>& played) : played(played) {}
    void Play(Engine::HapticPreset preset) override { played.push_back(preset); }
};

TEST_F(BoardBusTap, ClearBusDrivesToFirstFreeBayAndBoardsOnlyItsColour) {
    // Bus 0 (colour 1) and bus 1 (colour 0); the line wants colour 0 first.
    Boot(MakeLevel({BusEntry(FourSeater, 1, -2, 0), BusEntry(FourSeater, 0, 2, 0)}, {0, 0, 0, 0, 1, 1, 1, 1}));
    // The names follow the order of the line, not of the level: entry 0 has colour 1 and is served
    // second, entry 1 has colour 0 and is served first.
    Car& second = Bus(0);
    TapBus(0);
    EXPECT_EQ(second.State(), CarState::MovingToPlacedPoint);
    EXPECT_EQ(Bay(0).Car(), &second) << "the first free bay is reserved at once";
    // A bus leaves the lot's list as soon as it sets off, not when it arrives, so only the other
    // one remains.
    EXPECT_EQ(Board().lstCar.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return second.IsPlacedInArea; }, 600));
    EXPECT_EQ(second.State(), CarState::WaitingPassenger);
    EXPECT_NEAR(glm::distance(second.node()->Position(), Bay(0).PlacedPosition()), 0.0f, 0.35f);
    // The parked bus gets sixty more frames in which a passenger of the wrong colour could board.
    Step(60);
    EXPECT_EQ(second.placedPersonIndex, 0) << "the head wants colour 0, so nobody boards colour 1";

    Car& first = Bus(1);
    TapBus(1);
    EXPECT_EQ(Bay(1).Car(), &first);
    ASSERT_TRUE(StepUntil([&] { return first.placedPersonIndex == 4; }, 600));
    // Read in the very frame in which the fourth passenger of colour 0 is counted, so a passenger
    // of colour 1 sent early would show here.
    EXPECT_EQ(second.placedPersonIndex, 0) << "colour 1 is sent only after the four of colour 0";
    ASSERT_TRUE(StepUntil([&] { return second.isReadyForExit(); }, 600));
}

TEST_F(BoardBusTap, TwoTapsTakeTheBaysInRowOrderWhileTheFirstStillDrives) {
    Boot(MakeLevel({BusEntry(FourSeater, 0, -2, 0), BusEntry(FourSeater, 1, 2, 0)}, {0, 0, 0, 0, 1, 1, 1, 1}));
    TapBus(0);
    // Bus 0 has not arrived yet; only the reservation made at its tap sends bus 1 on to bay 1.
    TapBus(1);
    EXPECT_EQ(Bus(0).State(), CarState::MovingToPlacedPoint);
    EXPECT_EQ(Bay(0).Car(), &Bus(0));
    EXPECT_EQ(Bay(1).Car(), &Bus(1));
    EXPECT_EQ(Routing().commingCars.size(), 2u);
}

TEST_F(BoardBusTap, BlockedBusBumpsShakesTheOtherAndBacksOffToWhereItStood) {
    // Bus 1 stands a metre ahead of bus 0.
    InstallGameSounds(world);
    std::vector<Engine::HapticPreset> haptics;
    // The recorder sits behind the controller in the world's services, so the presets played
    // through it end up in haptics.
    world.services.Emplace<Corvan::Framework::VibrateController>(std::make_unique<RecordingHaptics>(haptics));
    Boot(MakeLevel({BusEntry(FourSeater, 0, 0, -4), BusEntry(FourSeater, 1, 0, -1)}, {0, 0, 0, 0, 1, 1, 1, 1}));
    Car& blocked = Bus(0);
    const glm::vec3 start = blocked.node()->Position();
    // Makes sure the setup really blocks the bus; otherwise it would drive off to a bay and there
    // would be no bump to look at.
    ASSERT_FALSE(blocked.CanMove());
    TapBus(0);
    EXPECT_EQ(blocked.State(), CarState::MovingForward);
    // The peak is tracked on every frame of the wait, because the bus may already have moved back
    // by the time its state reads MovingBack.
    float furthest = start.z;
    ASSERT_TRUE(StepUntil([&] {
        furthest = std::max(furthest, blocked.node()->Position().z);
        return blocked.State() == CarState::MovingBack;
    }, 120));
    // The bus starts at z = -4, so it has to get beyond -3.5 before it turns back.
    EXPECT_GT(furthest, start.z + 0.5f) << "it lurched forward up to the bus ahead";
    EXPECT_TRUE(Bus(1).impactAnimation->isHited) << "the bus it hit shakes";
    EXPECT_EQ(Bus(1).State(), CarState::Idle);
    // The whole list is compared, here and for the haptics, so a second sound or a repeated buzz
    // fails as well as a missing one.
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"CarCash"}) << "a bump backs off with its sound, a blocked tap has none";
    EXPECT_EQ(haptics, std::vector<Engine::HapticPreset>{Engine::HapticPreset::RigidImpact});
    ASSERT_TRUE(StepUntil([&] { return blocked.State() == CarState::Idle; }, 120));
    // Compared without a tolerance: even a small offset left by each bump would add up over many
    // taps.
    EXPECT_EQ(blocked.node()->Position(), start) << "backs off to exactly where it stood";
    EXPECT_EQ(Bay(0).Car(), nullptr) << "a bump reserves no bay";
    // Sixty frames leave room for a shake of 0.7 s, which is about 42 frames.
    ASSERT_TRUE(StepUntil([&] { return !Bus(1).impactAnimation->isHited; }, 60)) << "the shake ends after 0.7 s";
}

TEST_F(BoardBusTap, BusFacingTheBorderWithNothingAheadDrivesOff) {
    // Facing left, down and right: every border side leads round to the bays.
    Boot(MakeLevel({BusEntry(FourSeater, 0, 0, 0, -90), BusEntry(FourSeater, 1, 3, -5, 180), BusEntry(FourSeater, 2, 4, 2, 90)},
                   {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}));
    // Bays are reserved in tap order, so entry 0 belongs in bay 0 and so on, whichever bus arrives
    // first. That is why the loop below can use one index for both.
    for (int entry = 0; entry < 3; ++entry) TapBus(entry);
    ASSERT_TRUE(StepUntil([&] { return Bus(0).IsPlacedInArea && Bus(1).IsPlacedInArea && Bus(2).IsPlacedInArea; }, 900));
    for (int entry = 0; entry < 3; ++entry)
        EXPECT_NEAR(glm::distance(Bus(entry).node()->Position(), Bay(entry).PlacedPosition()), 0.0f, 0.35f) << entry;
}

TEST_F(BoardBusTap, TapsOutsidePlayingOverTheInterfaceOrDraggedOntoABusDoNothing) {
    Boot(MakeLevel({BusEntry(FourSeater, 0, 0, 0)}, {0, 0, 0, 0}));
    Car& bus = Bus(0);

    // Each obstacle is lifted again before the next is tried, so every refused tap has a single
    // cause.
    Board().ChangeGameState(GameState::Booster_Sort);
    TapBus(0);
    EXPECT_EQ(bus.State(), CarState::Idle) << "input is read only while Playing";
    Board().ChangeGameState(GameState::Playing);

    // Reports every point as covered by the interface. It is cleared after the tap, or it would
    // swallow the ones that follow.
    world.input.pointerOverUI = [](glm::vec2) { return true; };
    TapBus(0);
    EXPECT_EQ(bus.State(), CarState::Idle) << "a touch over a HUD element does not select the bus behind it";
    world.input.pointerOverUI = nullptr;

    TapScreen({5.0f, 5.0f});  // misses every bus
    EXPECT_EQ(bus.State(), CarState::Idle);

    // Dereferenced without a check, so the bus must have a point on screen.
    const glm::vec2 onBus = *BoardTaps::ScreenPointOf(bus);
    // Down, Move and Up each get a frame of their own, so the board sees the touch begin on empty
    // ground. The release is on the bus, so picking by the release point would be caught.
    world.input.Inject({Engine::PointerEvent::Phase::Down, {5.0f, 5.0f}});
    Step();
    world.input.Inject({Engine::PointerEvent::Phase::Move, onBus});
    Step();
    world.input.Inject({Engine::PointerEvent::Phase::Up, onBus});
    Step();
    EXPECT_EQ(bus.State(), CarState::Idle) << "a touch that moves onto a bus after it began does not select it";

    // Shows that the bus could be tapped all along, so the refusals above were not due to a bus
    // that cannot move.
    TapBus(0);
    EXPECT_EQ(bus.State(), CarState::MovingToPlacedPoint) << "an ordinary tap still works";
}

TEST_F(BoardBusTap, TapOnABusThatIsBackingOffOnlyPulsesIt) {
    InstallGameSounds(world);
    std::vector<Engine::HapticPreset> haptics;
    world.services.Emplace<Corvan::Framework::VibrateController>(std::make_unique<RecordingHaptics>(haptics));
    Boot(MakeLevel({BusEntry(FourSeater, 0, 0, -4), BusEntry(FourSeater, 1, 0, -1)}, {0, 0, 0, 0, 1, 1, 1, 1}));
    Car& blocked = Bus(0);
    TapBus(0);
    // The second tap must fall while the bus is reversing; once it is Idle again, a tap would
    // simply start another bump.
    ASSERT_TRUE(StepUntil([&] { return blocked.State() == CarState::MovingBack; }, 120));
    TapBus(0);
    // A tap that restarted the bump would show MovingForward here, and one that sent the bus off
    // would have reserved bay 0.
    EXPECT_EQ(blocked.State(), CarState::MovingBack);
    EXPECT_EQ(Bay(0).Car(), nullptr);
}

}  // namespace
