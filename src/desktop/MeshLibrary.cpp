/*
 * Turns mesh data into vertex arrays and buffers and finds them again by the data's address.
 * Shapes are built in the constructor and live as long as the library; other meshes go through
 * Held, which uploads on a miss, and leave in DropUnheld's sweep. The cache holds weak pointers,
 * so it never keeps a mesh alive. A returned reference survives later insertions into the map, but
 * not the sweep that erases its entry.
 */
#include "desktop/MeshLibrary.h"

#include <algorithm>
#include <cstddef>

#include "desktop/PrimitiveMeshes.h"
#include "platform/core/Log.h"

namespace Desktop {
namespace {

// A sweep every second at 60 frames a second: a mesh let go of lives on for at most that long.
constexpr int kFramesPerSweep = 60;

// Why the mesh cannot be drawn, or nothing when it can.
const char* Fault(const Engine::MeshData& m) {
    // An empty mesh passes both checks and uploads with an index count of 0.
    if (m.indices.size() % 3 != 0) return "its index count is not a multiple of 3";
    const auto outside = std::find_if(m.indices.begin(), m.indices.end(), [&](std::uint32_t i) { return i >= m.vertices.size(); });
    if (outside != m.indices.end()) return "an index points past its vertices";
    return nullptr;
}

GpuMesh UploadMesh(const Engine::MeshData& m) {
    GpuMesh gpu;
    if (const char* fault = Fault(m)) {
        Engine::Log::Warning("Mesh \"{}\" is not drawn: {}", m.name, fault);
        // The zeroed result is cached like a good one, so the warning comes once per upload, not
        // once per frame.
        return gpu;
    }
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(Engine::MeshVertex)), m.vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound here and stay bound until the
    // element buffer is set.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)), m.indices.data(),
                 GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Engine::MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Engine::MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Engine::MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Engine::MeshVertex, color)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(m.indices.size());
    for (const Engine::MeshVertex& v : m.vertices) gpu.radius = std::max(gpu.radius, glm::length(v.position));
    return gpu;
}

// Deleting name 0 does nothing in GL, so a faulty mesh or a fresh cache slot may pass through; the
// reset makes a second call harmless.
void Free(GpuMesh& gpu) {
    glDeleteBuffers(1, &gpu.ebo);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteVertexArrays(1, &gpu.vao);
    gpu = {};
}

}  // namespace

MeshLibrary::MeshLibrary() {
    for (size_t s = 0; s < shapes.size(); ++s) shapes[s] = UploadMesh(PrimitiveMesh(static_cast<Engine::MeshShape>(s)));
}

MeshLibrary::~MeshLibrary() {
    for (GpuMesh& m : shapes) Free(m);
    for (auto& [key, cached] : cache) Free(cached.gpu);
}

const GpuMesh& MeshLibrary::For(const Engine::MeshRenderer& renderer) {
    if (!renderer.mesh) return shapes[static_cast<size_t>(renderer.shape)];
    return Held(renderer.mesh);
}

const GpuMesh& MeshLibrary::ShadowFor(const Engine::MeshRenderer& renderer) {
    return renderer.shadowMesh ? Held(renderer.shadowMesh) : For(renderer);
}

const GpuMesh& MeshLibrary::Held(const std::shared_ptr<const Engine::MeshData>& data) {
    // Only the address is compared: data altered in place behind a live pointer keeps its old
    // buffers.
    const auto found = cache.find(data.get());
    if (found != cache.end() && !found->second.data.expired()) return found->second.gpu;
    return Upload(data);
}

const GpuMesh& MeshLibrary::Upload(const std::shared_ptr<const Engine::MeshData>& data) {
    Cached& slot = cache[data.get()];
    Free(slot.gpu);  // a mesh gone since the last sweep, at the same address
    slot = {data, UploadMesh(*data)};
    return slot.gpu;
}

void MeshLibrary::DropUnheld() {
    // The counter starts at 0, so the first call sweeps; then 59 calls return here and the 60th
    // sweeps.
    if (--framesToSweep > 0) return;
    framesToSweep = kFramesPerSweep;
    for (auto it = cache.begin(); it != cache.end();) {
        if (!it->second.data.expired()) {
            ++it;
            continue;
        }
        Free(it->second.gpu);
        it = cache.erase(it);
    }
}

}  // namespace Desktop
