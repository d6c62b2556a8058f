// Unit meshes of the primitive shapes, built once and uploaded to the GPU.
#pragma once

#include <array>

#include "desktop/Gl.h"
#include "platform/render/MeshRenderer.h"

namespace Desktop {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLsizei vertexCount = 0;
};

class MeshLibrary {
public:
    MeshLibrary();
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    // A mesh of unit size (fits a 1×1×1 box centred on the origin) for `shape`.
    const GpuMesh& Get(Engine::MeshShape shape) const { return meshes[static_cast<size_t>(shape)]; }

private:
    std::array<GpuMesh, 5> meshes{};
};

}  // namespace Desktop
