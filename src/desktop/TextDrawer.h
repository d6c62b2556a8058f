// Draws TextLabels as textured quads on the ground, after the scene's shapes, their rasters kept in a
// text cache of their own: a count that changes at every boarding leaves no texture behind.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/GlNames.h"
#include "desktop/ShaderProgram.h"
#include "desktop/UiTextCache.h"

namespace Engine {
class TextLabel;
}  // namespace Engine

namespace Desktop {

class TextDrawer {
public:
    explicit TextDrawer(FontLibrary& fonts);
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // Takes `label` into the next Draw when it is running.
    void Add(const Engine::TextLabel& label);
    // Returns its draw calls.
    int Draw(const glm::mat4& viewProjection);
    std::size_t CachedTexts() const { return cache.Size(); }

private:
    ShaderProgram shader;
    UiTextCache cache;
    GlVertexArray vao;
    GlBuffer vbo;
    GLint uModel = -1, uViewProjection = -1, uColor = -1;
    std::vector<const Engine::TextLabel*> labels;
    std::vector<std::string_view> lines{std::string_view{}};  // a label is one line
};

}  // namespace Desktop
