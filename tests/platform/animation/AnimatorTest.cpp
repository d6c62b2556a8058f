// The state machine as the board drives it: triggers that are used up, bools and floats that hold,
// exit times, jumps by name, and its clock.
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace {

using namespace Engine;

// Builds small state machines, steps them frame by frame and checks which state they rest in and
// how far through it they are. Most tests share the passenger machine; the door and the hat set up
// their own. Parameters are set first and transitions are taken in the next Step, so a check on
// the state needs a Step between. Play is the exception and switches at once. The fixture's world
// supplies the clock, and its time scale decides whether game time moves.
class AnimatorTest : public AnimationFixture {
protected:
    // A passenger: Idle, Locomotion (Speed picks walk or run), Sit, Angry0; any state follows its trigger.
    Animator* Passenger() {
        Node* n = Node::Create("Stickman");
        auto* a = n->AddComponent<Animator>();
        // These states name no clip, so the length given here, one second, sets their pace. Idle
        // is added first and is the state a new machine is in before any Step.
        for (const char* s : {"Idle", "Walk", "Run", "Sit", "Angry0"}) a->AddState({s, "", 1, true, 1});
        a->AddParameter("Speed", AnimatorParameterType::Float);
        for (const char* t : {"Locomotion", "Sit", "Angry0"}) a->AddParameter(t, AnimatorParameterType::Trigger);
        // A transition fires only when all its conditions hold. Idle and Walk both wait for the
        // Locomotion trigger, and Speed on either side of 0.1 decides which of them takes it.
        a->AddTransitionFromAny("Idle")->conditions = {{"Locomotion", ConditionMode::If}, {"Speed", ConditionMode::Less, 0.1f}};
        a->AddTransitionFromAny("Walk")->conditions = {{"Locomotion", ConditionMode::If}, {"Speed", ConditionMode::Greater, 0.1f}};
        a->AddTransitionFromAny("Sit")->conditions = {{"Sit", ConditionMode::If}};
        a->AddTransitionFromAny("Angry0")->conditions = {{"Angry0", ConditionMode::If}};
        // Run is reached by way of Walk. With Speed 1 the trigger leads to Walk, since 1 > 0.1,
        // and from there 1 > 0.9 leads on to Run, which is why the tests allow several frames.
        a->AddTransition("Walk", "Run")->conditions = {{"Speed", ConditionMode::Greater, 0.9f}};
        a->AddTransition("Run", "Walk")->conditions = {{"Speed", ConditionMode::Less, 0.9f}};
        a->AddTransition("Walk", "Idle")->conditions = {{"Speed", ConditionMode::Less, 0.1f}};
        return a;
    }
};

TEST_F(AnimatorTest, TriggersAreUsedUpByTheTransitionTheyFire) {
    Animator* a = Passenger();
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    a->SetTrigger("Sit");
    Step();
    EXPECT_EQ(a->CurrentStateName(), "Sit");
    Step(30);
    EXPECT_EQ(a->CurrentStateName(), "Sit");
    // Thirty more frames at 60 a second are half of the one-second state. Had the trigger stayed
    // set, the any-state transition would keep re-entering Sit and the time would stay near 0.
    EXPECT_NEAR(a->NormalizedTime(), 0.5f, 0.02f) << "the trigger was used up: the state was not re-entered";

    a->SetTrigger("Angry0");
    a->ResetTrigger("Angry0");
    Step();
    EXPECT_EQ(a->CurrentStateName(), "Sit") << "a reset trigger fires nothing";

    a->SetTrigger("Sit");  // into the state playing: a trigger restarts it
    Step();
    EXPECT_EQ(a->CurrentStateName(), "Sit");
    // Without the restart the time would be a little over 0.5 by now; 0.05 is three frames of a
    // one-second state.
    EXPECT_LT(a->NormalizedTime(), 0.05f);
}

TEST_F(AnimatorTest, FloatsAndTriggersTogetherPickTheLocomotion) {
    struct Case {
        float speed;
        const char* state;  // after the trigger and the frames that follow
    };
    for (const Case c : {Case{0, "Idle"}, Case{0.8f, "Walk"}, Case{1, "Run"}}) {
        Animator* a = Passenger();
        // Leaving Idle first makes the Speed 0 case mean something: the machine has to come back
        // to Idle through the trigger and cannot pass by never having moved.
        a->SetTrigger("Angry0");
        Step();
        a->SetFloat("Speed", c.speed);
        a->SetTrigger("Locomotion");
        Step(3);
        EXPECT_EQ(a->CurrentStateName(), c.state) << "Speed " << c.speed;
        EXPECT_FLOAT_EQ(a->GetFloat("Speed"), c.speed);
    }
    Animator* a = Passenger();
    a->SetFloat("Speed", 1);
    a->SetTrigger("Locomotion");
    Step(3);
    // 0.8 lies below the 0.9 that Run needs and above the 0.1 under which Walk falls back to Idle,
    // so the machine settles in Walk.
    a->SetFloat("Speed", 0.8f);  // a float holds: it keeps steering without a trigger
    Step();
    EXPECT_EQ(a->CurrentStateName(), "Walk");
}

TEST_F(AnimatorTest, ABoolHeldOpenKeepsTheDoorOpenWithoutReEntering) {
    auto* door = Node::Create("Door")->AddComponent<Animator>();
    door->AddState({"Closed", "", 1, true, 1});
    door->AddState({"Open", "", 0.5f, false, 1});
    door->AddParameter("open", AnimatorParameterType::Bool);
    door->AddTransitionFromAny("Open")->conditions = {{"open", ConditionMode::If}};
    door->AddTransition("Open", "Closed")->conditions = {{"open", ConditionMode::IfNot}};
    door->SetBool("open", true);
    // One second is twice the length of Open. If the held bool re-entered the state on each frame,
    // the time would stay near 0 and not reach 1.
    Step(60);
    EXPECT_EQ(door->CurrentStateName(), "Open");
    EXPECT_FLOAT_EQ(door->NormalizedTime(), 1) << "a state that does not loop rests at its end";
    EXPECT_TRUE(door->GetBool("open"));
    door->SetBool("open", false);
    Step();
    EXPECT_EQ(door->CurrentStateName(), "Closed");
}

TEST_F(AnimatorTest, ExitTimesWaitForTheClipAndThePlayerPlaysEachStatesClip) {
    Node* hat = Node::Create("Hat");
    auto* player = hat->AddComponent<ClipPlayer>();
    player->AddClip({"open", false, 0.5f, {}, {}});
    player->AddClip({"spin", true, 0.25f, {}, {}});
    auto* a = hat->AddComponent<Animator>();
    a->AddState({"Hidden", "", 1, true, 1});
    a->AddState({"Active", "open", 9, true, 1});  // the clip's length and looping win over the state's
    a->AddState({"Loop", "spin", 1, true, 1});
    a->AddParameter("Active", AnimatorParameterType::Trigger);
    a->AddTransition("Hidden", "Active")->conditions = {{"Active", ConditionMode::If}};
    AnimatorTransition* after = a->AddTransition("Active", "Loop");
    // This transition has no conditions and waits for the exit time alone. An exit time of 1 is
    // one full pass of the state, here the 0.5 s of the clip "open".
    after->hasExitTime = true;
    after->exitTime = 1;

    a->SetTrigger("Active");
    Step();
    EXPECT_EQ(player->Current()->name, "open");
    Step(Frames(0.25f));
    EXPECT_EQ(a->CurrentStateName(), "Active");
    // A quarter second of the 0.5 s clip gives 0.5; measured against the state's own 9 s it would
    // be about 0.03.
    EXPECT_NEAR(a->NormalizedTime(), 0.5f, 0.05f);
    Step(Frames(0.3f));
    EXPECT_EQ(a->CurrentStateName(), "Loop");
    EXPECT_EQ(player->Current()->name, "spin");

    a->Play("Hidden");
    EXPECT_EQ(a->CurrentStateName(), "Hidden");
    EXPECT_EQ(a->NormalizedTime(), 0);
}

TEST_F(AnimatorTest, BadNamesAreReportedAndChangeNothing) {
    Animator* a = Passenger();
    // The capture has to exist before the bad calls, since it is what the messages are looked up
    // in below.
    const Log::Capture log;
    a->Play("Fly");
    a->SetTrigger("Jump");
    a->SetBool("Speed", true);  // a float, not a bool
    // An unknown state gives a null transition, so a caller unsure of its names must check the
    // result before setting conditions on it.
    EXPECT_EQ(a->AddTransition("Idle", "Fly"), nullptr);
    Step();
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0);
    EXPECT_TRUE(log.Contains("no state \"Fly\""));
    EXPECT_TRUE(log.Contains("no trigger \"Jump\""));
    EXPECT_TRUE(log.Contains("\"Speed\" is a float, not a bool"));

    // A machine without states can still be stepped and reports an empty name.
    auto* empty = Node::Create("Bare")->AddComponent<Animator>();
    Step();
    EXPECT_EQ(empty->CurrentStateName(), "");
}

TEST_F(AnimatorTest, GameTimeStopsWithThePauseAndRealTimeGoesOn) {
    Animator* game = Passenger();
    Animator* popup = Passenger();
    popup->useRealTime = true;
    // Both machines are alike but for useRealTime. With the scale at 0, thirty frames add nothing
    // to the game's clock and half a second to the popup's.
    world.time.timeScale = 0;
    Step(30);
    EXPECT_EQ(game->NormalizedTime(), 0);
    EXPECT_NEAR(popup->NormalizedTime(), 0.5f, 0.02f);
}

}  // namespace
