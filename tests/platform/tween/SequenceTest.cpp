// Sequences: timeline layout, callbacks in timeline order, tweens driven by their sequence, loops and
// yoyo of a whole sequence, completion, and the ends of its children.
#include "platform/core/Log.h"
#include "platform/tween/TweenFixture.h"

using namespace Engine;

namespace {

using Sequences = TweenFixture;

// Journal entries that also say on which frame they ran.
std::function<void()> Mark(std::vector<std::string>& journal, std::string label) {
    // The label is copied, but the frame is read when the callback runs. The first step is frame
    // 1, so an event at 0.25 s is marked @15, and one at 0 s is marked @1 rather than @0.
    return [&journal, label] { journal.push_back(label + "@" + std::to_string(Time::frameCount())); };
}

TEST_F(Sequences, CallbacksAndTweensFireInTimelineOrder) {
    Node* a = Node::Create("a");
    float v = 0;
    // Append adds at the end of the timeline and Join starts together with the tween appended
    // before it. Insert takes a time of its own, so the order of these calls differs from the
    // order in which things fire.
    const SequenceHandle s = Tween::Sequence()
                                 .AppendCallback(Mark(journal, "begin"))                                // 0
                                 .Append(Tween::Move(a, {1, 0, 0}, 0.5f).OnComplete(Mark(journal, "move")))  // 0–0.5
                                 .Join(Tween::Scale(a, 2.0f, 0.25f).OnComplete(Mark(journal, "scale")))      // 0–0.25
                                 .AppendInterval(0.25f)                                                 // to 0.75
                                 .AppendCallback(Mark(journal, "end"))                                  // 0.75
                                 .Insert(0.1f, Tween::Value(0.0f, 1.0f, 0.2f, [&](float x) { v = x; })
                                                   .OnStart(Mark(journal, "value.start"))
                                                   .OnComplete(Mark(journal, "value.done")))  // 0.1–0.3
                                 .InsertCallback(0.6f, Mark(journal, "middle"));
    s.OnComplete(Mark(journal, "sequence"));
    // 0.5 for the move and 0.25 for the interval. The joined and inserted entries end before that
    // and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    Step(Frames(1));
    // Times turn into frames at 60 a second: 0.1 s is frame 6, 0.3 s frame 18, 0.6 s frame 36. In
    // frame 45 the callback at the very end still runs before the sequence's own completion.
    const std::vector<std::string> expected{
        "begin@1",  "value.start@6", "scale@15",     "value.done@18",
        "move@30",  "middle@36",     "end@45",       "sequence@45",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(a->Position(), glm::vec3(1, 0, 0));
    EXPECT_EQ(a->localScale, glm::vec3(2));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, LaterTweensStartFromWhereEarlierOnesLeftTheNode) {
    Node* n = Node::Create("n");
    // The prepended wait pushes both moves back, to 0.25–0.75 and 0.75–1.25.
    Tween::Sequence()
        .Append(Tween::Move(n, {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::Move(n, {2, 4, 0}, 0.5f).SetEase(Ease::Linear))
        .PrependInterval(0.25f);
    Step(Frames(0.2f));
    EXPECT_EQ(n->Position(), glm::vec3(0)) << "the prepended wait";
    // Now at 1 s, half way through the second move. It took its start when it began, at (2, 0, 0);
    // a start taken when the sequence was built would give x = 1 here.
    Step(Frames(0.8f));
    EXPECT_NEAR(n->Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(n->Position().y, 2.0f, 1e-3f) << "half way up, from the first move's end";
}

TEST_F(Sequences, ANestedSequenceIsDrivenAsOneTweenOfItsParent) {
    Node* n = Node::Create("n");
    // One pass lasts 0.3 s and the callback sits at its end, just where the yoyo turns. It is
    // expected once, at frame 18, and not again as the way back begins.
    const SequenceHandle inner = Tween::Sequence()
                                     .Append(Tween::MoveX(n, 2, 0.3f).SetEase(Ease::Linear))
                                     .AppendCallback(Mark(journal, "inner"))
                                     .SetLoops(2, LoopType::Yoyo);  // 0–0.6 on the outer timeline
    Tween::Sequence()
        .Append(inner)
        .AppendCallback(Mark(journal, "outer"))                      // 0.6
        .Append(Tween::MoveY(n, 3, 0.3f).SetEase(Ease::Linear))      // 0.6–0.9
        .OnComplete(Mark(journal, "done"));
    // 0.15 s into the way back, so x has come down from 2 to 1.
    Step(Frames(0.45f));
    EXPECT_NEAR(n->Position().x, 1.0f, 1e-3f) << "the inner yoyo half way back";
    // Now at 0.75 s. The inner sequence ended on its start value, and the second move is half
    // done: 1.5 of 3.
    Step(Frames(0.3f));
    EXPECT_NEAR(n->Position().x, 0.0f, 1e-6f);
    EXPECT_NEAR(n->Position().y, 1.5f, 1e-3f);
    Step(Frames(0.15f));
    const std::vector<std::string> expected{"inner@18", "outer@36", "done@54"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Sequences, OneLongStepRunsEverythingInOrder) {
    Tween::Sequence()
        .AppendCallback(Mark(journal, "0"))
        .Append(Tween::Interval(0.05f).OnComplete(Mark(journal, "i")))
        .AppendCallback(Mark(journal, "0.05"))
        .AppendInterval(0.05f)
        .AppendCallback(Mark(journal, "0.1"));
    // A single step of 0.25 s covers the whole 0.1 s timeline, so each mark carries frame 1 and
    // only the order can go wrong. The interval's completion and the callback after it share the
    // time 0.05 and must keep the order in which they were added.
    world.Step(0.25f);
    const std::vector<std::string> expected{"0@1", "i@1", "0.05@1", "0.1@1"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Sequences, RestartLoopsRewindTheTweensAndRepeatTheCallbacks) {
    Node* n = Node::Create("n");
    int calls = 0;
    int moveCompletes = 0;
    Tween::Sequence()
        .AppendCallback([&] { ++calls; })
        .Append(Tween::MoveX(n, 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++moveCompletes; }))
        .SetLoops(3, LoopType::Restart);
    // A quarter into the second loop: the callback at 0 has run twice and the move has ended once.
    // The move replays from its first start value, 0; from where the node was left, at 4, it would
    // not move at all.
    Step(Frames(1.25f));
    EXPECT_NEAR(n->Position().x, 1.0f, 1e-3f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(moveCompletes, 1);
    // Exactly 3 s. The last loop's move completes as well, and the node stays at the end value.
    Step(Frames(1.75f));
    EXPECT_EQ(n->Position().x, 4.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(moveCompletes, 3);
}

TEST_F(Sequences, YoyoPlaysTheTimelineBackwardsCallbacksIncluded) {
    Node* n = Node::Create("n");
    Tween::Sequence()
        .Append(Tween::MoveX(n, 4, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, Mark(journal, "quarter"))
        .SetLoops(2, LoopType::Yoyo);
    // The way back began at 0.5 s, so 0.75 s is the 0.25 point of the timeline again. That is
    // where the callback sits, which is why it fires a second time at frame 45.
    Step(Frames(0.75f));
    EXPECT_NEAR(n->Position().x, 2.0f, 1e-3f) << "half way back";
    Step(Frames(0.25f));
    EXPECT_EQ(n->Position().x, 0.0f);
    const std::vector<std::string> expected{"quarter@15", "quarter@45"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Sequences, CompleteSkipsTheSequencesCallbacksUnlessAsked) {
    Node* n = Node::Create("n");
    int quiet = 0;
    int loud = 0;
    const SequenceHandle skip = Tween::Sequence().Append(Tween::MoveX(n, 3, 1)).AppendCallback([&] { ++quiet; });
    const SequenceHandle run = Tween::Sequence().AppendInterval(1).AppendCallback([&] { ++loud; });
    // Neither sequence has been stepped yet: completing has to start the tweens and bring them to
    // their end values within the call.
    skip.Complete();
    run.Complete(true);
    EXPECT_EQ(n->Position().x, 3.0f);
    EXPECT_EQ(quiet, 0);
    EXPECT_EQ(loud, 1);
    EXPECT_FALSE(skip.IsActive());
}

TEST_F(Sequences, KillingASequenceEndsItsTweensAndTheyCannotBeControlledAlone) {
    Node* n = Node::Create("n");
    // The child gets its callback before it is appended; once inside the sequence its handle no
    // longer accepts control.
    const TweenHandle child = Tween::Move(n, {5, 0, 0}, 1).OnKill(Mark(journal, "child.kill"));
    const SequenceHandle s = Tween::Sequence().Append(child).OnKill(Mark(journal, "sequence.kill"));
    Log::Capture capture;
    // Both calls on the child are refused, with one warning each.
    child.Kill();
    child.SetLoops(3);
    EXPECT_EQ(capture.Count(Log::Level::Warning), 2);
    EXPECT_TRUE(child.IsActive());
    EXPECT_EQ(Tween::Kill(n), 0) << "kill by target leaves tweens inside sequences to them";
    Step(Frames(0.5f));
    // The kill reaches the child first and the sequence last, as the order of the journal shows;
    // both run within this call, still on frame 30.
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    const std::vector<std::string> expected{"child.kill@30", "sequence.kill@30"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Sequences, ATweenWhoseNodeIsDestroyedDropsOutAndTheSequenceGoesOn) {
    Node* doomed = Node::Create("doomed");
    Node* kept = Node::Create("kept");
    Tween::Sequence()
        .Append(Tween::MoveX(doomed, 3, 0.5f).OnComplete(Mark(journal, "doomed.complete")))
        .Join(Tween::MoveX(kept, 3, 0.5f))
        .OnComplete(Mark(journal, "sequence"));
    // Half way through both moves, so the doomed tween has started but not completed.
    Step(Frames(0.25f));
    Destroy(doomed);
    // The sequence ends at its planned 0.5 s, frame 30. The lost tween neither holds it up nor
    // shortens it, and its OnComplete is not called.
    Step(Frames(0.5f));
    EXPECT_EQ(kept->Position().x, 3.0f);
    const std::vector<std::string> expected{"sequence@30"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Sequences, OnlyFreshTweensJoinAndOnlyUnstartedSequencesGrow) {
    Log::Capture capture;
    Node* n = Node::Create("n");
    const TweenHandle running = Tween::MoveX(n, 1, 1);
    // One step is enough to make the tween count as started, so the Append below is refused with
    // the first warning.
    Step();
    const SequenceHandle s = Tween::Sequence().Append(running);
    // The refused tween adds no time: the sequence stays empty.
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    const SequenceHandle nested = Tween::Sequence().AppendInterval(0.5f);
    // Adding the empty sequence is allowed and adds nothing, so the length is 0.5 from the nested
    // one.
    const SequenceHandle outer = Tween::Sequence().Append(nested).Append(s);
    nested.AppendInterval(1);  // already inside another sequence
    Step();
    outer.AppendInterval(1);   // already started
    EXPECT_FLOAT_EQ(outer.Duration(), 0.5f);
    EXPECT_EQ(capture.Count(Log::Level::Warning), 3);
    // Being refused did not harm the tween: it goes on by itself.
    EXPECT_TRUE(running.IsPlaying());
}

TEST_F(Sequences, AnEasedSequenceEasesItsWholeTimeline) {
    float v = 0;
    Tween::Sequence()
        .Append(Tween::Value(0.0f, 1.0f, 1, [&](float x) { v = x; }).SetEase(Ease::Linear))
        .SetEase(Ease::InQuad);
    // Half of the time is eased to 0.25 of the timeline, and the linear child then gives 0.25.
    Step(Frames(0.5f));
    EXPECT_NEAR(v, 0.25f, 1e-3f);
}

}  // namespace
