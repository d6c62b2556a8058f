// A procedural mesh: built once by game code, shared by every MeshRenderer that draws it, uploaded by
// the back end the first time it is seen. Vertex colours carry the fixed paint (glass, tyres, markings);
// a vertex's alpha says how much the renderer's tint colours it (1: body paint takes the bus colour).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color{1.0f};  // rgb: own colour; a: share of the renderer's tint
};

struct MeshData {
    std::string name;                 // for diagnostics
    std::vector<MeshVertex> vertices;
    // Triangles, counter-clockwise seen from outside when the numbers are read right-handed (x right, y up,
    // z towards the eye); the game's left-handed camera sees them clockwise. Faces turned away are not drawn.
    std::vector<std::uint32_t> indices;
};

// `mesh` with each vertex once: a vertex equal to an earlier one in every attribute (to a hundredth of a
// millimetre) is dropped and its indices point at the first. Where faces meet in a corner of one normal
// and paint, the corner is shaded once.
MeshData Welded(const MeshData& mesh);

}  // namespace Engine
