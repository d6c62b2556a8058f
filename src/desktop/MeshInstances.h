// Per-instance data of the mesh draws of one frame, in one buffer uploaded once a frame: each batch of
// a mesh is one instanced draw over a run of it.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/Gl.h"
#include "desktop/GlNames.h"

namespace Desktop {

// Five vectors a vertex fetches: a software rasteriser fetches them for every vertex, not once.
struct MeshInstance {
    glm::vec4 rows[3];  // the model matrix's top rows; the bottom row of a placement is 0 0 0 1
    glm::vec4 color;    // the renderer's tint; alpha blends
    glm::vec4 overlay;  // what the lit colour is mixed towards (a hit flash's white, a glow) and how far

    MeshInstance(const glm::mat4& model, glm::vec4 color, glm::vec4 overlay = glm::vec4(0.0f));
};

class MeshInstances {
public:
    MeshInstances();
    MeshInstances(const MeshInstances&) = delete;
    MeshInstances& operator=(const MeshInstances&) = delete;

    void Clear() { instances.clear(); }
    // Index of the new instance.
    std::size_t Add(const MeshInstance& instance);
    // Sends this frame's instances to the GPU.
    void Upload();
    // Points the bound vertex array's instance attributes (locations 3..9) at instance `first`.
    void PointAt(std::size_t first) const;

private:
    std::vector<MeshInstance> instances;
    GlBuffer vbo;
    GLsizeiptr capacity = 0;  // bytes; it only grows
};

}  // namespace Desktop
