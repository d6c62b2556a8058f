// Procedural looks of board objects: shared meshes and coloured primitive shapes on child nodes.
#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {
class MeshRenderer;
class Node;
struct MeshData;
}  // namespace Engine

namespace Looks {

inline constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 Grass{0.56f, 0.8f, 0.5f, 1.0f};

// A child node at `offset` drawing `mesh` (in metres) tinted by `color`; ground paint casts no shadow.
Engine::MeshRenderer* Mesh(Engine::Node* parent, std::string name, std::shared_ptr<const Engine::MeshData> mesh,
                           glm::vec3 offset, glm::vec4 color = White, bool castShadow = true);
// A flat rectangle (x by z) lying at `offset`, seen from above.
Engine::MeshRenderer* Quad(Engine::Node* parent, std::string name, float sizeX, float sizeZ, glm::vec3 offset,
                           glm::vec4 color, int sortingOrder = 0);

}  // namespace Looks
