/*
 * Each builder creates a named child node through Point, and Shape and Label then add one
 * component to it and fill in its fields. They return the component rather than the node, so a
 * caller needing the node asks the component for it.
 */
#include "passengers/prefabs/PrefabParts.h"

#include "platform/scene/Node.h"

namespace PrefabParts {

// The name is taken by value and moved on, so a temporary from fmt::format is not copied.
Engine::Node* Point(Engine::Node* parent, std::string name, glm::vec3 localPosition) {
    Engine::Node* point = Engine::Node::Create(std::move(name), parent);
    point->localPosition = localPosition;
    return point;
}

Engine::MeshRenderer* Shape(Engine::Node* parent, std::string name, Engine::MeshShape shape, glm::vec3 localPosition,
                            glm::vec3 size, glm::vec4 color) {
    Engine::MeshRenderer* renderer = Point(parent, std::move(name), localPosition)->AddComponent<Engine::MeshRenderer>();
    renderer->shape = shape;
    renderer->size = size;
    renderer->color = color;
    return renderer;
}

Engine::TextLabel* Label(Engine::Node* parent, std::string name, glm::vec3 localPosition, float height) {
    auto* label = Point(parent, std::move(name), localPosition)->AddComponent<Engine::TextLabel>();
    label->height = height;
    return label;
}

}  // namespace PrefabParts
