// The interface's text textures, one per distinct text, face, size, outline, alignment and line
// breaks; kept while used and evicted least recently used first once over budget.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "desktop/TextRaster.h"
#include "desktop/UiBatch.h"

namespace Desktop {

struct TextKey {
    std::string_view text;
    Face face = Face::Body;
    int pixels = 0;
    int outline = 0;
    LineAlign align = LineAlign::Centre;
    uint64_t breaks = 0;  // a digest of where the lines break
};

struct CachedText {
    TextQuad quad;
    int pad = 0;
    int lineHeight = 0;
    uint64_t lastUsed = 0;
};

class UiTextCache {
public:
    explicit UiTextCache(FontLibrary& fonts, size_t maxTexts = 384, size_t maxPixels = 16u << 20);
    ~UiTextCache();
    UiTextCache(const UiTextCache&) = delete;
    UiTextCache& operator=(const UiTextCache&) = delete;

    // The texture of `lines` (views into key.text) under `key`, drawn on first use; null when no
    // font can draw it.
    const CachedText* Get(const TextKey& key, const std::vector<std::string_view>& lines);
    // Ends a frame: evicts the least recently used texts while over budget, never one of this frame.
    void EndFrame();

    size_t Size() const { return entries.size(); }
    size_t Rasterized() const { return rasterized; }  // textures made so far

    // The digest of line breaks of `lines` inside `text`, for TextKey::breaks.
    static uint64_t BreakDigest(std::string_view text, const std::vector<std::string_view>& lines);

private:
    struct StoredKey {
        std::string text;
        Face face;
        int pixels, outline;
        LineAlign align;
        uint64_t breaks;
    };
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.pixels, a.face, a.outline, a.align, a.breaks, a.text) <
                   std::tie(b.pixels, b.face, b.outline, b.align, b.breaks, b.text);
        }
    };
    void Release(CachedText& t);

    FontLibrary& fonts;
    size_t maxTexts, maxPixels;
    size_t pixels = 0;
    size_t rasterized = 0;
    uint64_t frame = 1;
    std::map<StoredKey, CachedText, Less> entries;
    TextPixels scratch;
};

}  // namespace Desktop
