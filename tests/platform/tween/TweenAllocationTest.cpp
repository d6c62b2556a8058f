// Starting, stepping and ending tweens allocates nothing once the pools are warm.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/AllocationCount.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace {

using namespace Engine;

constexpr float kDt = 1.0f / 60.0f;

// Every kind of tween, a sequence with callbacks and delayed calls, on each node; then frames until all
// have ended.
void StartAndFinishARound(World& world, const std::vector<Node*>& nodes, const AnimationCurve& curve, float& sink) {
    // The captures hold references to sink, so it has to outlive the frames stepped below; the
    // caller owns it.
    for (Node* n : nodes) {
        Tween::Move(n, {1, 2, 3}, 0.1f).SetEase(Ease::OutBack).OnComplete([&sink] { sink += 1; });
        Tween::Rotate(n, glm::vec3(0, 90, 0), 0.1f).SetDelay(0.02f);
        Tween::Scale(n, 2.0f, 0.05f).SetLoops(2, LoopType::Yoyo);
        Tween::Jump(n, {0, 0, 4}, 2, 2, 0.1f).SetEase(Ease::Flash, 3, 0.5f);
        Tween::To([&sink] { return sink; }, [&sink](float v) { sink = v; }, 1, 0.1f).SetEase(curve).SetUpdate(true);
        Tween::Value(0, 100, 0.1f, [&sink](int v) { sink += static_cast<float>(v); });
        Tween::Sequence()
            .Append(Tween::LocalMove(n, {0, 1, 0}, 0.05f))
            .Join(Tween::LocalRotate(n, glm::quat(1, 0, 0, 0), 0.05f))
            .AppendCallback([&sink] { sink -= 1; })
            .AppendInterval(0.02f)
            .SetLoops(2, LoopType::Restart);
        Tween::DelayedCall(0.05f, [&sink] { sink *= 0.5f; }, true);
    }
    // Ends the first node's tweens by kill before they are stepped, so that way of ending is
    // exercised along with completion. The tweens inside its sequence stay with the sequence.
    Tween::Kill(nodes.front());
    // 12 frames are 0.2 s. The longest entry, the looping sequence, lasts 2 * 0.07 = 0.14 s, so
    // nothing is left running when the round returns.
    for (int frame = 0; frame < 12; ++frame) world.Step(kDt);
}

TEST(TweenAllocations, TheWindowCountsThisThreadsAllocations) {
    // Shows that the counter does see an allocation. Without this, the zeros expected below would
    // prove nothing.
    const PlatformTests::AllocationWindow window;
    auto probe = std::make_unique<int>(1);
    EXPECT_EQ(window.Calls(), 1u);
}

TEST(TweenAllocations, WarmPoolsServeEveryStartStepAndEnd) {
    World world;
    std::vector<Node*> nodes;
    for (int i = 0; i < 64; ++i) nodes.push_back(Node::Create("n"));
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float sink = 0;
    // These rounds grow the pools to the size one round needs; the counted round further down is
    // the same, so it must fit.
    StartAndFinishARound(world, nodes, curve, sink);
    StartAndFinishARound(world, nodes, curve, sink);
    // If tweens were left over, the counted round would need more slots than the warm-up did, and
    // the zero below would say little.
    ASSERT_EQ(world.tweens.ActiveCount(), 0);
    const PlatformTests::AllocationWindow window;
    StartAndFinishARound(world, nodes, curve, sink);
    EXPECT_EQ(window.Calls(), 0u);
    EXPECT_EQ(world.tweens.ActiveCount(), 0);
}

TEST(TweenAllocations, StartingAndKillingBetweenFramesReusesTheSameSlots) {
    World world;
    Node* n = Node::Create("n");
    // No frame is stepped in here, so killed slots have to be reusable at once.
    const auto round = [n] {
        for (int i = 0; i < 100; ++i) Tween::MoveX(n, 1, 1).OnKill([] {});
        Tween::Kill(n);
    };
    round();
    const PlatformTests::AllocationWindow window;
    // 5000 more starts against room made for 100: a slot not given back by the kill would force
    // the pool to grow and show up in the count.
    for (int i = 0; i < 50; ++i) round();
    EXPECT_EQ(window.Calls(), 0u);
}

TEST(TweenAllocations, SteppingRunningTweensAllocatesNothing) {
    World world;
    Node* n = Node::Create("n");
    float v = 0;
    // This and the next two loop for ever, so the window sees stepping and loop turns but no
    // starts or ends. They cover a plain tween, one with OnUpdate and a sequence.
    Tween::Move(n, {1, 0, 0}, 0.3f).SetLoops(-1, LoopType::Yoyo);
    Tween::Value(0.0f, 1.0f, 0.2f, [&v](float x) { v = x; }).SetLoops(-1).OnUpdate([&v] { v += 0; });
    Tween::Sequence().Append(Tween::Scale(n, 2.0f, 0.1f)).AppendCallback([&v] { v = 0; }).SetLoops(-1, LoopType::Yoyo);
    // The first step is left out of the window, since it is the one in which the tweens start.
    world.Step(kDt);
    const PlatformTests::AllocationWindow window;
    for (int frame = 0; frame < 120; ++frame) world.Step(kDt);
    EXPECT_EQ(window.Calls(), 0u);
}

}  // namespace
