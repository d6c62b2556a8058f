// One pool of prepared instances of one template. An instance is free while it is inactive.
#pragma once

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/scene/Prefab.h"

namespace Corvan::Framework {

class Pool : public Engine::Behaviour {
public:
    Engine::Prefab prefab;                         // what the pool makes, under the pool's node; may fail (null)
    int prepareNumber = 10;                        // instances made by Init
    std::vector<Engine::Handle<Engine::Node>> pooledList;  // every instance made, in creation order

    // Starts an empty list and makes prepareNumber instances, each deactivated.
    void Init();
    // The first existing inactive instance in list order, activated; a new one when none is free; null
    // when the prefab makes none.
    Engine::Node* GetObject();
    // Deactivates every instance, stops its tweens and moves it back under the pool's node.
    void ResetWithSetParent();
    // Deactivates every instance.
    void ClearPool();

private:
    Engine::Node* CreateObject();
};

}  // namespace Corvan::Framework
