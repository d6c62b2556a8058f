/*
 * Keeps named pools of prefab instances that are switched on and off rather than made anew for
 * each use. CreatePool must come first for a name; Spawn then reuses an inactive instance or makes
 * one, and Despawn switches it off. The active flag alone records that an instance is free, so a
 * spawned node deactivated elsewhere also becomes free.
 */
#include "platform/scene/SpawnPools.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Engine {

void SpawnPools::CreatePool(const std::string& name, Prefab prefab, int prepare) {
    Pool& pool = pools[name];
    pool.prefab = std::move(prefab);
    // A second call for the same name keeps a live root and the existing instances; only later
    // instances come from the new prefab.
    if (!pool.root) {
        Node* root = World::Current().CreateNode("SpawnPool " + name);
        World::Current().DontDestroyOnLoad(root);
        pool.root = root;
    }
    for (int i = 0; i < prepare; ++i) Make(pool)->SetActive(false);
}

Node* SpawnPools::Make(Pool& pool) {
    Node* instance = pool.prefab(pool.root.Get());
    pool.instances.emplace_back(instance);
    return instance;
}

Node* SpawnPools::Spawn(const std::string& name, Node* parent) {
    auto it = pools.find(name);
    if (it == pools.end()) {
        Log::Error("Spawn pool not found: {}", name);
        return nullptr;
    }
    Pool& pool = it->second;
    Node* found = nullptr;
    // A handle that gives null is skipped, not erased.
    for (const auto& h : pool.instances)
        if (Node* n = h.Get(); n && !n->ActiveSelf()) {
            found = n;
            break;
        }
    if (!found) found = Make(pool);
    if (parent) found->SetParent(parent, false);
    found->SetActive(true);
    return found;
}

void SpawnPools::Despawn(const std::string& name, Node* instance) {
    auto it = pools.find(name);
    if (it == pools.end() || !instance) return;
    instance->SetActive(false);
    if (Node* root = it->second.root.Get(); root && instance->Parent() != root) instance->SetParent(root, false);
}

int SpawnPools::CountFree(const std::string& name) const {
    auto it = pools.find(name);
    if (it == pools.end()) return 0;
    int free = 0;
    for (const auto& h : it->second.instances)
        if (Node* n = h.Get(); n && !n->ActiveSelf()) ++free;
    return free;
}

}  // namespace Engine
