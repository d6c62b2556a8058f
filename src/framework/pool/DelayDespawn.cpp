/*
 * Enabling starts a timer that despawns the node into its pool after `duration`; a disable stops
 * the timer and despawns it then, provided the pool still exists.
 */
#include "framework/pool/DelayDespawn.h"

namespace Corvan::Framework {

void DelayDespawn::OnEnable() { wait = StartCoroutine(DespawnLater()); }

Engine::Task DelayDespawn::DespawnLater() {
    co_await Engine::Seconds(duration);
    Engine::World::Current().spawnPools.Despawn(poolKey, node());
}

void DelayDespawn::OnDisable() {
    Engine::World& world = Engine::World::Current();
    if (!world.spawnPools.Exists(poolKey)) return;
    StopCoroutine(wait);
    world.spawnPools.Despawn(poolKey, node());
}

}  // namespace Corvan::Framework
