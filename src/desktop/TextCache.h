// Text rendered once per distinct string into a GPU texture (alpha coverage), through SDL_ttf.
#pragma once

#include <string>
#include <unordered_map>

#include "desktop/Gl.h"

typedef struct _TTF_Font TTF_Font;

namespace Desktop {

struct TextTexture {
    GLuint texture = 0;
    int width = 0;   // pixels
    int height = 0;
};

class TextCache {
public:
    // Opens `fontFile`; without it every text is skipped (one error line).
    explicit TextCache(const std::string& fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `text`, made on first use; null for empty text or without a font.
    const TextTexture* Get(const std::string& text);

private:
    TTF_Font* font = nullptr;
    bool ttfStarted = false;
    std::unordered_map<std::string, TextTexture> textures;
};

}  // namespace Desktop
