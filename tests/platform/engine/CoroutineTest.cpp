// When each awaitable resumes, and when coroutines stop.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace Engine;

namespace {
// A fixed step makes the frame on which a wait ends predictable.
constexpr float kDt = 1.0f / 60.0f;

// Runs one coroutine and records the frame of each step.
struct Host : Behaviour {
    std::vector<int> frames;
    // The count is the current world's, and is 0 until its first Step.
    void Mark() { frames.push_back(Time::frameCount()); }
};

// Needs a living World, which owns the node; the pointer is good only as long as that node.
Host* MakeHost(const char* name = "host") { return Node::Create(name)->AddComponent<Host>(); }
}  // namespace

TEST(Coroutine, RunsAtOnceUpToFirstWaitThenEachAwaitableResumesOnItsFrame) {
    World world;
    Host* h = MakeHost();
    bool flag = false;
    // Pointers come in as parameters because a coroutine copies those into its own frame. Captures
    // stay in the lambda object, which would have to outlive the coroutine.
    auto seq = [](Host* h, bool* flag) -> Task {
        h->Mark();                        // frame 0: at StartCoroutine
        co_await NextFrame();
        h->Mark();                        // frame 1
        co_await Seconds(0.5f);
        h->Mark();                        // 0.5 s at 60 Hz: frame 31
        co_await Until([flag] { return *flag; });
        h->Mark();                        // the frame after flag is set
        co_await EndOfFrame();
        h->Mark();                        // same frame, after LateUpdate
    };
    h->StartCoroutine(seq(h, &flag));
    EXPECT_EQ(h->frames, (std::vector<int>{0}));
    // The half second starts in frame 1 and takes 30 steps, hence 31. The other steps show that
    // Until keeps waiting while the flag is false.
    for (int i = 0; i < 40; ++i) world.Step(kDt);
    EXPECT_EQ(h->frames, (std::vector<int>{0, 1, 31}));
    flag = true;
    world.Step(kDt);
    // Until resumes in frame 41 and EndOfFrame ends later in that same frame, so 41 appears twice.
    EXPECT_EQ(h->frames, (std::vector<int>{0, 1, 31, 41, 41}));
    EXPECT_EQ(world.coroutines.RunningCount(), 0);
}

TEST(Coroutine, GameSecondsFreezeAtTimeScaleZeroRealSecondsGoOn) {
    World world;
    Host* h = MakeHost();
    bool game = false, real = false;
    auto wait = [](bool* done, bool realTime) -> Task {
        if (realTime)
            co_await RealSeconds(0.25f);
        else
            co_await Seconds(0.25f);
        *done = true;
    };
    h->StartCoroutine(wait(&game, false));
    h->StartCoroutine(wait(&real, true));
    Time::SetTimeScale(0);
    // 30 steps make 0.5 s of real time, twice the wait, while game time gains nothing.
    for (int i = 0; i < 30; ++i) world.Step(kDt);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    Time::SetTimeScale(1);
    // 0.25 s is 15 steps; the sixteenth keeps float rounding from deciding the result.
    for (int i = 0; i < 16; ++i) world.Step(kDt);
    EXPECT_TRUE(game);
}

TEST(Coroutine, AwaitingASequenceContinuesWhenItEnds) {
    World world;
    Host* h = MakeHost();
    auto inner = [](Host* h) -> Task {
        co_await NextFrame();
        h->Mark();
        co_await NextFrame();
        h->Mark();
    };
    // The inner lambda is a capture here, so the outer lambda object must live until the sequence
    // ends.
    auto outer = [inner](Host* h) -> Task {
        co_await inner(h);
        h->Mark();  // straight after the inner one's last step, same frame
    };
    h->StartCoroutine(outer(h));
    for (int i = 0; i < 3; ++i) world.Step(kDt);
    // The inner sequence runs up to its first wait in frame 0 and marks frames 1 and 2. The second
    // 2 is the outer one's mark, made without a frame's delay.
    EXPECT_EQ(h->frames, (std::vector<int>{1, 2, 2}));
}

TEST(Coroutine, StopsWhenNodeDeactivatedOrDestroyedButNotWhenComponentDisabled) {
    World world;
    auto ticker = [](int* n) -> Task {
        for (;;) {
            // Counts before waiting, so each counter is 1 right after the start and 2 after the
            // first step.
            ++*n;
            co_await NextFrame();
        }
    };
    int a = 0, b = 0, c = 0;
    Host* ha = MakeHost("a");
    Host* hb = MakeHost("b");
    Host* hc = MakeHost("c");
    ha->StartCoroutine(ticker(&a));
    hb->StartCoroutine(ticker(&b));
    hc->StartCoroutine(ticker(&c));
    world.Step(kDt);
    ha->node()->SetActive(false);
    Destroy(hb->node());
    hc->SetEnabled(false);
    world.Step(kDt);
    world.Step(kDt);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);  // destroy is at the end of the frame: one more step ran
    // Disabling the component does not stop its coroutine: 2 plus both later steps.
    EXPECT_EQ(c, 4);
    ha->node()->SetActive(true);
    world.Step(kDt);
    EXPECT_EQ(a, 2);  // a stopped coroutine does not come back
}

TEST(Coroutine, StopFromInsideAndStopByHandle) {
    World world;
    Host* h = MakeHost();
    int steps = 0;
    // The coroutine gets this variable's address because its handle exists only once
    // StartCoroutine has returned. Its first wait ensures that the handle is assigned before it is
    // used.
    CoroutineHandle self;
    auto selfStop = [](Host* h, int* steps, CoroutineHandle* self) -> Task {
        for (;;) {
            co_await NextFrame();
            if (++*steps == 2) h->StopCoroutine(*self);
        }
    };
    self = h->StartCoroutine(selfStop(h, &steps, &self));
    EXPECT_TRUE(self.IsRunning());
    for (int i = 0; i < 5; ++i) world.Step(kDt);
    // The loop has no exit of its own, so the count stays at 2 through the remaining steps only
    // because the stop took effect.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());
}

TEST(Coroutine, StartOnInactiveNodeIsRefusedWithAnError) {
    World world;
    Host* h = MakeHost();
    h->node()->SetActive(false);
    Log::Capture cap;
    auto never = []() -> Task { co_return; };
    // A refused start still returns a handle, one that is not running, so the caller can query it
    // as usual.
    EXPECT_FALSE(h->StartCoroutine(never()).IsRunning());
    EXPECT_TRUE(cap.Contains("inactive"));
}

TEST(Coroutine, AnErrorInASequenceEndsItWithADiagnostic) {
    World world;
    Host* h = MakeHost();
    auto failing = []() -> Task {
        // Waiting first makes the throw happen inside Step and not in StartCoroutine. Step has to
        // catch it, or the exception would leave this test.
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    Log::Capture cap;
    h->StartCoroutine(failing());
    world.Step(kDt);
    EXPECT_TRUE(cap.Contains("boom"));
    EXPECT_EQ(world.coroutines.RunningCount(), 0);
}
