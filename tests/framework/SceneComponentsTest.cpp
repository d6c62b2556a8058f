// Framework components on scene nodes: the scale spring, the spinner, the countdown and the node walks.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "framework/motion/Rotate.h"
#include "framework/motion/ScaleSpring.h"
#include "framework/utils/GameUtils.h"
#include "framework/utils/Helper.h"
#include "framework/utils/TimeCoolDownBase.h"
#include "platform/core/World.h"

namespace {

using namespace Corvan::Framework;

// Runs components on nodes of a world that the fixture builds afresh for each test, with time
// advancing in fixed frames of 1/60 s through Step or StepSeconds. The spring and spinner tests
// read the node's transform after a number of frames. The countdown fixture adds a subclass that
// writes its start, stop and number notifications into one list, so their order is checked along
// with their values, while a counter records completions. The node walks need no time at all.
class SceneTest : public ::testing::Test {
protected:
    static constexpr float delta = 1.0f / 60.0f;
    void StepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.9 s is 54 frames. Plain truncation could lose
        // a frame when the division lands just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds / delta + 0.5f); ++i) world.Step(delta);
    }
    Engine::World world;
};

TEST_F(SceneTest, ScaleSpringPopsAboveTheOriginalScaleOneFrameLateAndSettles) {
    Engine::Node* bus = Engine::Node::Create("bus");
    // Set before the component is added, so that 2 becomes the original scale which the spring
    // position multiplies.
    bus->localScale = glm::vec3(2.0f);
    auto* pop = bus->AddComponent<ScaleSpring>();
    world.Step(delta);
    EXPECT_EQ(bus->localScale, glm::vec3(2.0f));

    pop->Pulse(2.0f);
    world.Step(delta);
    EXPECT_EQ(bus->localScale, glm::vec3(2.0f)) << "the kick shows from the next frame";
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        world.Step(delta);
        highest = std::max(highest, bus->localScale.x);
    }
    // 2.4 is 1.2 times the original scale, reached within half a second.
    EXPECT_GT(highest, 2.4f);
    StepSeconds(6.0f);
    EXPECT_NEAR(bus->localScale.x, 2.0f, 1e-3);
    EXPECT_EQ(pop->originScale, glm::vec3(2.0f));
}

TEST_F(SceneTest, ScaleSpringTakesEditedSettingsIntoTheLiveSpring) {
    auto* stiff = Engine::Node::Create("stiff")->AddComponent<ScaleSpring>();
    auto* soft = Engine::Node::Create("soft")->AddComponent<ScaleSpring>();
    stiff->damping = 1.0f;
    stiff->frequency = 20.0f;
    // OnValidate carries the edited fields into the running spring. Critically damped at 20, it is
    // within 1e-4 of rest after one second, while the default spring is still visibly moving.
    stiff->OnValidate();
    stiff->Pulse(2.0f);
    soft->Pulse(2.0f);
    StepSeconds(1.0f);
    EXPECT_NEAR(stiff->spring.Pos(), 1.0f, 1e-4);
    EXPECT_GT(std::abs(soft->spring.Pos() - 1.0f), 1e-3);
}

TEST_F(SceneTest, ScaleSpringRefusesANaNSettingOrKickAndPopsAsBefore) {
    Engine::Node* bus = Engine::Node::Create("bus");
    bus->localScale = glm::vec3(2.0f);
    auto* pop = bus->AddComponent<ScaleSpring>();
    pop->frequency = std::numeric_limits<float>::quiet_NaN();
    // Both NaNs must be stopped before they reach the spring's state, because a NaN position or
    // velocity would carry into each later frame.
    pop->OnValidate();
    pop->Pulse(std::numeric_limits<float>::quiet_NaN());
    StepSeconds(0.5f);
    EXPECT_EQ(bus->localScale, glm::vec3(2.0f));

    pop->Pulse(2.0f);
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        world.Step(delta);
        highest = std::max(highest, bus->localScale.x);
    }
    EXPECT_GT(highest, 2.4f) << "still the default spring";
}

TEST_F(SceneTest, RotateSpinsAHundredDegreesPerSecondAboutTheVerticalAxis) {
    Engine::Node* coin = Engine::Node::Create("coin");
    coin->SetEulerAngles({20.0f, 30.0f, 0.0f});
    coin->AddComponent<Rotate>();
    StepSeconds(1.0f);
    // With no roll, glm applies pitch first and yaw after it, so a turn about the vertical simply
    // adds to yaw: 30 + 100 = 130.
    const glm::quat expected = glm::quat(glm::radians(glm::vec3(20.0f, 130.0f, 0.0f)));
    const glm::quat got = coin->Rotation();
    // Quaternions q and -q are the same rotation, hence the absolute value; Euler angles could
    // differ for equal orientations.
    EXPECT_NEAR(std::abs(glm::dot(expected, got)), 1.0f, 1e-4)
        << "euler " << coin->EulerAngles().x << " " << coin->EulerAngles().y << " " << coin->EulerAngles().z;
}

// Records what a countdown screen would be told.
class RecordingCountdown : public TimeCoolDownBase {
public:
    std::vector<std::string> calls;

protected:
    void StartTime() override { calls.push_back("start"); }
    void StopTime() override { calls.push_back("stop"); }
    void UpdateUI_Time(int seconds) override { calls.push_back(std::to_string(seconds)); }
};

