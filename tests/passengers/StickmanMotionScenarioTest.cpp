// The passengers' figures move on a real board: the line breathes out of step, the head runs to its bus
// swinging its legs and sits with them out in front, an angry passenger stamps and stands again, and a
// figure used over and over by the pool keeps its size and comes back standing.
#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/BusType.h"
#include "board/pool/PoolManager.h"
#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanAnimation.h"
#include "passengers/queue/StickmanFigure.h"
#include "passengers/queue/StickmanMotions.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Node.h"
#include "support/AllocationWindow.h"
#include "support/BoardHarness.h"

namespace {

using namespace StickmanMotions;
namespace Figure = StickmanFigure;

constexpr int Four = static_cast<int>(BusType::FourSeater);
// Past the first level, which starts the tutorial.
constexpr int AnyLevel = 2;

Engine::Node& FigureRoot(const Stickman& s) { return *s.Animation()->node(); }
std::string_view State(const Stickman& s) { return s.Animation()->animator->CurrentStateName(); }

Engine::Node& Part(const Stickman& s, std::string_view path) {
    Engine::Node* part = Engine::FindByPath(FigureRoot(s), path);
    EXPECT_NE(part, nullptr) << path;
    return *part;
}

// Where a limb points (from its joint, it hangs down its -y) in the figure's own frame: +z is forward.
glm::vec3 LimbDirection(const Stickman& s, std::string_view path) {
    const glm::quat toFigure = glm::inverse(FigureRoot(s).Rotation()) * Part(s, path).Rotation();
    return toFigure * glm::vec3(0, -1, 0);
}

float TorsoSway(const Stickman& s) { return Part(s, Figure::TorsoPath).LocalEulerAngles().z; }

class StickmanMotionScenarioTest : public BoardHarness {
protected:
    // A bus of colour 1 in the middle of the lot and a line of `passengers` of its colour, every one
    // of them standing at its spot.
    void BootLine(int passengers) {
        Boot(MakeLevel({BusEntry(Four, 1, 0.0f, 0.0f)}, std::vector<int>(static_cast<size_t>(passengers), 1)), AnyLevel);
        WaitForTheLine();
    }
    void WaitForTheLine() {
        ASSERT_TRUE(StepUntil([this] { return Line().initedComplete; }, 120));
        ASSERT_TRUE(StepUntil([this] { return AllIdle(); }, 600)) << "the line never stands still";
    }
    bool AllIdle() const {
        return std::all_of(Line().stickmans.begin(), Line().stickmans.end(),
                           [](const Stickman* s) { return State(*s) == IdleState; });
    }
};

TEST_F(StickmanMotionScenarioTest, TheWaitingLineBreathesButNotInStep) {
    BootLine(8);
    const Stickman& head = *Line().stickmans.front();
    std::set<int> sways;  // tenths of a degree
    for (const Stickman* s : Line().stickmans) sways.insert(static_cast<int>(TorsoSway(*s) * 10.0f));
    EXPECT_GE(sways.size(), 6u) << "neighbours sway in step";

    float least = TorsoSway(head);
    float most = least;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        least = std::min(least, TorsoSway(head));
        most = std::max(most, TorsoSway(head));
        EXPECT_LT(LimbDirection(head, Figure::LegLeftPath).y, -0.99f) << "an idle passenger stands on its legs";
    }
    EXPECT_GT(most - least, 2.0f) << "the idle sway does not move";
}

