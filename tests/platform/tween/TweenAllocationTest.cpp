// Starting, stepping and ending tweens allocates nothing once the pools are warm. This file replaces the
// global allocation functions of the test program; they count only while a window is open on this thread.
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace {

thread_local bool counting = false;
thread_local std::size_t allocations = 0;

void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (counting) ++allocations;
    const auto alignment = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
    throw std::bad_alloc();
}

// Counts this thread's allocations from construction to destruction.
class AllocationWindow {
public:
    AllocationWindow() {
        allocations = 0;
        counting = true;
    }
    ~AllocationWindow() { counting = false; }
    AllocationWindow(const AllocationWindow&) = delete;
    AllocationWindow& operator=(const AllocationWindow&) = delete;
    std::size_t Count() const { return allocations; }
};

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using namespace Engine;

constexpr float kDt = 1.0f / 60.0f;

// Every kind of tween, a sequence with callbacks and delayed calls, on each node; then frames until all
// have ended.
void StartAndFinishARound(World& world, const std::vector<Node*>& nodes, const AnimationCurve& curve, float& sink) {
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
    Tween::Kill(nodes.front());
    for (int frame = 0; frame < 12; ++frame) world.Step(kDt);
}

TEST(TweenAllocations, TheWindowCountsThisThreadsAllocations) {
    AllocationWindow window;
    auto probe = std::make_unique<int>(1);
    EXPECT_EQ(window.Count(), 1u);
}

TEST(TweenAllocations, WarmPoolsServeEveryStartStepAndEnd) {
    World world;
    std::vector<Node*> nodes;
    for (int i = 0; i < 64; ++i) nodes.push_back(Node::Create("n"));
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float sink = 0;
    StartAndFinishARound(world, nodes, curve, sink);
    StartAndFinishARound(world, nodes, curve, sink);
    ASSERT_EQ(world.tweens.ActiveCount(), 0);
    AllocationWindow window;
    StartAndFinishARound(world, nodes, curve, sink);
    EXPECT_EQ(window.Count(), 0u);
    EXPECT_EQ(world.tweens.ActiveCount(), 0);
}

TEST(TweenAllocations, StartingAndKillingBetweenFramesReusesTheSameSlots) {
    World world;
    Node* n = Node::Create("n");
    const auto round = [n] {
        for (int i = 0; i < 100; ++i) Tween::MoveX(n, 1, 1).OnKill([] {});
        Tween::Kill(n);
    };
    round();
    AllocationWindow window;
    for (int i = 0; i < 50; ++i) round();
    EXPECT_EQ(window.Count(), 0u);
}

TEST(TweenAllocations, SteppingRunningTweensAllocatesNothing) {
    World world;
    Node* n = Node::Create("n");
    float v = 0;
    Tween::Move(n, {1, 0, 0}, 0.3f).SetLoops(-1, LoopType::Yoyo);
    Tween::Value(0.0f, 1.0f, 0.2f, [&v](float x) { v = x; }).SetLoops(-1).OnUpdate([&v] { v += 0; });
    Tween::Sequence().Append(Tween::Scale(n, 2.0f, 0.1f)).AppendCallback([&v] { v = 0; }).SetLoops(-1, LoopType::Yoyo);
    world.Step(kDt);
    AllocationWindow window;
    for (int frame = 0; frame < 120; ++frame) world.Step(kDt);
    EXPECT_EQ(window.Count(), 0u);
}

}  // namespace
