// Batches the interface's quads (panels, shadows, sprites, texts) into one vertex stream drawn by one
// signed-distance shader; a batch breaks only where a texture or the clip rectangle changes. Buffers
// grow to the largest frame seen and are reused, so a steady frame creates no GL objects.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/GlNames.h"
#include "desktop/ShaderProgram.h"

namespace Desktop {

// A rectangle on screen, maybe rotated: its centre, the screen directions of its own x and y, and its
// size, all in screen pixels (origin bottom left, y up).
struct QuadFrame {
    glm::vec2 centre{0.0f};
    glm::vec2 axisX{1.0f, 0.0f};
    glm::vec2 axisY{0.0f, 1.0f};
    glm::vec2 size{0.0f};

    // From the four corners bottom left, top left, top right, bottom right.
    static QuadFrame FromCorners(const std::array<glm::vec2, 4>& corners);
    static QuadFrame Axis(glm::vec2 bottomLeft, glm::vec2 size);
    glm::vec2 ToScreen(glm::vec2 local) const { return centre + axisX * local.x + axisY * local.y; }
    bool Upright() const { return axisX.x > 0.9999f && axisY.y > 0.9999f; }
};

// Colours are straight (not premultiplied) RGBA; the batch premultiplies them by the effective alpha.
struct PanelStyle {
    glm::vec4 top{1.0f};     // the fill; with a gradient, the top row's colour
    glm::vec4 bottom{1.0f};  // the bottom row's colour (same as top without a gradient)
    float radius = 0.0f;     // pixels
    float border = 0.0f;
    glm::vec4 borderColor{0.0f};
    glm::vec4 shadowColor{0.0f};
    glm::vec2 shadowOffset{0.0f};
    float shadowSoftness = 0.0f;  // 0: no shadow
    float fill = 1.0f;            // share of the width drawn, from the left
};

// A text drawn into textures at its screen size (see TextRaster).
struct TextQuad {
    unsigned mask = 0;       // RG texture: fill and outline coverage
    unsigned emoji = 0;      // RGBA premultiplied colour layer, or 0
    glm::vec2 size{0.0f};    // pixels of the raster
};

class UiBatch {
public:
    UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    bool Valid() const { return shader.Valid(); }
    // Starts the interface pass over a `width` × `height` pixel target: blending on, depth off.
    void Begin(int width, int height);
    void Panel(const QuadFrame& frame, const PanelStyle& style, float alpha);
    // A sprite region `uv` (u0, v0 top, u1, v1 bottom) of `texture` over `local` (x0, y0, x1, y1 pixels
    // about the frame's centre), tinted by a vertical gradient.
    void Sprite(const QuadFrame& frame, glm::vec4 local, glm::vec4 uv, unsigned texture, glm::vec4 top, glm::vec4 bottom,
                float alpha);
    // A text raster `size` pixels large with its top-left corner at `topLeft` (pixels about the frame's
    // centre): fill and outline in their colours, emoji in their own.
    void Text(const QuadFrame& frame, glm::vec2 topLeft, const TextQuad& text, glm::vec2 size, glm::vec4 fill,
              glm::vec4 outline, float alpha);
    void TextShadow(const QuadFrame& frame, glm::vec2 topLeft, const TextQuad& text, glm::vec2 size, glm::vec4 color,
                    float alpha);
    // Clips what follows to a screen rectangle (x, y, width, height); null draws everywhere.
    void Clip(const glm::ivec4* rect);
    // Draws what is queued and restores the state the scene pass expects.
    void End();

    int DrawCalls() const { return drawCalls; }  // in the last pass

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 local;
        glm::vec2 uv;
        glm::vec2 half;
        glm::vec4 shape;  // radius, border, softness (emoji alpha for texts), mode
        glm::vec4 colorA;
        glm::vec4 colorB;
        glm::vec4 colorC;
    };
    struct Shape {
        glm::vec2 sdfCentre{0.0f};  // where the distance field's box sits, in frame pixels
        glm::vec2 half{0.0f};
        glm::vec4 shape{0.0f};
        glm::vec4 a{0.0f}, b{0.0f}, c{0.0f};
    };
    void Push(const QuadFrame& frame, glm::vec4 local, glm::vec4 uv, const Shape& shape, unsigned tex0, unsigned tex1);
    void Flush();

    ShaderProgram shader;
    GlVertexArray vao;
    GlBuffer vbo, ibo;
    size_t vboQuads = 0, iboQuads = 0;
    std::vector<Vertex> vertices;
    unsigned boundTex0 = 0, boundTex1 = 0;
    bool clipOn = false;
    glm::ivec4 clipRect{0};
    int drawCalls = 0;
    GLint uScreen = -1;
};

}  // namespace Desktop
