/*
 * Switches a behaviour on or off within its node's activation, and passes coroutine calls to the
 * coroutines of the owner's world, with this behaviour as their owner.
 */
#include "platform/scene/Behaviour.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // On an inactive node only the flag changes; Node::RefreshActivation reads it once the node
    // becomes active.
    if (!owner || !owner->ActiveInHierarchy() || destroyQueued) return;
    if (value && !running) {
        if (!awoken) {
            // Set before the call, so that a SetEnabled made inside Awake cannot run Awake twice.
            awoken = true;
            Awake();
        }
        owner->world.Activate(*this);
    } else if (!value && running) {
        owner->world.Deactivate(*this, false);
    }
}

bool Behaviour::IsActiveAndEnabled() const { return running; }

CoroutineHandle Behaviour::StartCoroutine(Task task) {
    if (!owner || !owner->ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the node '{}' is inactive", owner ? owner->name : "?");
        return {};
    }
    World& w = owner->world;
    return w.coroutines.Start(std::move(task), this, w.time);
}

void Behaviour::StopCoroutine(CoroutineHandle handle) {
    if (owner) owner->world.coroutines.Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    if (owner) owner->world.coroutines.StopAll(this);
}

}  // namespace Engine
