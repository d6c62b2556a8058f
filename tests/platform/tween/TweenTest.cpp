// Single tweens in a running world: end states, delay, loops, time modes, callbacks, control and
// kill-by-target, stale handles, destroyed nodes and coroutines that wait for a tween.
#include <cmath>
#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Log.h"
#include "platform/tween/TweenFixture.h"

using namespace Engine;

namespace {

using Tweens = TweenFixture;

// Compares axis by axis, so a failure shows which one is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One kind of node tween: start launches it on a fresh node, and check looks at the node once its
// time is up.
struct EndState {
    const char* name;
    std::function<TweenHandle(Node*)> start;
    std::function<void(Node*)> check;
};

TEST_F(Tweens, NodeTweensEndExactlyOnTheirTargets) {
    // World tweens are checked through Position and local ones through localPosition. The parent's
    // offset keeps the two apart, so a tween working in the wrong space fails.
    const EndState cases[] = {
        {"Move", [](Node* n) { return Tween::Move(n, {6, -2, 1}, 0.5f); },
         [](Node* n) { ExpectNear(n->Position(), {6, -2, 1}); }},
        {"LocalMove", [](Node* n) { return Tween::LocalMove(n, {1, 2, 3}, 0.5f); },
         [](Node* n) { ExpectNear(n->localPosition, {1, 2, 3}); }},
        {"MoveX keeps y and z", [](Node* n) { return Tween::MoveX(n, 9, 0.5f); },
         [](Node* n) { ExpectNear(n->Position(), {9, 5, 0}); }},
        {"LocalMoveZ", [](Node* n) { return Tween::LocalMoveZ(n, -4, 0.5f); },
         [](Node* n) { ExpectNear(n->localPosition, {0, 0, -4}); }},
        {"Scale", [](Node* n) { return Tween::Scale(n, glm::vec3(2, 3, 4), 0.5f); },
         [](Node* n) { ExpectNear(n->localScale, {2, 3, 4}); }},
        {"Scale uniform", [](Node* n) { return Tween::Scale(n, 0.0f, 0.5f); },
         [](Node* n) { ExpectNear(n->localScale, {0, 0, 0}); }},
        {"Rotate Euler", [](Node* n) { return Tween::Rotate(n, glm::vec3(0, 90, 0), 0.5f); },
         [](Node* n) { ExpectNear(n->EulerAngles(), {0, 90, 0}, 1e-3f); }},
        {"LocalRotate quaternion",
         [](Node* n) { return Tween::LocalRotate(n, glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)), 0.5f); },
         [](Node* n) { ExpectNear(n->LocalEulerAngles(), {0, 0, 30}, 1e-3f); }},
        {"Jump", [](Node* n) { return Tween::Jump(n, {4, 0, 0}, 3, 2, 0.5f); },
         [](Node* n) { ExpectNear(n->Position(), {4, 0, 0}); }},
    };
    for (const EndState& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::Create("parent");
        // The offset of 10 is what makes world and local positions differ for the child.
        parent->localPosition = {10, 0, 0};
        Node* node = Node::Create("node", parent);
        // Gives y a value of its own in world space; at 0, a tween that reset y would go
        // unnoticed.
        if (std::string(c.name).starts_with("MoveX")) node->SetPosition({0, 5, 0});
        if (std::string(c.name) == "Jump") node->SetPosition({0, 0, 0});
        const TweenHandle h = c.start(node);
        EXPECT_TRUE(h.IsActive());
        // Exactly the duration, 30 frames, so the end value has to be reached in that very frame
        // and not one later.
        Step(Frames(0.5f));
        c.check(node);
        EXPECT_FALSE(h.IsActive()) << "a completed tween is killed";
        Destroy(parent);
        // A destroyed node goes at the end of a frame, so one more is stepped before the next
        // case.
        Step();
    }
}

