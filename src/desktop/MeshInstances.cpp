/*
 * Gathers the frame's instance records in a vector, copies them to one stream buffer and aims the
 * vertex attributes at a run of them. Upload belongs after the last Add and before the first draw,
 * since PointAt only sets byte offsets into the buffer.
 */
#include "desktop/MeshInstances.h"

#include <algorithm>
#include <cstdint>

#include <glm/gtc/matrix_access.hpp>

namespace Desktop {

MeshInstance::MeshInstance(const glm::mat4& model, glm::vec4 color, glm::vec4 overlay)
    : rows{glm::row(model, 0), glm::row(model, 1), glm::row(model, 2)}, color(color), overlay(overlay) {}

MeshInstances::MeshInstances() { instances.reserve(1024); }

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
    // A record is five vec4s, 80 bytes: for `first` = 2 the base is 160 and the colour, vector 3,
    // starts at 208.
    const std::uintptr_t base = first * sizeof(MeshInstance);
    for (GLuint vector = 0; vector < 5; ++vector) {  // three rows of the model matrix, colour, overlay
        const GLuint location = 3 + vector;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + vector * sizeof(glm::vec4)));
        // Divisor 1 steps the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

}  // namespace Desktop
