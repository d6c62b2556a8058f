// Small builders shared by the passenger-side prefabs: named child nodes and coloured shapes.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/render/MeshRenderer.h"

namespace Engine {
class Node;
}

namespace PrefabParts {

// A child node at a local position.
Engine::Node* Point(Engine::Node* parent, std::string name, glm::vec3 localPosition);
// A child node drawing `shape` of `size` in `color`, its centre at `localPosition`.
Engine::MeshRenderer* Shape(Engine::Node* parent, std::string name, Engine::MeshShape shape, glm::vec3 localPosition,
                            glm::vec3 size, glm::vec4 color);

}  // namespace PrefabParts
