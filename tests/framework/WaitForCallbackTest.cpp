// A callback-style operation as a step of a timed sequence.
#include <gtest/gtest.h>

#include "framework/wait/WaitForCallback.h"
#include "platform/core/World.h"

using Corvan::Framework::WaitForCallback;

namespace {
// Drives WaitForCallback both inside a coroutine stepped by the world and on its own. The callback
// stores a result and marks the wait done, and the waiting sequence continues on a later step.
constexpr float kDt = 1.0f / 60.0f;
struct Host : Engine::Behaviour {};
}  // namespace

TEST(WaitForCallbacks, SequenceWaitsForTheCallbackThenReadsResult) {
    Engine::World world;
    auto* host = Engine::Node::Create("host")->AddComponent<Host>();
    std::function<void(bool)> pending;
    bool finished = false, result = false;
    // Outputs go in as pointer parameters, which are copied into the coroutine's frame; captures
    // would stay in the lambda object.
    auto seq = [](std::function<void(bool)>* pending, bool* finished, bool* result) -> Engine::Task {
        WaitForCallback<bool> pull([pending](auto done) { *pending = done; });
        co_await pull;
        *result = pull.Result;
        *finished = true;
    };
    host->StartCoroutine(seq(&pending, &finished, &result));
    for (int i = 0; i < 5; ++i) world.Step(kDt);
    EXPECT_FALSE(finished);
    pending(true);
    // The sequence is given a frame to notice the callback before the result is read.
    world.Step(kDt);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(result);
}

TEST(WaitForCallbacks, ImmediateCallbackNeedsNoWaitAndLateCallbackAfterStopIsHarmless) {
    Engine::World world;
    WaitForCallback<int> now([](auto done) { done(7); });
    EXPECT_TRUE(now.done);
    EXPECT_EQ(now.Result, 7);

    std::function<void(int)> late;
    {
        WaitForCallback<int> gone([&late](auto done) { late = done; });
    }
    late(3);  // the step is gone; its shared state takes the value
}
