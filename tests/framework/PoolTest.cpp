// Object pools, the named spawn pools and the self-timed effects.
#include <gtest/gtest.h>

#include "framework/pool/AutoDisable.h"
#include "framework/pool/DelayDespawn.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolKeys.h"
#include "platform/core/Log.h"

using namespace Corvan::Framework;

namespace {
// Exercises node pooling in a simulated world. Pool, built here mostly by MakePool, keeps its
// instances in one list and treats an inactive node as free; world.spawnPools holds pools
// addressed by key, and its nodes carry a DelayDespawn that sends them back. Each test makes its
// World before creating nodes, since Node::Create is given none. Time moves only through
// world.Step(kDt), so durations are checked as frame counts.
constexpr float kDt = 1.0f / 60.0f;

// The lambda keeps the bare pointer, so the text must outlive the prefab; a string literal does.
Engine::Prefab Marker(const char* name) {
    return [name](Engine::Node* parent) { return Engine::Node::Create(name, parent); };
}

// The prefab and count must be set before Init, which fills the list from them: prepare 2 gives
// two inactive instances.
Pool* MakePool(int prepare) {
    auto* pool = Engine::Node::Create("stickmanPools")->AddComponent<Pool>();
    pool->prefab = Marker("Stickman");
    pool->prepareNumber = prepare;
    pool->Init();
    return pool;
}
}  // namespace

TEST(Pools, InitPreparesInactiveAndGetObjectTakesFirstFreeThenGrows) {
    Engine::World world;
    Pool* pool = MakePool(2);
    ASSERT_EQ(pool->pooledList.size(), 2u);
    EXPECT_FALSE(pool->pooledList[0]->ActiveSelf());
    Engine::Node* a = pool->GetObject();
    Engine::Node* b = pool->GetObject();
    EXPECT_EQ(a, pool->pooledList[0].Get());
    EXPECT_EQ(b, pool->pooledList[1].Get());
    Engine::Node* c = pool->GetObject();  // all busy: one more
    EXPECT_EQ(pool->pooledList.size(), 3u);
    EXPECT_TRUE(c->ActiveSelf());
    // Deactivating is enough to hand an instance back. It is first in the list, so the next
    // GetObject returns it instead of growing to four.
    a->SetActive(false);
    EXPECT_EQ(pool->GetObject(), a);
}

// A prefab that cannot be made (a broken template, logged by the prefab) leaves the pool empty.
TEST(Pools, APrefabThatMakesNothingLeavesThePoolEmpty) {
    Engine::World world;
    auto* pool = Engine::Node::Create("toastPool")->AddComponent<Pool>();
    pool->prefab = [](Engine::Node*) -> Engine::Node* { return nullptr; };
    pool->prepareNumber = 4;
    pool->Init();
    EXPECT_TRUE(pool->pooledList.empty());
    // With nothing free, GetObject turns to the prefab again; a null result reaches the caller and
    // must not be stored as an entry.
    EXPECT_EQ(pool->GetObject(), nullptr);
    EXPECT_TRUE(pool->pooledList.empty());
}

TEST(Pools, ResetWithSetParentBringsEveryInstanceHomeAndReportsDestroyedOnes) {
    Engine::World world;
    Pool* pool = MakePool(3);
    Engine::Node* board = Engine::Node::Create("board");
    for (int i = 0; i < 3; ++i) pool->GetObject()->SetParent(board);
    Engine::Destroy(board->GetChild(2));
    // The destruction has to take effect before the reset, so that the pool meets a handle that
    // tests false.
    world.Step(kDt);
    Engine::Log::Capture cap;
    pool->ResetWithSetParent();
    EXPECT_TRUE(cap.Contains("some item pooled destroy!: stickmanPools"));
    for (const auto& h : pool->pooledList) {
        if (!h) continue;
        EXPECT_FALSE(h->ActiveSelf());
        EXPECT_EQ(h->Parent(), pool->node());
    }
    pool->ClearPool();
    EXPECT_TRUE(cap.Contains("stickmanPools missing item"));
}

TEST(SpawnPools, SpawnDespawnAndDelayDespawnReturnsAfterItsDuration) {
    Engine::World world;
    auto& pools = world.spawnPools;
    pools.CreatePool(PoolKeys::notification, [](Engine::Node* parent) {
        Engine::Node* n = Engine::Node::Create("notification", parent);
        // The key tells the component which pool to return its node to.
        n->AddComponent<DelayDespawn>()->poolKey = PoolKeys::notification;
        return n;
    }, 1);
    EXPECT_EQ(pools.CountFree(PoolKeys::notification), 1);
    Engine::Node* ui = Engine::Node::Create("ui");
    Engine::Node* shown = pools.Spawn(PoolKeys::notification, ui);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Parent(), ui);
    EXPECT_EQ(pools.CountFree(PoolKeys::notification), 0);
    // 119 frames are 1.98 s; the 120th completes the default two seconds.
    for (int i = 0; i < 119; ++i) world.Step(kDt);
    EXPECT_TRUE(shown->ActiveSelf());
    world.Step(kDt);
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_NE(shown->Parent(), ui);
    Engine::Log::Capture cap;
    EXPECT_EQ(pools.Spawn("nope"), nullptr);
    EXPECT_TRUE(cap.Contains("nope"));
}

TEST(SpawnPools, DisablingADelayDespawnReturnsItAtOnce) {
    Engine::World world;
    world.spawnPools.CreatePool(PoolKeys::coin, [](Engine::Node* parent) {
        Engine::Node* n = Engine::Node::Create("coin", parent);
        n->AddComponent<DelayDespawn>()->poolKey = PoolKeys::coin;
        return n;
    });
    Engine::Node* ui = Engine::Node::Create("ui");
    Engine::Node* coin = world.spawnPools.Spawn(PoolKeys::coin, ui);
    // No step follows: the despawn must happen inside this call. Turning off a parent leaves the
    // child's own flag alone, so the false ActiveSelf below shows that the coin itself was
    // returned.
    ui->SetActive(false);
    EXPECT_NE(coin->Parent(), ui);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(world.spawnPools.CountFree(PoolKeys::coin), 1);
}

TEST(AutoDisables, DeactivatesOnceTimeExceedsDurationAndRestartsOnEnable) {
    Engine::World world;
    Engine::Node* fx = Engine::Node::Create("fx");
    fx->AddComponent<AutoDisable>()->SetDuration(0.5f);
    for (int i = 0; i < 29; ++i) world.Step(kDt);  // 29/60 s counted
    EXPECT_TRUE(fx->ActiveSelf());
    world.Step(kDt);  // about 0.5 s: float rounding decides, so only the next frame is certain
    world.Step(kDt);
    EXPECT_FALSE(fx->ActiveSelf());
    // Enabling sets the clock back to zero, so a reused effect runs its full duration again.
    fx->SetActive(true);
    EXPECT_EQ(fx->GetComponent<AutoDisable>()->time, 0.0f);
}
