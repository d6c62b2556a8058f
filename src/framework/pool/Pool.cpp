/*
 * Hands out inactive instances of one prefab and makes another when none is free. There is no call
 * to give one back: an instance counts as free once its node is inactive, so deactivating it is
 * enough. CreateObject fills the list, and the other methods walk it through handles, which read
 * null when a node is gone.
 */
#include "framework/pool/Pool.h"

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace Corvan::Framework {

void Pool::Init() {
    pooledList.clear();
    for (int i = 0; i < prepareNumber; ++i) {
        Engine::Node* made = CreateObject();
        if (!made) return;  // the prefab said why
        made->SetActive(false);
    }
}

Engine::Node* Pool::CreateObject() {
    Engine::Node* instance = prefab(node());
    if (instance) pooledList.emplace_back(instance);
    return instance;
}

Engine::Node* Pool::GetObject() {
    for (const auto& h : pooledList)
        if (Engine::Node* n = h.Get(); n && !n->ActiveSelf()) {
            n->SetActive(true);  // activation is what resets a pooled bus or passenger
            return n;
        }
    Engine::Node* made = CreateObject();
    if (made) made->SetActive(true);
    return made;
}

void Pool::ResetWithSetParent() {
    for (const auto& h : pooledList) {
        Engine::Node* n = h.Get();
        if (!n) {
            Engine::Log::Error("some item pooled destroy!: {}", node()->name);
            continue;
        }
        n->SetActive(false);
        // Stopped here so that no running tween goes on changing an instance that now counts as
        // free.
        Engine::Tween::Kill(n);
        n->SetParent(node(), false);
    }
}

void Pool::ClearPool() {
    for (const auto& h : pooledList) {
        if (Engine::Node* n = h.Get())
            n->SetActive(false);
        else
            Engine::Log::Error("{} missing item", node()->name);
    }
}

}  // namespace Corvan::Framework
