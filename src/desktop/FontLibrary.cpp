/*
 * Opens fonts on demand through SDL_ttf, keeps them in one cache and measures lines that mix a
 * face with colour emoji. Open has to come first: it stores the paths and starts SDL_ttf, and Get
 * relies on both. ForEachRun splits a line by which font has the glyphs, and LineWidth adds up the
 * runs, with emoji runs scaled by EmojiScale to the line height of the text around them.
 */
#include "desktop/FontLibrary.h"

#include <algorithm>

#include <SDL2/SDL_ttf.h>

#include "platform/core/Log.h"

namespace Desktop {
namespace {

const std::string& FileOf(const FontFiles& files, Face face) {
    switch (face) {
        case Face::Display: return files.display;
        case Face::Body: return files.body;
        case Face::Icon: return files.icon;
        case Face::Emoji: return files.emoji;
    }
    return files.body;
}

// Decodes the code point at `at` and moves past it; a broken byte reads as one U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    // The lead byte's top bits give the sequence length; 0 marks a stray continuation byte or an
    // invalid lead.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || at + length > s.size()) {
        ++at;
        return 0xFFFD;
    }
    // The shifted mask keeps the lead's payload bits: C3 A9 has length 2 and mask 0x1F, so 3 << 6
    // | 0x29 gives U+00E9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) cp = (cp << 6) | (byte(at + i) & 0x3F);
    at += length;
    return cp;
}

// Joiners and selectors belong to the emoji they follow.
bool JoinsEmoji(char32_t cp) { return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF); }

}  // namespace

// Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last; null entries are
// opens that failed.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

bool FontLibrary::Open(const FontFiles& from, std::string& error) {
    files = from;
    if (!ttfStarted) {
        if (TTF_Init() != 0) {
            error = std::string("TTF_Init failed: ") + TTF_GetError();
            return false;
        }
        ttfStarted = true;
    }
    const struct {
        Face face;
        const char* setting;
    } faces[] = {{Face::Display, "fonts.display"}, {Face::Body, "fonts.body"}, {Face::Icon, "fonts.icon"},
                 {Face::Emoji, "fonts.emoji"}};
    for (const auto& f : faces)
        if (!Get(f.face, f.face == Face::Emoji ? kEmojiPixels : 32)) {
            error = "font setting \"" + std::string(f.setting) + "\": " + FileOf(files, f.face) + " is not a font SDL_ttf can open: " +
                    TTF_GetError();
            return false;
        }
    return true;
}

TTF_Font* FontLibrary::Get(Face face, int pixels, int outline) {
    if (face == Face::Emoji) pixels = kEmojiPixels, outline = 0;
    pixels = std::clamp(pixels, 4, 512);
    // The key holds the adjusted values, so requests for 600 and 512 pixels share one font, as do
    // all emoji requests.
    const auto key = std::make_tuple(face, pixels, outline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(FileOf(files, face).c_str(), pixels);
    if (font && outline > 0) TTF_SetFontOutline(font, outline);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so later calls return at once without trying the file
    // again.
    fonts[key] = font;
    return font;
}

void FontLibrary::ForEachRun(Face face, std::string_view line, const std::function<void(const Run&)>& visit) {
    // Only glyph coverage is asked of this font, so any size will do; 32 is the one Open has
    // already cached.
    TTF_Font* base = Get(face, 32);
    TTF_Font* emoji = face == Face::Emoji ? nullptr : Get(Face::Emoji, kEmojiPixels);
    size_t start = 0, at = 0;
    bool inEmoji = face == Face::Emoji;
    while (at < line.size()) {
        const size_t here = at;
        const char32_t cp = NextCodePoint(line, at);
        bool isEmoji = inEmoji && JoinsEmoji(cp);
        if (!isEmoji && emoji && base)
            isEmoji = !TTF_GlyphIsProvided32(base, cp) && TTF_GlyphIsProvided32(emoji, cp);
        if (face == Face::Emoji) isEmoji = true;
        // A run ends where the kind changes; here > start avoids an empty run when the line begins
        // with emoji. If the face lacks the emoji in "Hi😀!", the runs are bytes 0-1 as text, 2-5
        // as emoji and 6 as text.
        if (isEmoji != inEmoji && here > start) {
            visit({line.substr(start, here - start), inEmoji});
            start = here;
        }
        inEmoji = isEmoji;
    }
    if (at > start) visit({line.substr(start, at - start), inEmoji});
}

float FontLibrary::EmojiScale(Face face, int pixels) {
    TTF_Font* emoji = Get(Face::Emoji, kEmojiPixels);
    // The emoji face has no text size of its own, so Body's line height stands in. With a target
    // of 50 and an emoji font 125 high, the scale is 0.4.
    const int target = LineHeight(face == Face::Emoji ? Face::Body : face, pixels);
    return emoji ? static_cast<float>(target) / static_cast<float>(TTF_FontHeight(emoji)) : 1.0f;
}

int FontLibrary::LineWidth(Face face, int pixels, std::string_view line) {
    TTF_Font* font = Get(face == Face::Emoji ? Face::Body : face, pixels);
    TTF_Font* emoji = Get(Face::Emoji, kEmojiPixels);
    const float emojiScale = EmojiScale(face, pixels);
    int width = 0;
    std::string run;
    ForEachRun(face, line, [&](const Run& r) {
        // SDL_ttf needs a terminated string, which a view into the line is not; one buffer serves
        // all runs.
        run.assign(r.text);
        int w = 0, h = 0;
        TTF_Font* f = r.emoji ? emoji : font;
        if (f && TTF_SizeUTF8(f, run.c_str(), &w, &h) == 0)
            width += r.emoji ? static_cast<int>(static_cast<float>(w) * emojiScale + 0.5f) : w;
    });
    return width;
}

int FontLibrary::LineHeight(Face face, int pixels) {
    TTF_Font* font = Get(face == Face::Emoji ? Face::Body : face, pixels);
    return font ? TTF_FontLineSkip(font) : pixels;
}

}  // namespace Desktop
