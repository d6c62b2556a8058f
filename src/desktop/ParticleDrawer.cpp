#include "desktop/ParticleDrawer.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

namespace Desktop {
namespace {

// The quad's corner comes from the vertex number (a strip of four); each instance is one ParticleQuad.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aCenter;
layout(location = 1) in float aSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vLocal;
out vec4 vColor;
void main() {
    vLocal = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vColor = aColor;
    vec3 world = aCenter + (uRight * vLocal.x + uUp * vLocal.y) * (0.5 * aSize);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// A disc with a soft rim, so particles read as puffs and glints rather than squares.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vLocal;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.55, 1.0, length(vLocal));
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

}  // namespace

ParticleDrawer::ParticleDrawer() : shader(kVertex, kFragment) {
    uViewProjection = shader.Uniform("uViewProjection");
    uRight = shader.Uniform("uRight");
    uUp = shader.Uniform("uUp");
    glBindVertexArray(vao);
    for (GLuint i = 0; i < 3; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
}

int ParticleDrawer::Draw(const Engine::EffectDrawList& list, const glm::mat4& viewProjection, const glm::mat4& view) {
    const std::span<const Engine::ParticleQuad> quads = list.Quads();
    if (quads.empty() || !shader.Valid()) return 0;
    glUseProgram(shader.Id());
    glUniformMatrix4fv(uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The rows of the view's rotation are the camera's right and up in world space.
    glUniform3f(uRight, view[0][0], view[1][0], view[2][0]);
    glUniform3f(uUp, view[0][1], view[1][1], view[2][1]);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const auto bytes = static_cast<GLsizeiptr>(quads.size_bytes());
    if (bytes > capacity) {
        capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, capacity, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, quads.data());
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    const std::size_t additive = list.FirstAdditive();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    int draws = DrawRange(0, additive);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    draws += DrawRange(additive, quads.size() - additive);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
    return draws;
}

int ParticleDrawer::DrawRange(std::size_t first, std::size_t count) {
    if (count == 0) return 0;
    // Core 3.3 has no base instance: the attributes start at the range's first quad instead.
    constexpr GLsizei stride = sizeof(Engine::ParticleQuad);
    const std::size_t base = first * sizeof(Engine::ParticleQuad);
    auto at = [base](std::size_t field) { return reinterpret_cast<void*>(base + field); };
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Engine::ParticleQuad, center)));
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Engine::ParticleQuad, size)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Engine::ParticleQuad, color)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
    return 1;
}

}  // namespace Desktop
