// A collision volume on a node, seen by ray casts and overlap queries and reporting trigger overlaps.
// Its layer is its node's layer. It is in the world's physics while it is enabled on an active node.
#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Behaviour.h"

namespace Engine {

class PhysicsWorld;

class Collider : public Behaviour {
public:
    ~Collider() override;

    // A trigger reports the colliders that begin to overlap it (OnTriggerEnter on both nodes).
    // Queries see triggers unless asked not to (see QueryTriggers).
    bool isTrigger = false;

    // The volume in world space, from the node's current placement.
    virtual OrientedBox WorldBox() const = 0;
    // The point of the volume nearest to `point` (the point itself when inside), from the node's
    // current placement.
    virtual glm::vec3 ClosestPoint(glm::vec3 point) const = 0;

    // In the physics world now: enabled, on an active node, not destroyed.
    bool InPhysics() const { return physics != nullptr; }

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics = nullptr;  // the world it is registered with
    int slot = -1;                    // its body in that world
};

}  // namespace Engine
