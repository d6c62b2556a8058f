/*
 * Turns interface shapes into quads of eight-attribute vertices and draws them in the order they
 * were queued. Between Begin and End, Panel, Sprite, Text and TextShadow each describe a shape and
 * hand it to Push, which places its corners on screen and appends them. Flush uploads the queue
 * and issues one draw call; it runs when a texture slot or the clip rectangle must change, and at
 * End. The mode in each vertex tells the single shader how to colour it, so different kinds of
 * quad can share a call.
 */
#include "desktop/UiBatch.h"

#include <algorithm>
#include <cstddef>

namespace Desktop {
namespace {

// The fragment shader repeats these values as bare numbers, so both must change together. They
// travel as a float in shape.w, and the shader adds 0.5 before truncating. kText has no branch of
// its own: it takes the final else, which it shares with kTextEmoji.
enum Mode { kPanel = 0, kShadow = 1, kSprite = 2, kText = 3, kTextEmoji = 4, kTextShadow = 5 };

// Positions arrive in screen pixels and are mapped to clip space: x = 960 on a 1920 wide target
// becomes 0. The flat outputs carry values that are equal at all four corners of a quad.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aHalf;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aColorA;
layout(location = 6) in vec4 aColorB;
layout(location = 7) in vec4 aColorC;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vUv;
flat out vec2 vHalf;
flat out vec4 vShape;
flat out vec4 vColorA;
flat out vec4 vColorB;
flat out vec4 vColorC;
void main() {
    vLocal = aLocal;
    vUv = aUv;
    vHalf = aHalf;
    vShape = aShape;
    vColorA = aColorA;
    vColorB = aColorB;
    vColorC = aColorC;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Every colour is premultiplied. Panels are a rounded box's signed distance, anti-aliased over the
// distance's own screen derivative so an edge is one pixel soft at any size or rotation.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vLocal;
in vec2 vUv;
flat in vec2 vHalf;
flat in vec4 vShape;
flat in vec4 vColorA;
flat in vec4 vColorB;
flat in vec4 vColorC;
uniform sampler2D uTex0;
uniform sampler2D uTex1;
out vec4 fragColor;

float RoundBox(vec2 p, vec2 extent, float radius) {
    float r = min(radius, min(extent.x, extent.y));
    vec2 q = abs(p) - extent + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

vec4 Gradient() {
    float t = clamp(vLocal.y / max(vHalf.y, 1e-4) * 0.5 + 0.5, 0.0, 1.0);
    return mix(vColorB, vColorA, t);
}

void main() {
    int mode = int(vShape.w + 0.5);
    if (mode == 0) {
        float d = RoundBox(vLocal, vHalf, vShape.x);
        float aa = max(fwidth(d), 1e-4);
        float cover = clamp(0.5 - d / aa, 0.0, 1.0);
        vec4 fill = Gradient();
        if (vShape.y > 0.0) fill = mix(vColorC, fill, clamp(0.5 - (d + vShape.y) / aa, 0.0, 1.0));
        fragColor = fill * cover;
    } else if (mode == 1) {
        float d = RoundBox(vLocal, vHalf, vShape.x);
        float s = max(vShape.z, 1e-3);
        fragColor = vColorA * (1.0 - smoothstep(-s, s, d));
    } else if (mode == 2) {
        fragColor = texture(uTex0, vUv) * Gradient();
    } else if (mode == 5) {
        vec2 m = texture(uTex0, vUv).rg;
        fragColor = vColorA * max(m.r, m.g);
    } else {
        vec2 m = texture(uTex0, vUv).rg;
        vec4 fill = vColorA * m.r;
        vec4 c = fill + vColorC * m.g * (1.0 - fill.a);
        if (mode == 4) {
            vec4 e = texture(uTex1, vUv) * vShape.z;
            c = e + c * (1.0 - e.a);
        }
        fragColor = c;
    }
}
)";

// Colour (1, 0.5, 0, 0.5) at alpha 0.5 has an effective alpha of 0.25 and becomes (0.25, 0.125, 0,
// 0.25). Only the alpha is clamped.
glm::vec4 Premultiplied(glm::vec4 c, float alpha) {
    const float a = std::clamp(c.a * alpha, 0.0f, 1.0f);
    return {c.r * a, c.g * a, c.b * a, a};
}

constexpr size_t kFirstQuads = 1024;

}  // namespace

// Assumes the corners form a rectangle: the centre is the middle of one diagonal, and the axes
// come from the two sides that meet at the bottom left.
QuadFrame QuadFrame::FromCorners(const std::array<glm::vec2, 4>& c) {
    QuadFrame f;
    f.centre = (c[0] + c[2]) * 0.5f;
    const glm::vec2 x = c[3] - c[0], y = c[1] - c[0];
    f.size = {glm::length(x), glm::length(y)};
    // A side of no length has no direction and would divide by zero. A flat width keeps the
    // default x axis; a flat height takes the x axis turned a quarter left, so (1, 0) gives (0,
    // 1).
    if (f.size.x > 0.0f) f.axisX = x / f.size.x;
    if (f.size.y > 0.0f) f.axisY = y / f.size.y;
    else f.axisY = {-f.axisX.y, f.axisX.x};
    return f;
}

QuadFrame QuadFrame::Axis(glm::vec2 bottomLeft, glm::vec2 size) {
    QuadFrame f;
    f.centre = bottomLeft + size * 0.5f;
    f.size = size;
    return f;
}

UiBatch::UiBatch() : shader(kVertex, kFragment) {
    uScreen = shader.Uniform("uScreen");
    if (shader.Valid()) {
        glUseProgram(shader.Id());
        // Sampler units are stored in the program, so setting them once lasts for its lifetime.
        glUniform1i(shader.Uniform("uTex0"), 0);
        glUniform1i(shader.Uniform("uTex1"), 1);
        glUseProgram(0);
    }
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The vertex array records this binding, which is why Flush can fill the index buffer after
    // binding only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    // An entry's index is its location in the vertex shader, so the order here has to follow the
    // shader's layout numbers.
    const struct {
        GLint size;
        size_t offset;
    } attributes[] = {{2, offsetof(Vertex, position)}, {2, offsetof(Vertex, local)},  {2, offsetof(Vertex, uv)},
                      {2, offsetof(Vertex, half)},     {4, offsetof(Vertex, shape)},  {4, offsetof(Vertex, colorA)},
                      {4, offsetof(Vertex, colorB)},   {4, offsetof(Vertex, colorC)}};
    for (GLuint i = 0; i < std::size(attributes); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attributes[i].offset));
    }
    glBindVertexArray(0);
    vertices.reserve(kFirstQuads * 4);
}


