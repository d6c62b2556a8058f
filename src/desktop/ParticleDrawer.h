// Draws the effects' particles as camera-facing soft discs, one instanced draw per blend: the
// alpha-blended ones, then the additive ones, over the opaque scene and under the interface.
#pragma once

#include <cstddef>

#include <glm/mat4x4.hpp>

#include "desktop/Gl.h"
#include "desktop/GlNames.h"
#include "desktop/ShaderProgram.h"
#include "platform/animation/EffectDrawList.h"

namespace Desktop {

class ParticleDrawer {
public:
    ParticleDrawer();
    ParticleDrawer(const ParticleDrawer&) = delete;
    ParticleDrawer& operator=(const ParticleDrawer&) = delete;

    bool Valid() const { return shader.Valid(); }
    // `view` gives the camera's right and up, so every quad faces it. Leaves depth writes off. Returns its draw calls.
    int Draw(const Engine::EffectDrawList& list, const glm::mat4& viewProjection, const glm::mat4& view);

private:
    // Draws `count` instances from instance `first` of the buffer; returns its draw calls.
    int DrawRange(std::size_t first, std::size_t count);

    ShaderProgram shader;
    GlVertexArray vao;
    GlBuffer vbo;
    GLsizeiptr capacity = 0;  // bytes of the instance buffer; it only grows
    GLint uViewProjection = -1, uRight = -1, uUp = -1;
};

}  // namespace Desktop
