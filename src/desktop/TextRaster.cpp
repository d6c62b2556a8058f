/*
 * Turns lines of text into pixel buffers on the CPU, without touching GL. RasterizeText measures
 * the lines, sizes the buffers, then walks each line run by run with a pen position that moves
 * right as runs are drawn. Text runs go through BlitCoverage into the fill and outline channels,
 * emoji runs through BlitEmoji into a colour layer. Fitting shortens a run before it is rendered,
 * and both blits clip at the raster's edges.
 */
#include "desktop/TextRaster.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL2/SDL_ttf.h>

namespace Desktop {
namespace {

// Owns a rendered surface converted to ARGB8888. The source is freed in the constructor, so
// callers hand over the result of a render call directly. `s` stays null when the render or the
// conversion failed and has to be tested before At or a blit.
struct Surface {
    SDL_Surface* s = nullptr;
    explicit Surface(SDL_Surface* from) {
        if (from) s = SDL_ConvertSurfaceFormat(from, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(from);
    }
    ~Surface() { SDL_FreeSurface(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    // The pitch counts bytes and may exceed four times the width, so the row is found on a byte
    // pointer before the cast to pixels.
    Uint32 At(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(s->pixels) + y * s->pitch)[x];
    }
};

// Copies the surface's coverage into one channel of the mask at (x, y), keeping the larger value.
void BlitCoverage(const Surface& from, TextPixels& to, int x, int y, int channel) {
    for (int sy = 0; sy < from.s->h; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= to.height) continue;
        for (int sx = 0; sx < from.s->w; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= to.width) continue;
            unsigned char& m = to.mask[(static_cast<size_t>(ty) * to.width + tx) * 2 + channel];
            // Neighbouring runs can overlap by their outlines; a plain write would let the empty
            // margin of one erase the edge of the other.
            m = std::max(m, static_cast<unsigned char>(from.At(sx, sy) >> 24));
        }
    }
}

// Scales the colour emoji bitmap (straight ARGB) into the premultiplied emoji layer, box-filtered.
void BlitEmoji(const Surface& from, TextPixels& to, int x, int y, float scale) {
    // Allocated by the first emoji drawn, so a text without emoji leaves the layer empty.
    if (to.emoji.empty()) to.emoji.assign(static_cast<size_t>(to.width) * to.height * 4, 0);
    const int w = static_cast<int>(std::lround(from.s->w * scale)), h = static_cast<int>(std::lround(from.s->h * scale));
    const float step = 1.0f / scale;
    for (int ty = 0; ty < h; ++ty) {
        if (y + ty < 0 || y + ty >= to.height) continue;
        for (int tx = 0; tx < w; ++tx) {
            if (x + tx < 0 || x + tx >= to.width) continue;
            // The source columns this pixel covers, at least one even when enlarging. At scale
            // 0.25 the step is 4, so tx = 2 averages columns 8 to 11.
            const int x0 = static_cast<int>(tx * step), x1 = std::min(from.s->w, std::max(x0 + 1, static_cast<int>((tx + 1) * step)));
            const int y0 = static_cast<int>(ty * step), y1 = std::min(from.s->h, std::max(y0 + 1, static_cast<int>((ty + 1) * step)));
            float sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const Uint32 p = from.At(sx, sy);
                    // Weighting by alpha keeps the colour of transparent pixels out of the
                    // average: one opaque red and one clear pixel give red 127, alpha 127.
                    const float a = static_cast<float>(p >> 24) / 255.0f;
                    sum[0] += static_cast<float>((p >> 16) & 0xFF) * a;
                    sum[1] += static_cast<float>((p >> 8) & 0xFF) * a;
                    sum[2] += static_cast<float>(p & 0xFF) * a;
                    sum[3] += a * 255.0f;
                }
            const float n = static_cast<float>((x1 - x0) * (y1 - y0));
            unsigned char* dst = &to.emoji[(static_cast<size_t>(y + ty) * to.width + x + tx) * 4];
            for (int c = 0; c < 4; ++c) dst[c] = static_cast<unsigned char>(std::clamp(sum[c] / n, 0.0f, 255.0f));
        }
    }
}

// The start of `run` that `font` draws within `width` pixels, and one more character for the glyph the
// edge cuts: a run far past the raster's edge is never drawn whole.
std::string_view Fitting(TTF_Font* font, const std::string& run, int width) {
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(font, run.c_str(), width, &extent, &count) != 0) return run;
    std::size_t end = 0;
    // `count` characters fit whole and `<=` takes one more: a count of 3 keeps four characters,
    // each with all its bytes, so UTF-8 is never split.
    for (int seen = 0; end < run.size() && seen <= count; ++seen) {
        ++end;
        while (end < run.size() && (static_cast<unsigned char>(run[end]) & 0xC0) == 0x80) ++end;  // continuation bytes
    }
    return std::string_view(run).substr(0, end);
}

}  // namespace