TEST_F(StickmanMotionScenarioTest, TheHeadRunsToItsBusSwingingItsLegsThenSitsWithThemOutInFront) {
    BootLine(4);
    Stickman* head = Line().stickmans[0];
    Stickman* next = Line().stickmans[1];
    TapBus(0);
    ASSERT_TRUE(StepUntil([this] { return !Line().movingToCarStickman.empty(); }, 600));
    Step();
    EXPECT_EQ(State(*head), RunState);
    // A tantrum does not hold up the run to the bus.
    head->EmojiAngry();
    Step(2);
    EXPECT_EQ(State(*head), RunState);

    ASSERT_EQ(State(*next), RunState);
    float back = 0.0f;
    float front = 0.0f;
    for (int frame = 0; frame < 20 && next->Animation()->animator->IsInState(RunState); ++frame) {
        const float z = LimbDirection(*next, Figure::LegLeftPath).z;
        back = std::min(back, z);
        front = std::max(front, z);
        Step();
    }
    EXPECT_GT(front, 0.5f) << "the leg swings forward";
    EXPECT_LT(back, -0.5f) << "the leg swings back";

    ASSERT_TRUE(StepUntil([&] { return Bus(0).SeatedStickmanNumber >= 1; }, 600));
    Step(20);
    EXPECT_EQ(State(*head), SitState);
    for (const std::string_view leg : {Figure::LegLeftPath, Figure::LegRightPath})
        EXPECT_GT(LimbDirection(*head, leg).z, 0.95f) << leg << " is not out in front";
}

// While the board plays the line sets the speed every frame; under a booster it sets nothing, and the
// angry passenger must stand again all the same.
TEST_F(StickmanMotionScenarioTest, AnAngryPassengerRaisesItsArmsAndStampsThenIdlesAgain) {
    BootLine(4);
    for (const GameState state : {GameState::Playing, GameState::Booster_Sort}) {
        SCOPED_TRACE(static_cast<int>(state));
        Board().ChangeGameState(state);
        Stickman& angry = *Line().stickmans[1];
        for (int time = 0; time < 2; ++time) {
            angry.EmojiAngry();
            Step();
            EXPECT_EQ(State(angry), AngryState) << "time " << time;
            float highestHand = -1.0f;
            float highestFoot = 0.0f;
            int frames = 0;
            std::size_t allocations = 0;
            for (; frames < 120 && !angry.Animation()->animator->IsInState(IdleState); ++frames) {
                highestHand = std::max(highestHand, LimbDirection(angry, Figure::ArmLeftPath).y);
                highestFoot = std::max(highestFoot, LimbDirection(angry, Figure::LegRightPath).z);
                AllocationWindow window;
                Step();
                allocations += window.Count();
            }
            if (time > 0) {
                EXPECT_EQ(allocations, 0u) << "the angry motion allocates once warm";
            }
            EXPECT_EQ(State(angry), IdleState) << "time " << time;
            EXPECT_GE(frames, 30) << "a few tenths of a second";
            EXPECT_GT(highestHand, 0.5f) << "the arms go up";
            EXPECT_GT(highestFoot, 0.4f) << "the feet stamp";
            // The driver remembers "Angry" until it is next told to move.
            angry.Animation()->UpdateLocomotion(0.0f);
        }
    }
}

// Every node of the figure at its built size, and the whole passenger at `scale`.
void ExpectFullSize(const Stickman& s, float scale, const char* where) {
    std::vector<Engine::Node*> stack{&FigureRoot(s)};
    while (!stack.empty()) {
        Engine::Node* n = stack.back();
        stack.pop_back();
        EXPECT_EQ(n->localScale, glm::vec3(1.0f)) << n->name << " " << where;
        for (const auto& child : n->Children()) stack.push_back(child.get());
    }
    EXPECT_NEAR(s.node()->localScale.y, scale, 1e-4f) << where;
}

TEST_F(StickmanMotionScenarioTest, APooledFigureKeepsItsSizeAndComesBackStandingAfterManyLevels) {
    BootLine(8);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        TapBus(0);
        ASSERT_TRUE(StepUntil([this] { return Bus(0).SeatedStickmanNumber >= 2; }, 900));
        Step(20);
        // Seated passengers shrink to the inverse of the stripped bus's growth, and not past it.
        for (const Stickman* s : Bus(0).stickmans) ExpectFullSize(*s, 1.0f / 1.2f, "seated");
        PoolManager::Instance()->ResetAllPool();
        Board().LoadLevel(*Board().currentLevel);
        WaitForTheLine();
        for (const Stickman* s : Line().stickmans) {
            ExpectFullSize(*s, 1.0f, "in line");
            EXPECT_LT(LimbDirection(*s, Figure::LegLeftPath).y, -0.99f);
        }
    }
}

}  // namespace
