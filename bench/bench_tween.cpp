// Cost of the tween engine: one update of 10,000 and 64,000 running float tweens (through a setter) and
// position tweens (on nodes), in nanoseconds per tween; and starting tweens into warm pools, in bytes
// allocated per tween started (counted by the replaced global operator new), which must be zero.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Engine;

constexpr float kDt = 1.0f / 60.0f;

void ReportPerTween(benchmark::State& state, std::int64_t tweens) {
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations() * tweens),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Endless yoyo loops, so every tween runs for the whole measurement; durations are spread so the
// tweens are at different points of their loops.
float Duration(int i) { return 0.5f + 0.001f * static_cast<float>(i % 500); }

void BM_UpdateFloatTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    std::vector<float> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        Tween::Value(0.0f, 1.0f, Duration(i), [v = &values[static_cast<size_t>(i)]](float x) { *v = x; })
            .SetLoops(-1, LoopType::Yoyo);
    world.tweens.Update(kDt, kDt);
    for (auto _ : state) {
        world.tweens.Update(kDt, kDt);
        benchmark::DoNotOptimize(values.data());
    }
    ReportPerTween(state, count);
}

void BM_UpdatePositionTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    for (int i = 0; i < count; ++i) {
        Node* node = Node::Create("n");
        Tween::Move(node, {static_cast<float>(i % 100), 1, 2}, Duration(i)).SetLoops(-1, LoopType::Yoyo);
    }
    world.tweens.Update(kDt, kDt);
    for (auto _ : state) world.tweens.Update(kDt, kDt);
    ReportPerTween(state, count);
}

// Starts a batch of float and position tweens (one with a completion callback) and kills them again.
void BM_StartTweens(benchmark::State& state) {
    constexpr int kBatch = 1000;
    World world;
    std::vector<Node*> nodes;
    for (int i = 0; i < kBatch; ++i) nodes.push_back(Node::Create("n"));
    float sink = 0;
    const auto batch = [&] {
        for (int i = 0; i < kBatch; ++i) {
            Tween::Value(0.0f, 1.0f, 1, [&sink](float x) { sink = x; });
            Tween::Move(nodes[static_cast<size_t>(i)], {1, 2, 3}, 1).SetEase(Ease::OutBack).OnComplete([&sink] {
                sink += 1;
            });
        }
        Tween::KillAll();
    };
    batch();  // warm the pools
    std::int64_t starts = 0;
    const std::size_t bytesBefore = AllocationCounter::bytes;
    for (auto _ : state) {
        batch();
        starts += 2 * kBatch;
    }
    state.counters["bytes_per_start"] =
        static_cast<double>(AllocationCounter::bytes - bytesBefore) / static_cast<double>(starts);
    state.counters["per_start"] =
        benchmark::Counter(static_cast<double>(starts), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(sink);
}

BENCHMARK(BM_UpdateFloatTweens)->Arg(10000)->Arg(64000);
BENCHMARK(BM_UpdatePositionTweens)->Arg(10000)->Arg(64000);
BENCHMARK(BM_StartTweens);

}  // namespace

BENCHMARK_MAIN();
