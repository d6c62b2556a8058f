// A component on a node with the engine lifecycle:
// Awake → OnEnable → Start (before its first Update) → Update / LateUpdate each frame → OnDisable → OnDestroy.
#pragma once

#include "platform/coroutine/Task.h"
#include "platform/core/Object.h"

namespace Engine {

class Collider;
class Node;
class World;

class Behaviour : public Object {
public:
    Behaviour() = default;
    ~Behaviour() override = default;

    Node* node() const { return owner; }
    bool Enabled() const { return enabled; }
    // Disabling runs OnDisable and takes it off the frame loop; its coroutines keep their place.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Runs the task at once up to its first wait, then from the frame loop. It stops when this
    // behaviour's node is deactivated or destroyed.
    CoroutineHandle StartCoroutine(Task task);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Physics notice: a collider on this node and `other` began to overlap, at least one of them a
    // trigger (sent in the physics phase; see PhysicsWorld::Sync).
    virtual void OnTriggerEnter(Collider* other) { (void)other; }

private:
    friend class Node;
    friend class World;

    Node* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool running = false;       // OnEnable ran and OnDisable has not
    bool destroyQueued = false;
    int activeIndex = -1;       // slot in the world's list of running behaviours
};

}  // namespace Engine
