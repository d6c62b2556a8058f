// Draws TextLabels as textured quads on the ground, after the scene's shapes.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/ShaderProgram.h"
#include "desktop/TextCache.h"

namespace Engine {
class TextLabel;
}  // namespace Engine

namespace Desktop {

class TextDrawer {
public:
    explicit TextDrawer(const std::string& fontFile);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // Takes `label` into the next Draw when it is running.
    void Add(const Engine::TextLabel& label);
    // Returns its draw calls.
    int Draw(const glm::mat4& viewProjection);

private:
    ShaderProgram shader;
    TextCache cache;
    GLuint vao = 0, vbo = 0;
    GLint uModel = -1, uViewProjection = -1, uColor = -1;
    std::vector<const Engine::TextLabel*> labels;
};

}  // namespace Desktop
