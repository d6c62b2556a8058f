/*
 * Walks the interface's draw list in order and turns each item into quads for the batch. Draw
 * builds the list, sets the sprite scale, then sends images to DrawImage, which draws a styled
 * panel or passes on to DrawSprite, and texts to DrawText, which places a cached raster. Sizes in
 * canvas units become pixels through the item's pixelsPerUnit, and the item's multiply colour
 * brings in the tint and fade of its groups. The text cache's frame is ended on every path out of
 * Draw.
 */
#include "desktop/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "desktop/FontMetrics.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Desktop {
namespace {

LineAlign AlignOf(Engine::TextAnchor anchor) {
    const float h = Engine::HorizontalFraction(anchor);
    return h < 0.25f ? LineAlign::Left : h > 0.75f ? LineAlign::Right : LineAlign::Centre;
}

// Rounds outward so that pixels the rectangle only partly covers stay visible: x = 10.4 with width
// 20.2 spans 10 to 31, a width of 21.
glm::ivec4 ScissorOf(const Engine::UiRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

UiDrawer::UiDrawer(UiResources& resources) : resources(resources), texts(resources.fonts) {}

void UiDrawer::Draw(Engine::World& world, int width, int height) {
    list.Build(world);
    const auto items = list.Items();
    if (items.empty() || !batch.Valid()) {
        // A frame with nothing to draw still counts as a frame for the text cache.
        texts.EndFrame();
        return;
    }
    float scale = 0.0f;
    // The largest scale among the canvases wins, as they share one set of sprites. It is settled
    // before the loop below looks up any sprite frame or texture.
    for (const Engine::UiDrawItem& item : items) scale = std::max(scale, item.canvas->ScaleFactor());
    resources.sprites.FollowScale(scale);

    batch.Begin(width, height);
    for (const Engine::UiDrawItem& item : items) {
        if (item.multiply.a <= 0.0f) continue;  // a faded-out group draws nothing, nor rasters its texts
        if (item.clipped) {
            const glm::ivec4 scissor = ScissorOf(item.clip);
            batch.Clip(&scissor);
        } else {
            batch.Clip(nullptr);
        }
        if (const auto* image = dynamic_cast<const Engine::Image*>(item.graphic))
            DrawImage(item, *image);
        else if (const auto* text = dynamic_cast<const Engine::Text*>(item.graphic))
            DrawText(item, *text);
    }
    batch.End();
    texts.EndFrame();
}

void UiDrawer::DrawImage(const Engine::UiDrawItem& item, const Engine::Image& image) {
    const QuadFrame frame = QuadFrame::FromCorners(item.corners);
    // Besides saving work, this keeps DrawSprite from dividing by a zero height.
    if (frame.size.x <= 0.0f || frame.size.y <= 0.0f) return;
    if (!image.sprite.empty()) {
        DrawSprite(frame, item, image);
        return;
    }
    const float ppu = item.pixelsPerUnit;
    PanelStyle style;
    style.top = image.color * item.multiply;
    // A plain fill is a gradient with the same colour at both ends, so the batch needs no separate
    // case.
    style.bottom = (image.gradient ? image.colorBottom : image.color) * item.multiply;
    style.radius = image.cornerRadius * ppu;
    style.border = image.borderWidth * ppu;
    style.borderColor = image.borderColor * item.multiply;
    // The shadow follows the group's fade but not its tint.
    style.shadowColor = image.shadowColor * glm::vec4(1.0f, 1.0f, 1.0f, item.multiply.a);
    style.shadowOffset = image.shadowOffset * ppu;
    style.shadowSoftness = image.shadowSoftness * ppu;
    style.fill = image.fillAmount;
    // The group's alpha is already in the colours above; passing it here too would apply it twice.
    batch.Panel(frame, style, 1.0f);
}

void UiDrawer::DrawSprite(const QuadFrame& frame, const Engine::UiDrawItem& item, const Engine::Image& image) {
    const SpriteFrame* sprite = resources.sprites.Find(image.sprite);
    if (!sprite) {
        // insert reports true only for a name not yet in the set, so a missing sprite is logged
        // once and not every frame.
        if (missingSprites.insert(image.sprite).second)
            Engine::Log::Error("Sprite \"{}\" is not in the sprite atlas; its images are not drawn", image.sprite);
        return;
    }
    const unsigned texture = resources.sprites.Texture(sprite->page);
    const glm::vec4 top = image.color * item.multiply;
    const glm::vec4 bottom = (image.gradient ? image.colorBottom : image.color) * item.multiply;
    glm::vec2 half = frame.size * 0.5f;
    if (image.preserveAspect) {
        const float aspect = sprite->design.x / sprite->design.y;
        // Fits the sprite inside the frame around the same centre: a square sprite in a 200 × 100
        // frame is limited by the height and gets a half size of 50 × 50.
        half = frame.size.x / frame.size.y > aspect ? glm::vec2(half.y * aspect, half.y) : glm::vec2(half.x, half.x / aspect);
    }
    // Nine slices: the corners keep their size, the edges stretch one way, the middle both; without
    // slices only the middle is there. Borders wider than the rect shrink together. The fill cuts
    // every column at the same line, its texture with it.
    const glm::vec4 uv = sprite->uv;
    const glm::vec4 slice = glm::max(image.slice, glm::vec4(0.0f));
    const float ppu = item.pixelsPerUnit;
    // Slices of 20 and 20 units at 2 pixels a unit need 80 pixels; in a 40 pixel wide rect the
    // factor is 0.5 and each border takes 20. The small floor avoids dividing by zero without
    // slices.
    const float fitX = std::min(1.0f, 2.0f * half.x / std::max((slice.x + slice.z) * ppu, 1e-4f));
    const float fitY = std::min(1.0f, 2.0f * half.y / std::max((slice.y + slice.w) * ppu, 1e-4f));
    // Texture distance per design unit. The fit factors are left out of it, so a narrowed border
    // shows its whole slice, squeezed rather than cropped.
    const float du = (uv.z - uv.x) / sprite->design.x, dv = (uv.w - uv.y) / sprite->design.y;
    // Slice components run left, bottom, right, top.
    const float xs[4] = {-half.x, -half.x + slice.x * ppu * fitX, half.x - slice.z * ppu * fitX, half.x};
    const float ys[4] = {-half.y, -half.y + slice.y * ppu * fitY, half.y - slice.w * ppu * fitY, half.y};
    const float us[4] = {uv.x, uv.x + slice.x * du, uv.z - slice.z * du, uv.z};
    const float vs[4] = {uv.w, uv.w - slice.y * dv, uv.y + slice.w * dv, uv.y};  // bottom up
    const float limit = -half.x + 2.0f * half.x * std::clamp(image.fillAmount, 0.0f, 1.0f);
    for (int i = 0; i < 3; ++i) {
        const float right = std::min(xs[i + 1], limit);
        // Drops columns past the fill line and columns of no width, which also keeps the division
        // below from meeting a zero.
        if (right <= xs[i]) continue;
        // Cuts the texture in the same proportion as the column: one from -60 to 60 with the limit
        // at 0 ends halfway through its u range.
        const float u1 = us[i] + (us[i + 1] - us[i]) * (right - xs[i]) / (xs[i + 1] - xs[i]);
        for (int j = 0; j < 3; ++j)
            if (ys[j + 1] > ys[j])
                batch.Sprite(frame, {xs[i], ys[j], right, ys[j + 1]}, {us[i], vs[j + 1], u1, vs[j]}, texture, top, bottom, 1.0f);
    }
}

void UiDrawer::DrawText(const Engine::UiDrawItem& item, const Engine::Text& text) {
    if (text.text.empty()) return;
    const QuadFrame frame = QuadFrame::FromCorners(item.corners);
    const Engine::TextLayout layout = text.Layout();
    if (layout.lines.empty()) return;
    lines.clear();
    // The lines are views into the text's own string, so that string must not change before the
    // cache has been asked.
    for (const Engine::TextLine& line : layout.lines) lines.emplace_back(text.text.data() + line.begin, line.length);

    // Rastered at the canvas's own scale: a node scaling in (a popup opening, a pressed button) scales
    // the quad for a moment instead of drawing new textures each frame.
    const float canvasScale = item.canvas->ScaleFactor();
    const int pixels = static_cast<int>(std::lround(layout.fontSize * canvasScale));
    // A thin outline is kept at one pixel at least, where 0.3 would round to none.
    const int outline = text.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * canvasScale))) : 0;
    if (pixels < 2) return;
    // Colours are not part of the key, so recolouring or fading a text reuses its raster.
    const TextKey key{text.text, FaceOf(text.font), pixels, outline, AlignOf(text.alignment),
                      UiTextCache::BreakDigest(text.text, lines)};
    const CachedText* raster = texts.Get(key, lines);
    if (!raster) return;

    // What the node's own scaling adds: 2.4 pixels a unit on a canvas at scale 2 draws the raster
    // at 1.2 times its size.
    const float s = item.pixelsPerUnit / canvasScale;
    const glm::vec2 size = raster->quad.size * s;
    const float pad = static_cast<float>(raster->pad) * s;
    // Alignment goes by the text without its padding, which is then added back outside. A block of
    // 100 centred in a frame of 200 starts at -50, and with a padding of 3 its raster starts at
    // -53.
    const glm::vec2 block = size - 2.0f * pad;
    const glm::vec2 half = frame.size * 0.5f;
    glm::vec2 topLeft{-half.x + (frame.size.x - block.x) * Engine::HorizontalFraction(text.alignment) - pad,
                      -half.y + block.y + (frame.size.y - block.y) * Engine::VerticalFraction(text.alignment) + pad};
    if (frame.Upright() && std::abs(s - 1.0f) < 1e-3f) {  // whole pixels, so the raster maps one to one
        // In an upright frame local and screen axes agree, so the rounding error on screen can be
        // added to the local corner: 100.3 moves by -0.3.
        const glm::vec2 at = frame.ToScreen(topLeft);
        topLeft += glm::round(at) - at;
    }
    // The groups' alpha fades the emoji too, which the text's colours do not reach.
    const glm::vec4 tint{glm::vec3(item.multiply), 1.0f};
    const float alpha = item.multiply.a;
    if (text.shadowOffset != glm::vec2(0.0f))
        batch.TextShadow(frame, topLeft + text.shadowOffset * item.pixelsPerUnit, raster->quad, size, text.shadowColor, alpha);
    batch.Text(frame, topLeft, raster->quad, size, text.color * tint, text.outlineColor * tint, alpha);
}

}  // namespace Desktop
