// One frame of a busy world: 1,000 behaviours doing a little work in Update, 500 looping tweens and 200
// coroutines looping on NextFrame and Seconds, for 10,000 frames. Prints the mean time per frame (and
// per phase) and the heap allocations per frame after warm-up, counted by the replaced operator new.
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Engine;

constexpr int kBehaviours = 1000;
constexpr int kTweens = 500;
constexpr int kCoroutines = 200;
constexpr int kWarmupFrames = 600;
constexpr int kFrames = 10000;
constexpr float kDt = 1.0f / 60.0f;

// Drifts its node and keeps a running sum, as light per-frame game logic does.
class Drifter : public Behaviour {
public:
    float phase = 0;

protected:
    void Update() override {
        phase += Time::deltaTime();
        node()->localPosition.x = std::sin(phase);
    }
};

// Loops forever: a frame, then a short game-time wait.
class Ticker : public Behaviour {
public:
    int ticks = 0;

protected:
    void Start() override { StartCoroutine(Loop()); }

private:
    Task Loop() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
            co_await Seconds(0.05f + 0.001f * static_cast<float>(ticks % 7));
        }
    }
};

}  // namespace

int main() {
    World world;
    for (int i = 0; i < kBehaviours; ++i) Node::Create("drifter")->AddComponent<Drifter>();
    float values[kTweens / 2] = {};
    for (int i = 0; i < kTweens / 2; ++i) {
        Node* node = Node::Create("tweened");
        Tween::Move(node, {1, 2, 3}, 0.5f + 0.01f * static_cast<float>(i % 50)).SetLoops(-1, LoopType::Yoyo);
        Tween::Value(0.0f, 1.0f, 0.3f, [v = &values[i]](float x) { *v = x; }).SetLoops(-1).SetEase(Ease::InOutSine);
    }
    for (int i = 0; i < kCoroutines; ++i) Node::Create("ticker")->AddComponent<Ticker>();

    for (int f = 0; f < kWarmupFrames; ++f) world.Step(kDt);

    FrameProfile totals;
    const std::size_t allocationsBefore = AllocationCounter::calls;
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
        world.Step(kDt);
        for (int p = 0; p < FrameProfile::Count; ++p) totals.seconds[p] += world.profile.seconds[p];
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::size_t allocations = AllocationCounter::calls - allocationsBefore;

    std::printf("bench_frame: %d behaviours, %d tweens, %d coroutines, %d frames after %d warm-up frames\n",
                world.RunningBehaviourCount(), world.tweens.ActiveCount(), world.coroutines.RunningCount(), kFrames,
                kWarmupFrames);
    std::printf("  mean frame time      %8.2f us\n", seconds / kFrames * 1e6);
    const char* names[FrameProfile::Count] = {"input", "physics", "update", "coroutines", "tweens",
                                              "late update", "render", "end of frame", "destroy"};
    for (int p = 0; p < FrameProfile::Count; ++p)
        std::printf("    %-18s %8.2f us\n", names[p], totals.seconds[p] / kFrames * 1e6);
    std::printf("  allocations / frame  %8.3f  (%zu in %d frames)\n", static_cast<double>(allocations) / kFrames,
                allocations, kFrames);
    return allocations == 0 ? 0 : 1;
}
