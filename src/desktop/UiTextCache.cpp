/*
 * Turns lines of text into GL textures and keeps them in a map, so a text drawn again costs only a
 * lookup. Get stamps the entry it returns with the current frame number; EndFrame evicts by that
 * stamp until entry count and pixel total fit the budget, then advances the number. The total
 * grows in Get and shrinks in Release, so both must count a texture alike. Misses, evictions and
 * destruction call GL and need its context current.
 */
#include "desktop/UiTextCache.h"

#include <algorithm>
#include <tuple>

#include "platform/core/Log.h"

namespace Desktop {
namespace {

unsigned Upload(int width, int height, GLenum internal, GLenum format, int alignment, const void* data) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, data);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

UiTextCache::UiTextCache(FontLibrary& fonts, size_t maxTexts, size_t maxPixels)
    : fonts(fonts), maxTexts(maxTexts), maxPixels(maxPixels) {}

UiTextCache::~UiTextCache() {
    for (auto& [key, t] : entries) Release(t);
}

void UiTextCache::Release(CachedText& t) {
    if (t.quad.mask) glDeleteTextures(1, &t.quad.mask);
    if (t.quad.emoji) glDeleteTextures(1, &t.quad.emoji);
    pixels -= static_cast<size_t>(t.quad.size.x * t.quad.size.y);
}

// Offsets are hashed rather than addresses, so an equal text stored elsewhere gives the same
// digest. Each line must be a view into text.
uint64_t UiTextCache::BreakDigest(std::string_view text, const std::vector<std::string_view>& lines) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over each line's start and length
    for (std::string_view line : lines) {
        const auto start = static_cast<uint64_t>(line.data() - text.data());
        for (uint64_t v : {start, static_cast<uint64_t>(line.size())}) {
            h ^= v;
            h *= 1099511628211ull;
        }
    }
    return h;
}

const CachedText* UiTextCache::Get(const TextKey& key, const std::vector<std::string_view>& lines) {
    if (key.text.empty() || lines.empty()) return nullptr;
    if (auto it = entries.find(key); it != entries.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    // A failure is not stored, so the same key is tried again at the next Get.
    if (!RasterizeText(fonts, key.face, key.pixels, key.outline, lines, key.align, scratch)) return nullptr;
    CachedText t;
    t.quad.size = {static_cast<float>(scratch.width), static_cast<float>(scratch.height)};
    // Two bytes a pixel make a row of 3 pixels 6 bytes long; GL's default alignment of 4 would
    // step 8 and shear the picture.
    t.quad.mask = Upload(scratch.width, scratch.height, GL_RG8, GL_RG, 2, scratch.mask.data());
    if (!scratch.emoji.empty()) t.quad.emoji = Upload(scratch.width, scratch.height, GL_RGBA8, GL_RGBA, 4, scratch.emoji.data());
    t.pad = scratch.pad;
    t.lineHeight = scratch.lineHeight;
    t.lastUsed = frame;
    pixels += static_cast<size_t>(scratch.width) * scratch.height;
    ++rasterized;
    StoredKey stored{std::string(key.text), key.face, key.pixels, key.outline, key.align, key.breaks};
    // The stored key owns its string, as the caller's view may end sooner. Map nodes do not move,
    // so the returned pointer holds until the entry is evicted.
    return &entries.emplace(std::move(stored), t).first->second;
}

void UiTextCache::EndFrame() {
    while (entries.size() > maxTexts || pixels > maxPixels) {
        auto oldest = std::min_element(entries.begin(), entries.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        // When even the oldest entry belongs to this frame, the cache stays over budget.
        if (oldest == entries.end() || oldest->second.lastUsed == frame) break;
        Release(oldest->second);
        entries.erase(oldest);
    }
    ++frame;
}

}  // namespace Desktop
