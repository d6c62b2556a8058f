// What a node looks like: a coloured primitive shape drawn at the node's world transform.
// The art is procedural; renderers draw every running MeshRenderer of the loaded scenes.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/render/MeshData.h"
#include "platform/scene/Behaviour.h"

namespace Engine {

enum class MeshShape {
    Box,       // unit cube centred on the origin, scaled by `size`
    Cylinder,  // axis along local y, diameter size.x (and size.z), height size.y
    Sphere,    // diameter size.x
    Capsule,   // axis along local y: a cylinder with round ends, diameter size.x, total height size.y
    Quad,      // flat square in the local x-z plane, facing +y (seen from above), size.x × size.z
};

class MeshRenderer final : public Behaviour {
public:
    MeshShape shape = MeshShape::Box;
    glm::vec3 size{1.0f};     // metres, before the node's scale
    glm::vec3 offset{0.0f};   // local offset of the shape's centre from the node
    glm::vec4 color{1.0f};    // linear RGBA; alpha below 1 blends
    float highlight = 0;      // 0..1 glow mixed towards white (hit flash, selection)
    int sortingOrder = 0;     // higher draws later among transparent shapes
    // When set, drawn instead of `shape`: the mesh's own units scaled by `size`, its vertex colours
    // mixed with `color` by each vertex's tint share; `color.a` still decides blending.
    std::shared_ptr<const MeshData> mesh;
    bool castShadow = true;   // flat ground paint casts none
    // When set, the sun's pass draws this in the mesh's place (same units, same `size`): a plainer shape
    // casts the same shadow with fewer vertices.
    std::shared_ptr<const MeshData> shadowMesh;
};

}  // namespace Engine
