// GPU buffers of the meshes the scene draws: the primitive shapes, built once, and each distinct
// procedural MeshData, uploaded the first time a renderer shows it and dropped once nothing holds it.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "desktop/Gl.h"
#include "platform/render/MeshRenderer.h"

namespace Desktop {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei indexCount = 0;  // 0: nothing to draw (an empty or broken mesh)
    float radius = 0;        // of the sphere round the mesh's origin that holds every vertex
};

class MeshLibrary {
public:
    MeshLibrary();
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    // What `renderer` draws: its own mesh when it has one, else its shape's unit mesh.
    const GpuMesh& For(const Engine::MeshRenderer& renderer);
    // What the sun's pass draws for `renderer`: its shadow mesh when it has one, else what it draws.
    const GpuMesh& ShadowFor(const Engine::MeshRenderer& renderer);
    // Frees the buffers of procedural meshes whose last holder let go. Cheap; call once a frame.
    void DropUnheld();
    std::size_t CachedMeshes() const { return cache.size(); }

private:
    struct Cached {
        std::weak_ptr<const Engine::MeshData> data;  // expired: the address may be reused by a new mesh
        GpuMesh gpu;
    };
    const GpuMesh& Held(const std::shared_ptr<const Engine::MeshData>& data);
    const GpuMesh& Upload(const std::shared_ptr<const Engine::MeshData>& data);

    std::array<GpuMesh, 5> shapes{};
    std::unordered_map<const Engine::MeshData*, Cached> cache;
    int framesToSweep = 0;
};

}  // namespace Desktop
