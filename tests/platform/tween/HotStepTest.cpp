// The engine's hot step (running tweens stepped from their dense order entries) against its full step:
// a tween with OnUpdate always takes the full step, the same tween without it is stepped hot, and both
// must move alike to the last bit. Also the hot cases the full step never sees: a node destroyed under
// a hot tween, and setters that call back into the engine.
#include <functional>

#include "platform/tween/TweenFixture.h"

using namespace Engine;

namespace {

using HotSteps = TweenFixture;

// Two copies of one tween: `hot` as configured, `full` with an OnUpdate that keeps it off the hot path.
struct TweenPair {
    TweenHandle hot;
    TweenHandle full;
    template <class Action>
    void Both(Action action) const {
        // The copy number goes along so that an action can bind state of its own for each half of
        // the pair.
        action(hot, 0);
        action(full, 1);
    }
};

// Calls start once per copy, copy 0 first, so the hot tween is created just before its twin. The
// callback given to the full one is empty: that it is set at all is what matters.
TweenPair StartPair(const std::function<TweenHandle(int copy)>& start) {
    TweenPair pair{start(0), start(1)};
    pair.full.OnUpdate([] {});
    return pair;
}

// Runs eleven pairs for 420 frames and compares them after each frame with exact equality.
// Controls and time scale changes reach both halves of a pair in the same frame, so a difference
// can only come from the stepping.
TEST_F(HotSteps, HotAndFullStepsAgreeToTheBitThroughLoopsAndControl) {
    Tween::Interval(0.1f);  // ends early, so compacting moves the entries of the tweens below
    // The middle key rises to 1.2, so the eased value passes its target and comes back.
    const AnimationCurve curve{{0, 0, 0, 0}, {0.4f, 1.2f, 0, 0}, {1, 1, 0, 0}};
    float values[2][6] = {};
    Node* parent = Node::Create("parent");
    parent->localPosition = {1, 2, 3};
    // Both copies share this parent. Its turn and offset make a world position differ from a local
    // one for node 0; the other four nodes have no parent.
    parent->localRotation = glm::normalize(glm::quat(1, 0.2f, 0.3f, 0.1f));
    Node* nodes[2][5];
    for (auto& copy : nodes)
        for (Node*& n : copy) n = Node::Create("n", &n == &copy[0] ? parent : nullptr);

    std::vector<TweenPair> pairs;
    const auto value = [&](int i, float duration, auto configure) {
        pairs.push_back(StartPair([&, i, duration, configure](int copy) {
            // The setter keeps this pointer for as long as the tween runs, so values must stay in
            // place; as a plain array of the test it does.
            float* v = &values[copy][i];
            return configure(Tween::Value(0.0f, 5.0f, duration, [v](float x) { *v = x; }));
        }));
    };
    // 0.37 s is 22.2 frames, so loops end between two steps and the time left over must carry into
    // the next loop alike on both paths.
    value(0, 0.37f, [](TweenHandle h) { return h.SetLoops(-1, LoopType::Yoyo); });
    // The only value tween with a loop count. 40 loops of 0.23 s last 9.2 s, longer than the 7 s
    // run, so it is still playing at the last check.
    value(1, 0.23f, [](TweenHandle h) { return h.SetLoops(40, LoopType::Restart).SetEase(Ease::InOutSine); });
    value(2, 0.41f, [](TweenHandle h) { return h.SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack, 2.5f); });
    value(3, 0.3f, [](TweenHandle h) { return h.SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutFlash, 3, 0.5f); });
    value(4, 0.29f, [&curve](TweenHandle h) { return h.SetLoops(-1).SetEase(curve).SetDelay(0.15f); });
    // Runs on real time, so it goes on while the time scale is 0 and its pair is compared under
    // different deltas from the rest.
    value(5, 0.31f, [](TweenHandle h) { return h.SetLoops(-1, LoopType::Yoyo).SetUpdate(true); });
    const auto node = [&](int i, auto start) {
        pairs.push_back(StartPair([&, i, start](int copy) {
            return start(nodes[copy][i]).SetLoops(-1, LoopType::Yoyo);
        }));
    };
    node(0, [](Node* n) { return Tween::Move(n, {4, -1, 2}, 0.43f); });  // under a turned parent
    node(1, [](Node* n) { return Tween::Move(n, {4, -1, 2}, 0.43f); });
    node(2, [](Node* n) { return Tween::LocalMoveY(n, 3, 0.27f).SetEase(Ease::InCubic); });
    node(3, [](Node* n) { return Tween::Rotate(n, glm::vec3(0, 120, 30), 0.33f); });
    node(4, [](Node* n) { return Tween::Jump(n, {2, 0, 1}, 1.5f, 2, 0.47f).SetEase(Ease::Linear); });

    // Loop ends per copy, counted only after the OnStepComplete control has been applied at frame
    // 159.
    int loopEnds[2] = {};
    // ASSERT returns from this lambda only: a mismatch ends the comparison of that frame, and the
    // loop below goes on.
    const auto expectAlike = [&](int frame) {
        ASSERT_EQ(loopEnds[0], loopEnds[1]) << "frame " << frame;
        for (int i = 0; i < 6; ++i) ASSERT_EQ(values[0][i], values[1][i]) << "value " << i << ", frame " << frame;
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(nodes[0][i]->localPosition, nodes[1][i]->localPosition) << "node " << i << ", frame " << frame;
            ASSERT_EQ(nodes[0][i]->localRotation, nodes[1][i]->localRotation) << "node " << i << ", frame " << frame;
        }
    };
    const std::function<void(TweenHandle, int)> controls[] = {
        [](TweenHandle h, int) { h.Pause(); },
        [](TweenHandle h, int) { h.Play(); },
        [](TweenHandle h, int) { h.SetEase(Ease::InQuad); },
        [&](TweenHandle h, int copy) { h.OnStepComplete([n = &loopEnds[copy]] { ++*n; }); },
        [](TweenHandle h, int) { h.Restart(); },
        [](TweenHandle h, int) { h.PlayBackwards(); },
        [](TweenHandle h, int) { h.PlayForward(); },
        [](TweenHandle h, int) { h.SetLoops(-1, LoopType::Restart); },
    };
    for (int frame = 0; frame < 420; ++frame) {
        // A control is applied at frames 39, 79 and so on, ten times in all. The list has eight,
        // so frame 359 pauses again and frame 399 plays again, which leaves the tweens running for
        // the check after the loop.
        if (frame % 40 == 39) {
            for (const TweenPair& p : pairs) p.Both(controls[(frame / 40) % std::size(controls)]);
        }
        // Frames 250 to 269 have a game delta of zero, and the later ones half the usual delta.
        if (frame == 250) Time::SetTimeScale(0);
        if (frame == 270) Time::SetTimeScale(0.5f);
        Step();
        expectAlike(frame);
    }
    // The time scale is set through a static call, not on this test's world, so it is put back
    // here.
    Time::SetTimeScale(1);
    for (const TweenPair& p : pairs) EXPECT_TRUE(p.hot.IsPlaying());
}