bool RasterizeText(FontLibrary& fonts, Face face, int pixels, int outline, const std::vector<std::string_view>& lines,
                   LineAlign align, TextPixels& out) {
    // The emoji face supplies no text glyphs here: non-emoji runs asked for in it are drawn with
    // the body font.
    const Face textFace = face == Face::Emoji ? Face::Body : face;
    TTF_Font* font = fonts.Get(textFace, pixels);
    TTF_Font* outlined = outline > 0 ? fonts.Get(textFace, pixels, outline) : nullptr;
    // Emoji are rendered at one fixed size and scaled down or up when copied. Without this font
    // their runs are skipped, whereas a missing text font fails the whole call.
    TTF_Font* emoji = fonts.Get(Face::Emoji, FontLibrary::kEmojiPixels);
    if (!font) return false;
    const float emojiScale = fonts.EmojiScale(face, pixels);

    std::vector<int> widths;
    int widest = 0;
    for (std::string_view line : lines) {
        widths.push_back(fonts.LineWidth(face, pixels, line));
        widest = std::max(widest, widths.back());
    }
    out = {};
    out.pad = outline + 1;
    out.lineHeight = fonts.LineHeight(face, pixels);
    // With a widest line of 200 and an outline of 2, the padding is 3 and the raster 206 wide.
    out.width = std::min(widest + 2 * out.pad, kMaxTextSide);
    out.height = static_cast<int>(std::min<std::size_t>(lines.size() * out.lineHeight + 2 * out.pad, kMaxTextSide));
    out.mask.assign(static_cast<size_t>(out.width) * out.height * 2, 0);

    const SDL_Color white{255, 255, 255, 255};
    std::string run;
    for (size_t i = 0; i < lines.size(); ++i) {
        // For a widest line of 200, a line of 150 has a slack of 50: it starts 0, 25 or 50 pixels
        // in for left, centre or right.
        const int slack = widest - widths[i];
        int x = out.pad + (align == LineAlign::Centre ? slack / 2 : align == LineAlign::Right ? slack : 0);
        const int y = out.pad + static_cast<int>(i) * out.lineHeight;
        if (y >= out.height) break;
        fonts.ForEachRun(face, lines[i], [&](const FontLibrary::Run& r) {
            if (x >= out.width) return;
            run.assign(r.text);
            if (r.emoji) {
                if (!emoji) return;
                // Fitting measures in the emoji font's own pixels, so the room left is divided by
                // the scale: 100 pixels at scale 0.25 allow 400.
                run.resize(Fitting(emoji, run, static_cast<int>(static_cast<float>(out.width - x) / emojiScale)).size());
                Surface glyphs(TTF_RenderUTF8_Blended(emoji, run.c_str(), white));
                if (!glyphs.s) return;
                BlitEmoji(glyphs, out, x, y, emojiScale);
                // The same rounding as BlitEmoji's width, so the next run starts exactly where the
                // bitmap ends.
                x += static_cast<int>(std::lround(glyphs.s->w * emojiScale));
                return;
            }
            run.resize(Fitting(font, run, out.width - x).size());
            Surface fill(TTF_RenderUTF8_Blended(font, run.c_str(), white));
            if (!fill.s) return;
            BlitCoverage(fill, out, x, y, 0);
            if (outlined) {
                // The outlined glyphs reach `outline` pixels further on every side, so they start
                // that much up and left to stay centred on the fill. If this render fails, the
                // fill still stands.
                Surface ring(TTF_RenderUTF8_Blended(outlined, run.c_str(), white));
                if (ring.s) BlitCoverage(ring, out, x - outline, y - outline, 1);
            }
            x += fill.s->w;
        });
    }
    return true;
}

}  // namespace Desktop