void UiBatch::Begin(int width, int height) {
    drawCalls = 0;
    vertices.clear();
    boundTex0 = boundTex1 = 0;
    clipOn = false;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source factor is one because the shader's output already carries its alpha; multiplying
    // again would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(shader.Id());
    glUniform2f(uScreen, static_cast<float>(width), static_cast<float>(height));
}

void UiBatch::Push(const QuadFrame& frame, glm::vec4 local, glm::vec4 uv, const Shape& s, unsigned tex0, unsigned tex1) {
    // Texture 0 means none, so such a quad joins any batch. Sprite A, a panel and sprite A again
    // take one call; A followed by B breaks the batch, since each slot holds one texture.
    if ((tex0 && boundTex0 && tex0 != boundTex0) || (tex1 && boundTex1 && tex1 != boundTex1)) Flush();
    if (tex0) boundTex0 = tex0;
    if (tex1) boundTex1 = tex1;
    const glm::vec2 corners[4] = {{local.x, local.y}, {local.x, local.w}, {local.z, local.w}, {local.z, local.y}};
    // uv.y is the top row and uv.w the bottom one, so the lower corners take uv.w.
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
    for (int i = 0; i < 4; ++i)
        vertices.push_back({frame.ToScreen(corners[i]), corners[i] - s.sdfCentre, uvs[i], s.half, s.shape, s.a, s.b, s.c});
}

// Queues the shadow before the box, so the box covers it. An empty frame or a fill of zero draws
// neither.
void UiBatch::Panel(const QuadFrame& frame, const PanelStyle& style, float alpha) {
    const glm::vec2 half = frame.size * 0.5f;
    const float fill = std::clamp(style.fill, 0.0f, 1.0f);
    if (half.x <= 0.0f || half.y <= 0.0f || fill <= 0.0f) return;
    if (style.shadowSoftness > 0.0f && style.shadowColor.a > 0.0f) {
        // The shadow fades to nothing at `shadowSoftness` pixels outside its box, so the quad has
        // to reach that far, plus one pixel.
        const float reach = style.shadowSoftness + 1.0f;
        const glm::vec2 o = style.shadowOffset;
        Shape s{o, half, {style.radius, 0.0f, style.shadowSoftness, kShadow}, Premultiplied(style.shadowColor, alpha), {}, {}};
        Push(frame, {o.x - half.x - reach, o.y - half.y - reach, o.x + half.x + reach, o.y + half.y + reach}, {}, s, 0, 0);
    }
    // One pixel beyond the box so the anti-aliased edge is not cut by the quad.
    const float right = -half.x + frame.size.x * fill;
    Shape s{{}, half, {style.radius, style.border, 0.0f, kPanel}, Premultiplied(style.top, alpha),
            Premultiplied(style.bottom, alpha), Premultiplied(style.borderColor, alpha)};
    // A partial fill shortens the quad but leaves `half` at full size, so the cut is straight and
    // the left corners keep their shape. A 200 pixel box filled to 0.25 ends at -100 + 50 = -50.
    Push(frame, {-half.x - 1.0f, -half.y - 1.0f, fill < 1.0f ? right : half.x + 1.0f, half.y + 1.0f}, {}, s, 0, 0);
}

