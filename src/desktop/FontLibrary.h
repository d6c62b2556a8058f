// The interface's fonts through SDL_ttf, opened per face, pixel size and outline on first use. Texts
// mix faces by glyph: a code point the face lacks and the colour emoji font has is drawn as emoji.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "desktop/FontFiles.h"

typedef struct _TTF_Font TTF_Font;

namespace Desktop {

enum class Face { Display, Body, Icon, Emoji };

class FontLibrary {
public:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Opens every face once to prove the files are fonts; false with `error` naming the setting.
    bool Open(const FontFiles& files, std::string& error);

    // The face at `pixels` em size with an outline of `outline` pixels; null when it cannot be opened.
    TTF_Font* Get(Face face, int pixels, int outline = 0);

    // Pieces of one line that draw with one font: `emoji` runs use the colour emoji font.
    struct Run {
        std::string_view text;
        bool emoji;
    };
    void ForEachRun(Face face, std::string_view line, const std::function<void(const Run&)>& visit);

    // Width in pixels of one line at `pixels`, emoji included.
    int LineWidth(Face face, int pixels, std::string_view line);
    // Height of a line box and the distance between lines, in pixels.
    int LineHeight(Face face, int pixels);
    // The colour emoji font has one bitmap size; runs are drawn at it and scaled.
    static constexpr int kEmojiPixels = 109;
    float EmojiScale(Face face, int pixels);

private:
    FontFiles files;
    std::map<std::tuple<Face, int, int>, TTF_Font*> fonts;
    bool ttfStarted = false;
};

}  // namespace Desktop