class CountdownTest : public SceneTest {
protected:
    // Members initialise in declaration order after the base, so the world exists before the
    // screen, and the screen before its timer.
    Engine::Node* screen = Engine::Node::Create("timer");
    RecordingCountdown* timer = screen->AddComponent<RecordingCountdown>();
    int completions = 0;
    std::function<void()> complete = [this] { ++completions; };
    using Calls = std::vector<std::string>;
};

TEST_F(CountdownTest, RunFromZeroShowsZeroThenMinusOneAndCompletesAfterOneSecond) {
    timer->Run(0, complete);
    // Run reports the number before the start, and both arrive before any step.
    EXPECT_EQ(timer->calls, (Calls {"0", "start"}));
    StepSeconds(0.9f);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.2f);
    // The count is lowered first and tested afterwards, so a run from 0 waits one second and ends
    // at -1, while a run from 3 ends at 0 after three seconds.
    EXPECT_EQ(timer->calls, (Calls {"0", "start", "-1", "stop"}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timer->GetCurrentTime(), -1);
    StepSeconds(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(CountdownTest, NegativeRunCompletesAtOnceWithoutShowingAnything) {
    timer->Run(-1, complete);
    // A negative count ends inside Run itself: no number and no start, just the stop and the
    // completion.
    EXPECT_EQ(timer->calls, (Calls {"stop"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(CountdownTest, CountsDownOncePerGameSecond) {
    timer->Run(3, complete);
    // The extra 0.05 s keeps the check clear of the frame on which the second tick falls.
    StepSeconds(2.05f);
    EXPECT_EQ(timer->calls, (Calls {"3", "start", "2", "1"}));
    StepSeconds(1.0f);
    EXPECT_EQ(timer->calls, (Calls {"3", "start", "2", "1", "0", "stop"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(CountdownTest, ANewRunReplacesTheRunningCountdown) {
    int first = 0;
    timer->Run(5, [&] { ++first; });
    StepSeconds(1.5f);
    // The new run times its second from here, not from the old run's ticks, and the first
    // completion is dropped uncalled.
    timer->Run(1, complete);
    StepSeconds(1.1f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(completions, 1);
    StepSeconds(5.0f);
    EXPECT_EQ(timer->GetCurrentTime(), 0);
}

TEST_F(CountdownTest, CancelForgetsTheCompletionButTheCountGoesOn) {
    timer->Run(2, complete);
    // Only the callback is dropped; the count still reaches zero and reports its stop.
    timer->Cancel();
    StepSeconds(2.1f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(timer->calls.back(), "stop");
}

TEST_F(CountdownTest, DisablingStopsTheCountdownForGood) {
    timer->Run(3, complete);
    StepSeconds(1.1f);
    timer->SetEnabled(false);
    // Enabling again does not resume the run: the number stays at 2, where the one elapsed second
    // left it.
    timer->SetEnabled(true);
    StepSeconds(5.0f);
    EXPECT_EQ(timer->GetCurrentTime(), 2);
    EXPECT_EQ(completions, 0);
}

TEST_F(CountdownTest, ACompletionMayStartTheNextRun) {
    timer->Run(1, [&] {
        ++completions;
        // The first run must be finished with its own state before it calls this, or its clean-up
        // would wipe out the second run.
        timer->Run(1, complete);
    });
    StepSeconds(2.1f);
    EXPECT_EQ(completions, 2);
}

TEST_F(CountdownTest, InactiveNodeShowsTheStartButDoesNotCount) {
    screen->SetActive(false);
    timer->Run(2, complete);
    // Activation does not pick up a run requested while the node was inactive.
    screen->SetActive(true);
    StepSeconds(3.0f);
    EXPECT_EQ(timer->calls, (Calls {"2", "start"}));
    EXPECT_EQ(completions, 0);
}

TEST_F(SceneTest, NodeWalksVisitDescendantsInPreOrder) {
    Engine::Node* root = Engine::Node::Create("root");
    Engine::Node* a = Engine::Node::Create("a", root);
    Engine::Node* a1 = Engine::Node::Create("a1", a);
    Engine::Node* a2 = Engine::Node::Create("a2", a);
    Engine::Node* b = Engine::Node::Create("b", root);
    Engine::Node* b1 = Engine::Node::Create("b1", b);
    // The starting node is left out, and each child's subtree is listed before the next sibling; a
    // leaf or null gives an empty list.
    EXPECT_EQ(Helper::GetAllTransforms(root), (std::vector<Engine::Node*> {a, a1, a2, b, b1}));
    EXPECT_TRUE(Helper::GetAllTransforms(b1).empty());
    EXPECT_TRUE(Helper::GetAllTransforms(nullptr).empty());

    // Unlike the walk above, this includes the node it is given. Parent and sibling keep layer 0,
    // and null is ignored.
    GameUtils::SetLayer(a, 9);
    EXPECT_EQ(root->layer, 0);
    EXPECT_EQ(b->layer, 0);
    for (auto* n : {a, a1, a2}) EXPECT_EQ(n->layer, 9);
    GameUtils::SetLayer(nullptr, 3);
}

}  // namespace
