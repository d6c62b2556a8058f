/*
 * Queues running labels and draws them as textured unit squares, stretched to the text's
 * proportions and placed by the label's node. Add keeps a pointer, so a label has to outlive the
 * Draw that follows it. Draw takes the raster from the text cache, sets the matrix and colour,
 * issues one draw call a label and, after the last one, empties the queue and ends the cache's
 * frame.
 */
#include "desktop/TextDrawer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/TextLabel.h"
#include "platform/scene/Node.h"

namespace Desktop {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Samples only the mask's red channel, the fill coverage. The colour leaves unmultiplied, so this
// needs the source-alpha blending that UiBatch::End sets, not the premultiplied blending of the
// interface pass.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uText;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = vec4(uColor.rgb, uColor.a * texture(uText, vUv).r); }
)";

// Rastered at this height and scaled to the label's: sharp at the label sizes of a tall phone.
constexpr int kLabelPixels = 48;

}  // namespace

// A few dozen labels show at once; a hundred rasters leave room for the ones that come back.
TextDrawer::TextDrawer(FontLibrary& fonts) : shader(kVertex, kFragment), cache(fonts, 100, 4u << 20) {
    uModel = shader.Uniform("uModel");
    uViewProjection = shader.Uniform("uViewProjection");
    uColor = shader.Uniform("uColor");
    // A unit square on the ground: +z is the top of the text, where the texture's first row is.
    const float quad[] = {-0.5f, 0, 0.5f, 0, 0, 0.5f, 0, 0.5f, 1, 0, 0.5f, 0, -0.5f, 1, 1,
                          -0.5f, 0, 0.5f, 0, 0, 0.5f, 0, -0.5f, 1, 1, -0.5f, 0, -0.5f, 0, 1};
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
}

void TextDrawer::Add(const Engine::TextLabel& label) {
    if (label.IsActiveAndEnabled()) labels.push_back(&label);
}

int TextDrawer::Draw(const glm::mat4& viewProjection) {
    int draws = 0;
    if (!shader.Valid()) return draws;
    glUseProgram(shader.Id());
    glUniformMatrix4fv(uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vao);
    glActiveTexture(GL_TEXTURE0);
    for (const Engine::TextLabel* label : labels) {
        if (label->text.empty()) continue;
        // A view into the label's own string, stored in the one-element list that is reused for
        // each label, so no text is copied here.
        lines[0] = label->text;
        const CachedText* t = cache.Get({label->text, Face::Display, kLabelPixels, 0, LineAlign::Centre,
                                         UiTextCache::BreakDigest(label->text, lines)},
                                        lines);
        // The height divides the width below, so an empty raster has to be skipped first.
        if (!t || t->quad.size.y <= 0) continue;
        // The label's height covers the whole raster, padding included: a 120 × 60 raster on a
        // label 0.5 high becomes 1.0 wide.
        const float width = label->height * t->quad.size.x / t->quad.size.y;
        // Applied right to left: the square is scaled, moved by the offset, then taken to the
        // world. It is flat in y, so that scale stays 1.
        const glm::mat4 model = glm::scale(glm::translate(label->node()->LocalToWorldMatrix(), label->offset),
                                           glm::vec3(width, 1.0f, label->height));
        glUniformMatrix4fv(uModel, 1, GL_FALSE, glm::value_ptr(model));
        glUniform4fv(uColor, 1, glm::value_ptr(label->color));
        glBindTexture(GL_TEXTURE_2D, t->quad.mask);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        ++draws;
    }
    labels.clear();
    cache.EndFrame();
    return draws;
}

}  // namespace Desktop
