// Draws WorldSprites as pictures of the sprite atlas standing in their nodes' x-y planes, over the scene
// (the emoji bubbles must read over the passengers and buses), far ones first.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "desktop/GlNames.h"
#include "desktop/ShaderProgram.h"
#include "desktop/SpriteAtlas.h"

namespace Engine {
class WorldSprite;
}  // namespace Engine

namespace Desktop {

class WorldSpriteDrawer {
public:
    explicit WorldSpriteDrawer(const SpriteAtlas& atlas);
    WorldSpriteDrawer(const WorldSpriteDrawer&) = delete;
    WorldSpriteDrawer& operator=(const WorldSpriteDrawer&) = delete;

    // Takes `sprite` into the next Draw when it is running.
    void Add(const Engine::WorldSprite& sprite);
    // The draw calls it made.
    int Draw(const glm::mat4& viewProjection, const glm::vec3& eye);

private:
    const SpriteAtlas& atlas;
    ShaderProgram shader;
    GlVertexArray vao;
    GlBuffer vbo;
    GLint uModel = -1, uViewProjection = -1, uColor = -1, uUv = -1;
    std::vector<const Engine::WorldSprite*> sprites;
};

}  // namespace Desktop