TEST_F(HotSteps, ANodeDestroyedUnderAHotTweenEndsItSilently) {
    Node* node = Node::Create("node");
    // No OnUpdate is set, which keeps this tween on the hot path.
    const TweenHandle h = Tween::Move(node, {4, 0, 0}, 1)
                              .SetLoops(-1, LoopType::Yoyo)
                              .OnStepComplete([&] { journal.push_back("step"); })
                              .OnComplete([&] { journal.push_back("complete"); })
                              .OnKill([&] { journal.push_back("kill"); });
    // Half of the first pass: no loop has ended yet, so "step" has had no reason to appear.
    Step(Frames(0.5f));
    Destroy(node);
    // Two steps, because a destroyed node goes at the end of a frame: the tween can find it
    // missing only in the second.
    Step(2);
    EXPECT_FALSE(h.IsActive());
    const std::vector<std::string> expected{"kill"};
    EXPECT_EQ(journal, expected);
}

TEST_F(HotSteps, SettersThatCallTheEngineSeeItAsTheFullStepWould) {
    // The state shared by the setters, each of which holds just one pointer to it.
    struct Calls {
        int steps = 0;
        int started = 0;
        float next = 0;
        TweenHandle self;
        TweenHandle other;
    } calls;
    constexpr int kCallingStep = 15;
    calls.self = Tween::Value(0.0f, 1.0f, 1, [c = &calls](float) {
                     // Counts each call, so the total also shows whether the setter ran again
                     // after killing its tween; the rest of the body runs on the 15th call only.
                     if (++c->steps != kCallingStep) return;
                     for (int i = 0; i < 200; ++i) {  // enough to move the engine's arrays
                         Tween::Value(0.0f, 1.0f, 1, [c](float) { ++c->started; });
                     }
                     // The other tween was started later, so its turn in this frame is still to
                     // come, and the pause has to be seen before it is stepped.
                     c->other.Pause();
                     // Kills the tween whose setter is running now. The engine still has to finish
                     // this call and then leave the tween alone.
                     c->self.Kill();
                 }).OnKill([&] { journal.push_back("self killed"); });
    calls.other = Tween::Value(0.0f, 1.0f, 1, [c = &calls](float v) { c->next = v; });
    Step(kCallingStep - 1);
    // Read one frame before the calling step, to prove that the pause held in that frame itself.
    const float otherBefore = calls.next;
    Step();
    EXPECT_FALSE(calls.self.IsActive());
    EXPECT_EQ(calls.next, otherBefore) << "paused by an earlier tween in the same frame: it did not move";
    EXPECT_EQ(calls.started, 0) << "tweens started in the tween phase first move next frame";
    const std::vector<std::string> expected{"self killed"};
    EXPECT_EQ(journal, expected);
    Step(2);
    EXPECT_EQ(calls.steps, kCallingStep);
    // Each of the 200 new tweens calls its setter once per frame, so two frames make 400.
    EXPECT_EQ(calls.started, 400);
    EXPECT_EQ(calls.next, otherBefore);
}

}  // namespace
