// Cost of the physics facade on a full lot: a long ray across 60 boxes (nearest hit and every hit),
// and the per-frame sync with 60 colliders of which 10 are moving triggers. Each case also reports
// heap allocations per iteration, which must stay at zero once warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

// Counts every malloc of the process (Bullet allocates with malloc, not operator new) and forwards
// to glibc's own.
extern "C" void* __libc_malloc(std::size_t size);
namespace {
std::atomic<std::size_t> mallocCalls{0};
}  // namespace
extern "C" void* malloc(std::size_t size) {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace {

using namespace Engine;

// A lot of 6 × 10 buses, 3 units apart, with 2 × 1 × 4 boxes on the bus layer.
struct Lot {
    explicit Lot(int triggers) {
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 6; ++column) {
                Node* bus = Node::Create("bus");
                bus->layer = 6;
                bus->localPosition = {column * 3.0f, 0.0f, row * 5.0f};
                bus->AddComponent<BoxCollider>(BoxColliderDef{.size = {2, 1, 4}});
            }
        // Trigger volumes just ahead of a bus, moving in and out of the next one as bumping buses do.
        for (int i = 0; i < triggers; ++i) {
            Node* volume = Node::Create("volume");
            volume->localPosition = {(i % 6) * 3.0f, 0.0f, (i / 6) * 5.0f + 2.5f};
            volume->AddComponent<BoxCollider>(BoxColliderDef{.size = {1.8f, 0.8f, 1.0f}, .isTrigger = true});
            this->triggers.push_back(volume);
        }
        world.physics.Sync();
    }

    World world;
    std::vector<Node*> triggers;
};

void ReportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(mallocCalls.load() - before), benchmark::Counter::kAvgIterations);
}

// Diagonally across the whole lot, in the plane of the boxes, 1000 units long.
constexpr glm::vec3 kRayOrigin{-5.0f, 0.0f, -5.0f};
const glm::vec3 kRayDirection = glm::normalize(glm::vec3(15.0f, 0.0f, 45.0f) - kRayOrigin);

void BM_RaycastAcross60Boxes(benchmark::State& state) {
    Lot lot(0);
    RaycastHit hit;
    const std::size_t before = mallocCalls.load();
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast(kRayOrigin, kRayDirection, hit, 1000.0f, 1 << 6));
    ReportAllocations(state, before);
}
BENCHMARK(BM_RaycastAcross60Boxes);

void BM_RaycastAllAcross60Boxes(benchmark::State& state) {
    Lot lot(0);
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(kRayOrigin, kRayDirection, hits, 1000.0f);
    state.counters["hits"] = static_cast<double>(hits.size());
    const std::size_t before = mallocCalls.load();
    for (auto _ : state) benchmark::DoNotOptimize(Physics::RaycastAll(kRayOrigin, kRayDirection, hits, 1000.0f));
    ReportAllocations(state, before);
}
BENCHMARK(BM_RaycastAllAcross60Boxes);

void BM_SyncWith60CollidersAnd10Triggers(benchmark::State& state) {
    Lot lot(10);
    long frame = 0;
    auto moveTriggers = [&] {
        ++frame;
        const float offset = 0.6f * std::sin(static_cast<float>(frame) * 0.2f);  // in and out every ~30 frames
        for (size_t i = 0; i < lot.triggers.size(); ++i)
            lot.triggers[i]->localPosition.z = static_cast<float>(i / 6) * 5.0f + 2.5f + offset;
    };
    for (int warm = 0; warm < 100; ++warm) {
        moveTriggers();
        lot.world.physics.Sync();
    }
    const std::size_t before = mallocCalls.load();
    for (auto _ : state) {
        moveTriggers();
        lot.world.physics.Sync();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_SyncWith60CollidersAnd10Triggers);

}  // namespace

BENCHMARK_MAIN();