TEST_F(Tweens, MovesFollowTheirEaseOverTime) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Tween::Move(a, {8, 0, 0}, 1).SetEase(Ease::Linear);
    Tween::Move(b, {8, 0, 0}, 1);  // default ease: out-quad
    // Half way, linear gives 4 of 8; out-quad gives 1 - 0.5² = 0.75, which is 6.
    Step(Frames(0.5f));
    EXPECT_NEAR(a->Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(b->Position().x, 6.0f, 1e-3f);
}

TEST_F(Tweens, RotationTakesTheShortWayUnlessAskedOtherwise) {
    Node* shortWay = Node::Create("short");
    Node* longWay = Node::Create("long");
    // Both start at 350 and aim for 10, so only the rotate mode can make them differ.
    shortWay->SetEulerAngles({0, 350, 0});
    longWay->SetEulerAngles({0, 350, 0});
    Tween::Rotate(shortWay, glm::vec3(0, 10, 0), 1).SetEase(Ease::Linear);
    Tween::Rotate(longWay, glm::vec3(0, 10, 0), 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(Frames(0.5f));
    ExpectNear(shortWay->Forward(), {0, 0, 1}, 1e-3f);  // 350 → 370, half way is 360
    ExpectNear(longWay->Forward(), {0, 0, -1}, 1e-3f);  // 350 → 10 backwards, half way is 180
}

TEST_F(Tweens, JumpArcsToItsHeightOncePerJump) {
    Node* one = Node::Create("one");
    Node* two = Node::Create("two");
    // The arguments after the target are the height, the number of jumps and the duration. This
    // one also ends 2 higher, to show that the arc is added on top of the straight path.
    Tween::Jump(one, {4, 2, 0}, 3, 1, 1).SetEase(Ease::Linear);
    Tween::Jump(two, {4, 0, 0}, 3, 2, 1).SetEase(Ease::Linear);
    // With two jumps, a quarter of the time is the middle of the first arc.
    Step(Frames(0.25f));
    EXPECT_NEAR(two->Position().y, 3.0f, 1e-3f) << "top of the first of two arcs";
    Step(Frames(0.25f));
    // The straight path has climbed half of its 2 and the single arc is at its top, hence 1 + 3.
    // The node with two jumps is back on the ground between its arcs.
    ExpectNear(one->Position(), {2, 1 + 3, 0}, 1e-3f);
    ExpectNear(two->Position(), {2, 0, 0}, 1e-3f);
}

TEST_F(Tweens, DelayWaitsThenTakesTheStartValueOfThatMoment) {
    Node* node = Node::Create("node");
    int starts = 0;
    Tween::Move(node, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(Frames(0.25f));
    EXPECT_EQ(node->Position().x, 0.0f);
    node->SetPosition({5, 0, 0});  // moved by someone else during the delay
    // 29 frames so far, one short of the 0.5 s delay. The next step completes it, and OnStart has
    // to fire in that frame.
    Step(Frames(0.25f) - 1);
    EXPECT_EQ(starts, 0);
    Step(1);
    EXPECT_EQ(starts, 1);
    // Half of the 0.5 s move after the delay: 5 + (10 - 5) / 2 = 7.5. A start value read at
    // creation would give 5.
    Step(Frames(0.25f));
    EXPECT_NEAR(node->Position().x, 7.5f, 1e-3f) << "from 5, where the node was when the delay ended";
}

TEST_F(Tweens, RestartLoopsReplayAndYoyoLoopsPlayBack) {
    // -1 lies outside the 0 to 1 range, so a setter that is not called cannot pass for a result.
    float restart = -1;
    float yoyo = -1;
    int steps = 0;
    int completes = 0;
    Tween::Value(0.0f, 1.0f, 1, [&](float v) { restart = v; })
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    Tween::Value(0.0f, 1.0f, 1, [&](float v) { yoyo = v; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // Both are 0.25 into their second loop: the restart loop counts up from 0 again, the yoyo down
    // from 1.
    Step(Frames(1.25f));
    EXPECT_NEAR(restart, 0.25f, 1e-3f);
    EXPECT_NEAR(yoyo, 0.75f, 1e-3f);
    EXPECT_EQ(steps, 1);
    Step(Frames(0.75f));
    EXPECT_NEAR(yoyo, 0.0f, 1e-6f) << "two yoyo loops end where they began";
    Step(Frames(1.0f));
    EXPECT_EQ(restart, 1.0f);
    // The last loop counts as a step as well as completing the tween, so three loops give three
    // steps but one completion.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(Tweens, EndlessLoopsKeepRunningUntilKilled) {
    Node* node = Node::Create("node");
    const TweenHandle h = Tween::Scale(node, 2.0f, 0.1f).SetLoops(-1, LoopType::Yoyo);
    // A hundred passes of 0.1 s.
    Step(Frames(10));
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_TRUE(std::isinf(h.Duration()));
    h.Complete();
    EXPECT_TRUE(h.IsActive()) << "endless loops cannot complete";
    // Asking for completion cannot take an endless tween to an end, but the kill itself still has
    // to happen.
    h.Kill(true);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(Tweens, GameTimeFreezesAtTimeScaleZeroWhileRealTimeGoesOn) {
    float game = 0;
    float real = 0;
    bool gameCall = false;
    bool realCall = false;
    Tween::Value(0.0f, 1.0f, 1, [&](float v) { game = v; }).SetEase(Ease::Linear);
    // SetUpdate(true) puts the tween on real time, as the last argument of DelayedCall does for
    // the call below.
    Tween::Value(0.0f, 1.0f, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Tween::DelayedCall(0.5f, [&] { gameCall = true; });
    Tween::DelayedCall(0.5f, [&] { realCall = true; }, true);
    Step(Frames(0.25f));
    Time::SetTimeScale(0);
    // At scale 0 only real time advances: the real tween gets to 0.25 + 0.5 = 0.75 and its delayed
    // call is past due, while the game ones stay at 0.25.
    Step(Frames(0.5f));
    EXPECT_NEAR(game, 0.25f, 1e-3f);
    EXPECT_NEAR(real, 0.75f, 1e-3f);
    EXPECT_FALSE(gameCall);
    EXPECT_TRUE(realCall);
    Time::SetTimeScale(1);
    // Game time reaches 0.5 in total, so the tween goes on from where it froze and the delayed
    // call fires now.
    Step(Frames(0.25f));
    EXPECT_NEAR(game, 0.5f, 1e-3f);
    EXPECT_TRUE(gameCall);
}

TEST_F(Tweens, CallbacksRunInLifecycleOrder) {
    Tween::Interval(0.05f)
        .OnStart([&] { journal.push_back("start"); })
        .OnUpdate([&] { journal.push_back("update"); })
        .OnStepComplete([&] { journal.push_back("step"); })
        .OnComplete([&] { journal.push_back("complete"); })
        .OnKill([&] { journal.push_back("kill"); });
    Step(Frames(0.05f));
    // 0.05 s is three frames, hence three updates. The third frame also ends the tween, and its
    // update comes before the step, complete and kill callbacks.
    const std::vector<std::string> expected{"start", "update", "update", "update", "step", "complete", "kill"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Tweens, KillWithAndWithoutCompletion) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    const TweenHandle ha = Tween::Move(a, {4, 0, 0}, 1)
                               .OnComplete([&] { journal.push_back("a.complete"); })
                               .OnKill([&] { journal.push_back("a.kill"); });
    const TweenHandle hb = Tween::Move(b, {4, 0, 0}, 1)
                               .OnComplete([&] { journal.push_back("b.complete"); })
                               .OnKill([&] { journal.push_back("b.kill"); });
    // Lets both get under way, so that "stopped where it was" and "taken to the end" are different
    // places.
    Step(Frames(0.25f));
    const float aStopped = a->Position().x;
    // A plain kill calls OnKill only.
    ha.Kill();
    // Kill(true) first takes the tween to its end value, so OnComplete runs before OnKill.
    hb.Kill(true);
    Step(Frames(1));
    EXPECT_EQ(a->Position().x, aStopped) << "killed where it was";
    ExpectNear(b->Position(), {4, 0, 0});
    const std::vector<std::string> expected{"a.kill", "b.complete", "b.kill"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Tweens, KillByTargetEndsEveryTweenOfThatNodeOrKey) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    int key = 0;
    float value = 0;
    Tween::Move(a, {4, 0, 0}, 1);
    Tween::Scale(a, 3.0f, 1);
    const TweenHandle other = Tween::Move(b, {4, 0, 0}, 1);
    // A value tween has no node of its own. Any address can serve as its target, and here the key
    // is only ever used as an address.
    Tween::Value(0.0f, 1.0f, 1, [&](float v) { value = v; }).SetTarget(&key);
    EXPECT_TRUE(Tween::IsTweening(a));
    // The return value counts the tweens ended: the move and the scale of this node, not the move
    // of the other one.
    EXPECT_EQ(Tween::Kill(a), 2);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(Tween::IsTweening(&key));
    EXPECT_EQ(Tween::Kill(&key, true), 1);
    EXPECT_EQ(value, 1.0f) << "completed on the way out";
    // The tweens of the first node were killed before their first step, so it must still be at its
    // starting place and size.
    Step(Frames(0.5f));
    EXPECT_EQ(a->Position().x, 0.0f);
    EXPECT_EQ(a->localScale.x, 1.0f);
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_EQ(world.tweens.ActiveCount(), 1);
    EXPECT_EQ(Tween::KillAll(), 1);
    EXPECT_EQ(world.tweens.ActiveCount(), 0);
}

TEST_F(Tweens, HandlesOfEndedTweensStayInertWhenTheirSlotIsReused) {
    Node* node = Node::Create("node");
    const TweenHandle old = Tween::Move(node, {1, 0, 0}, 1);
    old.Kill();
    Step();
    int completes = 0;
    const TweenHandle fresh = Tween::Move(node, {5, 0, 0}, 0.5f).OnComplete([&] { ++completes; });
    // The rest of the test means nothing unless both handles share a slot. With the same index,
    // only the remainder of the id can tell them apart.
    ASSERT_EQ(fresh.Id().index, old.Id().index) << "the slot was recycled";
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    old.Pause();
    // None of this may reach the fresh tween. A delay of 3 s would keep it from ending in time,
    // and the added 100 would show up in completes.
    old.SetDelay(3).SetLoops(4).OnComplete([&] { completes += 100; });
    old.Complete();
    EXPECT_TRUE(fresh.IsPlaying());
    Step(Frames(0.5f));
    EXPECT_EQ(completes, 1);
    ExpectNear(node->Position(), {5, 0, 0});
    // A handle that was never given a tween is simply inactive.
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(Tweens, ATweenOfADestroyedNodeEndsSilently) {
    Node* node = Node::Create("node");
    int updates = 0;
    const TweenHandle h = Tween::Move(node, {4, 0, 0}, 1)
                              .OnUpdate([&] { ++updates; })
                              .OnComplete([&] { journal.push_back("complete"); })
                              .OnKill([&] { journal.push_back("kill"); });
    Step(Frames(0.25f));
    Destroy(node);
    Step();  // the node goes at the end of this frame
    // The tween could still update in the frame in which its node went, so the count is taken
    // after that frame.
    const int updatesBefore = updates;
    Step();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(updates, updatesBefore);
    const std::vector<std::string> expected{"kill"};
    EXPECT_EQ(journal, expected);
    // Long enough for the move to have finished, had the tween still been alive.
    Step(Frames(1));
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(Tweens, TweensStartedInTheTweenPhaseFirstMoveNextFrame) {
    float second = -1;
    // Ends in the third frame, so the new tween is started while the engine is in the middle of
    // stepping.
    Tween::Interval(0.05f).OnComplete([&] {
        Tween::Value(0.0f, 1.0f, 1, [&](float v) { second = v; }).SetEase(Ease::Linear);
    });
    Step(Frames(0.05f));
    EXPECT_EQ(second, -1.0f) << "not stepped in the frame it was started";
    Step();
    // The first step moves it by a single delta; the frame in which it was started is not made up
    // for.
    EXPECT_NEAR(second, kDt, 1e-5f);
}

TEST_F(Tweens, ValueTweensReadTheirGetterAtTheStartAndRoundIntegers) {
    struct Panel {
        float alpha = 0.5f;
        glm::vec4 colour{1, 0, 0, 1};
    } panel;
    std::vector<int> shown;
    // To has no start argument: the getter supplies 0.5 when the tween starts, so half way to 0 is
    // 0.25.
    Tween::To([&] { return panel.alpha; }, [&](float a) { panel.alpha = a; }, 0, 0.5f).SetEase(Ease::Linear);
    Tween::To([&] { return panel.colour; }, [&](glm::vec4 c) { panel.colour = c; }, glm::vec4(0, 0, 1, 0), 0.5f);
    // The whole-number type makes the setter receive rounded values.
    Tween::Value(0, 100, 0.5f, [&](int v) { shown.push_back(v); });
    Step(Frames(0.25f));
    EXPECT_NEAR(panel.alpha, 0.25f, 1e-3f);
    Step(Frames(0.25f));
    EXPECT_EQ(panel.alpha, 0.0f);
    EXPECT_EQ(panel.colour, glm::vec4(0, 0, 1, 0));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 100);
    // Rounding may repeat a number but not go back, and the last one must be exactly the target.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(Tweens, AnAuthoredCurveEasesTheTween) {
    float v = -1;
    const AnimationCurve curve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};  // out and back
    Tween::Value(0.0f, 10.0f, 1, [&](float x) { v = x; }).SetEase(curve);
    Step(Frames(0.5f));
    // The curve reaches 1 at its middle key, so the full 10 is shown half way.
    EXPECT_NEAR(v, 10.0f, 1e-3f);
    Step(Frames(0.5f));
    // The curve ends on 0, and completion has to respect that: the tween finishes at 0 and does
    // not jump to its target of 10.
    EXPECT_NEAR(v, 0.0f, 1e-4f);
}

TEST_F(Tweens, PauseRestartAndPlayBackwards) {
    float v = -1;
    const TweenHandle h =
        Tween::Value(0.0f, 1.0f, 1, [&](float x) { v = x; }).SetEase(Ease::Linear).SetAutoKill(false);
    Step(Frames(0.5f));
    h.Pause();
    // As long as the time that was left, so a pause that did not hold would show as 1 instead of
    // 0.5.
    Step(Frames(0.5f));
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    Step(Frames(0.5f));
    EXPECT_EQ(v, 1.0f);
    EXPECT_TRUE(h.IsComplete()) << "kept for replays";
    h.PlayBackwards();
    Step(Frames(0.25f));
    EXPECT_NEAR(v, 0.75f, 1e-3f);
    EXPECT_TRUE(h.IsPlaying());
    // More time than the 0.75 s still to go: the surplus must not carry it past the start.
    Step(Frames(1));
    EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(h.IsPlaying()) << "played back to its start, it stops there";
    h.Restart();
    // Read before the next step, so the value has to be written within the Restart call.
    EXPECT_EQ(v, 0.0f) << "restart puts the start value back at once";
    Step(Frames(0.25f));
    EXPECT_NEAR(v, 0.25f, 1e-3f);
}

TEST_F(Tweens, CallbacksMayKillCompleteOrReplaceTheirOwnTween) {
    float v = 0;
    // Declared before it is assigned, because the callback refers to the handle by name and reads
    // it only when it runs.
    TweenHandle self;
    self = Tween::Value(0.0f, 1.0f, 1, [&](float x) { v = x; }).SetEase(Ease::Linear).OnUpdate([&] {
        // With steps of 1/60, v is 0.217 after frame 13 and 0.233 after frame 14, so the tween
        // completes itself in frame 14.
        if (v > 0.22f) self.Complete();
    });
    self.OnComplete([&] { journal.push_back("complete"); });
    TweenHandle killer;
    // Killed by its own first update, which is why "killed" leads the journal.
    killer = Tween::Interval(1).OnUpdate([&] { killer.Kill(); }).OnKill([&] { journal.push_back("killed"); });
    TweenHandle swapper;
    swapper = Tween::Interval(0.1f).SetLoops(3).OnStepComplete([&] {
        journal.push_back("first");
        // Replaces the very callback that is running, so the engine must not destroy it before it
        // returns. The new one serves the two loops that follow.
        swapper.OnStepComplete([&] { journal.push_back("second"); });
    });
    Step(Frames(1));
    EXPECT_EQ(v, 1.0f);
    // The swapper's loops end at frames 6, 12 and 18, and the completion at frame 14 falls between
    // the last two.
    const std::vector<std::string> expected{"killed", "first", "second", "complete", "second"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Tweens, BadCallsAreRefusedWithAWarning) {
    Log::Capture capture;
    EXPECT_FALSE(Tween::Move(nullptr, {1, 0, 0}, 1).IsActive());
    // A null setter of the right type, so the call compiles and is refused at run time.
    void (*none)(float) = nullptr;
    EXPECT_FALSE(Tween::Value(0.0f, 1.0f, 1, none).IsActive());
    EXPECT_EQ(capture.Count(Log::Level::Warning), 2);
    float v = 0;
    Tween::Value(0.0f, 1.0f, -3, [&](float x) { v = x; });  // a negative duration ends at once
    // The end value is expected after one step.
    Step();
    EXPECT_EQ(v, 1.0f);
}

// Waits on a tween from a coroutine and records the frame it resumed in.
struct Waiter : Behaviour {
    // Stays -1 until the wait is over, so a coroutine still waiting can be told from one that has
    // resumed.
    int resumedFrame = -1;
    // The handle is taken by value: the coroutine keeps its own copy, which stays valid across the
    // wait after the caller's variable is gone.
    Task WaitFor(TweenHandle h) {
        co_await h.WaitForCompletion();
        resumedFrame = Time::frameCount();
    }
};

TEST_F(Tweens, CoroutinesResumeOnceTheTweenCompletedOrWasKilled) {
    Node* node = Node::Create("node");
    Waiter* forMove = node->AddComponent<Waiter>();
    Waiter* forKilled = node->AddComponent<Waiter>();
    const TweenHandle move = Tween::Move(node, {1, 0, 0}, 0.5f);
    // Never completes, so its waiter can be released only by the kill.
    const TweenHandle endless = Tween::Scale(node, 2.0f, 0.1f).SetLoops(-1);
    forMove->StartCoroutine(forMove->WaitFor(move));
    forKilled->StartCoroutine(forKilled->WaitFor(endless));
    Step(Frames(0.5f));
    EXPECT_EQ(forMove->resumedFrame, -1) << "the tween completed in this frame's tween phase";
    Step();
    // The move completed in the tween phase of frame 30, after that frame's coroutines had had
    // their turn, so the waiter resumes in frame 31.
    EXPECT_EQ(forMove->resumedFrame, Frames(0.5f) + 1);
    EXPECT_EQ(forKilled->resumedFrame, -1);
    // Killed between two frames, so the next one, frame 32, already resumes its waiter.
    endless.Kill();
    Step();
    EXPECT_EQ(forKilled->resumedFrame, Frames(0.5f) + 2);
}

}  // namespace
