// Turning a walker toward its heading on the ground plane.
#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Node;
}

struct TurnHelper {
    // Drops the vertical part of `direction`; when something is left, turns the node toward facing it
    // with factor frame time × speed.
    static void Turn(Engine::Node* node, glm::vec3 direction, float speed);
};