void UiBatch::Sprite(const QuadFrame& frame, glm::vec4 local, glm::vec4 uv, unsigned texture, glm::vec4 top,
                     glm::vec4 bottom, float alpha) {
    // Centres the shape on this region rather than on the frame, so the shader's gradient runs
    // from the region's bottom to its top.
    Shape s{{(local.x + local.z) * 0.5f, (local.y + local.w) * 0.5f},
            {(local.z - local.x) * 0.5f, (local.w - local.y) * 0.5f},
            {0.0f, 0.0f, 0.0f, kSprite},
            Premultiplied(top, alpha),
            Premultiplied(bottom, alpha),
            {}};
    Push(frame, local, uv, s, texture, 0);
}

void UiBatch::Text(const QuadFrame& frame, glm::vec2 topLeft, const TextQuad& text, glm::vec2 size, glm::vec4 fill,
                   glm::vec4 outline, float alpha) {
    // The third shape value carries the alpha for the emoji layer, whose texels are not multiplied
    // by the fill colour that already contains it.
    Shape s{{}, {}, {0.0f, 0.0f, std::clamp(alpha, 0.0f, 1.0f), text.emoji ? kTextEmoji : kText},
            Premultiplied(fill, alpha), {}, Premultiplied(outline, alpha)};
    // y points up, so the raster hangs below `topLeft` and its bottom is at topLeft.y - size.y.
    Push(frame, {topLeft.x, topLeft.y - size.y, topLeft.x + size.x, topLeft.y}, {0, 0, 1, 1}, s, text.mask,
         text.emoji);
}

void UiBatch::TextShadow(const QuadFrame& frame, glm::vec2 topLeft, const TextQuad& text, glm::vec2 size, glm::vec4 color,
                         float alpha) {
    // This mode takes the larger of fill and outline coverage, so the shadow has the outlined
    // silhouette. The emoji layer is not passed, so emoji cast none.
    Shape s{{}, {}, {0.0f, 0.0f, 0.0f, kTextShadow}, Premultiplied(color, alpha), {}, {}};
    Push(frame, {topLeft.x, topLeft.y - size.y, topLeft.x + size.x, topLeft.y}, {0, 0, 1, 1}, s, text.mask, 0);
}

void UiBatch::Clip(const glm::ivec4* rect) {
    if (!rect && !clipOn) return;
    if (rect && clipOn && *rect == clipRect) return;
    // The scissor acts when a draw call is issued, so quads queued under the old rectangle must go
    // out before it changes.
    Flush();
    clipOn = rect != nullptr;
    if (rect) {
        clipRect = *rect;
        glEnable(GL_SCISSOR_TEST);
        // GL rejects negative sizes; clamped to zero, an inverted rectangle hides everything
        // instead of leaving the old scissor in force.
        glScissor(rect->x, rect->y, std::max(rect->z, 0), std::max(rect->w, 0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void UiBatch::Flush() {
    if (vertices.empty()) return;
    const size_t quads = vertices.size() / 4;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    if (quads > vboQuads) {
        // Growth at least doubles, which keeps reallocations rare: the first flush makes room for
        // 1024 quads, and a later one of 1025 raises it to 2048.
        vboQuads = std::max(quads, std::max(vboQuads * 2, kFirstQuads));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboQuads * 4 * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    }
    if (quads > iboQuads) {
        // The vertex buffer has grown first, so its capacity is at least `quads`. The indices
        // depend only on a quad's position, so they stay valid until the buffer grows again.
        iboQuads = vboQuads;
        std::vector<GLuint> indices(iboQuads * 6);
        for (GLuint q = 0; q < iboQuads; ++q) {
            const GLuint v = q * 4, at = q * 6;
            // Two triangles share the diagonal from corner 0 to corner 2: quad 1 owns vertices 4
            // to 7 and gets 4, 5, 6 and 4, 6, 7.
            indices[at] = v, indices[at + 1] = v + 1, indices[at + 2] = v + 2;
            indices[at + 3] = v, indices[at + 4] = v + 2, indices[at + 5] = v + 3;
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                     GL_STATIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, boundTex1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, boundTex0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
    vertices.clear();
    // Frees both slots, so the next quad can bring any texture without causing another flush.
    boundTex0 = boundTex1 = 0;
}

void UiBatch::End() {
    // Must precede the scissor and blend changes, because the remaining quads still need the
    // pass's own state.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // Back to blending for unmultiplied colours, as the shader in TextDrawer.cpp outputs them.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace Desktop
