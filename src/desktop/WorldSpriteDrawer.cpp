/*
 * Sprites gathered by Add are drawn and forgotten by the next Draw, which sorts them by distance
 * from the eye so that blending lays nearer pictures over farther ones. They share one four-corner
 * vertex buffer; a model matrix sizes and places each, and uUv selects its part of an atlas page.
 * The list holds bare pointers, so a sprite must stay alive from Add to Draw. Draw leaves blending
 * enabled and its program and vertex array bound.
 */
#include "desktop/WorldSpriteDrawer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/WorldSprite.h"
#include "platform/scene/Node.h"

namespace Desktop {
namespace {

// A unit square in the x-y plane; aCorner.y = 1 is the top, where the frame's first row is.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uUv;
out vec2 vUv;
void main() {
    vUv = vec2(mix(uUv.x, uUv.z, aCorner.x), mix(uUv.w, uUv.y, aCorner.y));
    gl_Position = uViewProjection * uModel * vec4(aCorner - 0.5, 0.0, 1.0);
}
)";

// The atlas is premultiplied, so the tint is too.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = texture(uPicture, vUv) * vec4(uColor.rgb * uColor.a, uColor.a); }
)";

// The offset is in the node's local space, so it turns and scales with the node.
glm::vec3 CentreOf(const Engine::WorldSprite& sprite) {
    return glm::vec3(sprite.node()->LocalToWorldMatrix() * glm::vec4(sprite.offset, 1.0f));
}

}  // namespace

WorldSpriteDrawer::WorldSpriteDrawer(const SpriteAtlas& atlas) : atlas(atlas), shader(kVertex, kFragment) {
    uModel = shader.Uniform("uModel");
    uViewProjection = shader.Uniform("uViewProjection");
    uColor = shader.Uniform("uColor");
    uUv = shader.Uniform("uUv");
    // Bottom left, bottom right, top left, top right: as a strip, the two triangles share the
    // middle pair.
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

void WorldSpriteDrawer::Add(const Engine::WorldSprite& sprite) {
    if (sprite.IsActiveAndEnabled()) sprites.push_back(&sprite);
}

int WorldSpriteDrawer::Draw(const glm::mat4& viewProjection, const glm::vec3& eye) {
    if (sprites.empty() || !shader.Valid()) {
        // Cleared even when nothing can be drawn, or the pointers would pile up over the frames
        // and outlive their sprites.
        sprites.clear();
        return 0;
    }
    std::sort(sprites.begin(), sprites.end(), [&eye](const Engine::WorldSprite* a, const Engine::WorldSprite* b) {
        return glm::distance(CentreOf(*a), eye) > glm::distance(CentreOf(*b), eye);
    });
    glUseProgram(shader.Id());
    glUniformMatrix4fv(uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vao);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // Premultiplied colour already carries its alpha, so the source factor is one; GL_SRC_ALPHA
    // would apply alpha twice and darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int drawn = 0;
    for (const Engine::WorldSprite* sprite : sprites) {
        const SpriteFrame* frame = atlas.Find(sprite->sprite);
        // Besides a name the atlas lacks, this keeps a zero height out of the division below.
        if (!frame || frame->pixels.y <= 0) continue;
        // The width follows the picture's proportions: 128 by 64 pixels at height 0.5 gives a
        // width of 1.
        const float width = sprite->height * frame->pixels.x / frame->pixels.y;
        const glm::mat4 model = glm::scale(glm::translate(sprite->node()->LocalToWorldMatrix(), sprite->offset),
                                           glm::vec3(width, sprite->height, 1.0f));
        glUniformMatrix4fv(uModel, 1, GL_FALSE, glm::value_ptr(model));
        glUniform4fv(uColor, 1, glm::value_ptr(sprite->color));
        glUniform4fv(uUv, 1, glm::value_ptr(frame->uv));
        glBindTexture(GL_TEXTURE_2D, atlas.Texture(frame->page));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++drawn;
    }
    // Later drawing finds the blend factors for colours that are not premultiplied.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    sprites.clear();
    return drawn;
}

}  // namespace Desktop
