/*
 * Strips a bus entering the zone; colliders whose own node has no Car are ignored.
 */
#include "board/car/CarRemovePartTrigger.h"

#include "board/car/Car.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Node.h"

void CarRemovePartTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (Car* car = other->node()->GetComponent<Car>()) car->RemoveParts();
}
