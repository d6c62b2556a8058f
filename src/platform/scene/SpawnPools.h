// The named spawn-pool service for interface effects: spawn an instance by pool name, despawn it
// back (deactivated, under the pool's root). Pools live in the persistent scene.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Prefab.h"

namespace Engine {

class Node;

class SpawnPools {
public:
    // Creates (or replaces the template of) the pool `name`, with `prepare` instances made now.
    void CreatePool(const std::string& name, Prefab prefab, int prepare = 0);
    bool Exists(const std::string& name) const { return pools.contains(name); }
    // A free instance of pool `name`, activated, under `parent` (or the pool root). Null for an
    // unknown pool, with an error line.
    Node* Spawn(const std::string& name, Node* parent = nullptr);
    // Returns `instance` to pool `name`: deactivated and moved back under the pool root.
    void Despawn(const std::string& name, Node* instance);
    int CountFree(const std::string& name) const;
    void Clear() { pools.clear(); }

private:
    struct Pool {
        Prefab prefab;
        Handle<Node> root;
        std::vector<Handle<Node>> instances;
    };
    Node* Make(Pool& pool);
    std::unordered_map<std::string, Pool> pools;
};

}  // namespace Engine
