/*
 * Turns a node toward a level heading, by a share of the remaining angle per call.
 */
#include "board/routing/TurnHelper.h"

#include "board/routing/Facing.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"

void TurnHelper::Turn(Engine::Node* node, glm::vec3 direction, float speed) {
    direction.y = 0.0f;
    // A purely vertical direction is zero by now and could not be normalized.
    if (!Facing::HasDirection(direction)) return;
    Facing::TurnToward(*node, Facing::Of(direction), Engine::Time::deltaTime() * speed);
}
