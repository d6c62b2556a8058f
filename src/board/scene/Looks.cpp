/*
 * Builds one child node per call, gives it a renderer and hands that back so the caller can go on
 * adjusting it. Mesh and Quad both go through Shape, which sets what they share, and then add only
 * their own settings.
 */
#include "board/scene/Looks.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

namespace Looks {

namespace {
Engine::MeshRenderer* Shape(Engine::Node* parent, std::string name, Engine::MeshShape shape, glm::vec3 size,
                            glm::vec3 offset, glm::vec4 color) {
    Engine::Node* node = Engine::Node::Create(std::move(name), parent);
    node->localPosition = offset;
    auto* renderer = node->AddComponent<Engine::MeshRenderer>();
    renderer->shape = shape;
    renderer->size = size;
    renderer->color = color;
    return renderer;
}
}  // namespace

Engine::MeshRenderer* Mesh(Engine::Node* parent, std::string name, std::shared_ptr<const Engine::MeshData> mesh,
                           glm::vec3 offset, glm::vec4 color, bool castShadow) {
    // The box and the unit size just fill Shape's arguments; the mesh assigned below already has
    // its dimensions in metres.
    Engine::MeshRenderer* renderer = Shape(parent, std::move(name), Engine::MeshShape::Box, glm::vec3(1.0f), offset, color);
    renderer->mesh = std::move(mesh);
    renderer->castShadow = castShadow;
    return renderer;
}

Engine::MeshRenderer* Quad(Engine::Node* parent, std::string name, float sizeX, float sizeZ, glm::vec3 offset,
                           glm::vec4 color, int sortingOrder) {
    Engine::MeshRenderer* renderer =
        Shape(parent, std::move(name), Engine::MeshShape::Quad, {sizeX, 1.0f, sizeZ}, offset, color);
    renderer->sortingOrder = sortingOrder;
    // Set here rather than by a parameter, so a caller wanting a shadow must change the returned
    // renderer.
    renderer->castShadow = false;  // flat paint
    return renderer;
}

}  // namespace Looks
