// Small builders shared by the passenger-side prefabs: named child nodes and coloured shapes.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/render/MeshRenderer.h"
#include "platform/render/TextLabel.h"

namespace Engine {
class Node;
}

namespace PrefabParts {

// A child node at a local position.
Engine::Node* Point(Engine::Node* parent, std::string name, glm::vec3 localPosition);
// A child node drawing `shape` of `size` in `color`, its centre at `localPosition`.
Engine::MeshRenderer* Shape(Engine::Node* parent, std::string name, Engine::MeshShape shape, glm::vec3 localPosition,
                            glm::vec3 size, glm::vec4 color);
// A child node drawing white text `height` metres high, its centre at `localPosition`.
Engine::TextLabel* Label(Engine::Node* parent, std::string name, glm::vec3 localPosition, float height);

}  // namespace PrefabParts
