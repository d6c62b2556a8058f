/*
 * `physics` is null while unregistered, so a collider disabled and then destroyed is unregistered
 * just once.
 */
#include "platform/physics/Collider.h"

#include "platform/core/World.h"

namespace Engine {

Collider::~Collider() {
    if (physics) physics->Unregister(*this);
}

void Collider::OnEnable() { World::Current().physics.Register(*this); }

void Collider::OnDisable() {
    if (physics) physics->Unregister(*this);
}

}  // namespace Engine
