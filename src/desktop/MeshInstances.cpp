#include "desktop/MeshInstances.h"

#include <algorithm>
#include <cstdint>

namespace Desktop {

MeshInstances::MeshInstances() {
    glGenBuffers(1, &vbo);
    instances.reserve(1024);
}

MeshInstances::~MeshInstances() { glDeleteBuffers(1, &vbo); }

std::size_t MeshInstances::Add(const MeshInstance& instance) {
    instances.push_back(instance);
    return instances.size() - 1;
}

void MeshInstances::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance));
    // Fresh storage every frame: the driver need not wait for the last frame's draws to finish with it.
    capacity = std::max<GLsizeiptr>(bytes, capacity);
    glBufferData(GL_ARRAY_BUFFER, capacity, nullptr, GL_STREAM_DRAW);
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
}

void MeshInstances::PointAt(std::size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const std::uintptr_t base = first * sizeof(MeshInstance);
    for (GLuint column = 0; column < 7; ++column) {  // four of the model matrix, colour, glow colour, params
        const GLuint location = 3 + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + column * sizeof(glm::vec4)));
        glVertexAttribDivisor(location, 1);
    }
}

}  // namespace Desktop
