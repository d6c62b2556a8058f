#include "desktop/TextCache.h"

#include <vector>

#include <SDL2/SDL_ttf.h>

#include "platform/core/Log.h"

namespace Desktop {
namespace {
constexpr int kPointSize = 64;  // texture resolution of a line; the label's height scales it
}  // namespace

TextCache::TextCache(const std::string& fontFile) {
    // SDL_ttf counts its users: each cache starts it and stops it once, so the interface's fonts, which
    // outlive it, keep the library.
    if (TTF_Init() != 0) {
        Engine::Log::Error("Texts are not drawn: TTF_Init failed: {}", TTF_GetError());
        return;
    }
    ttfStarted = true;
    font = TTF_OpenFont(fontFile.c_str(), kPointSize);
    if (!font) Engine::Log::Error("Texts are not drawn: font {} cannot be opened: {}", fontFile, TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [text, t] : textures) glDeleteTextures(1, &t.texture);
    if (font) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

const TextTexture* TextCache::Get(const std::string& text) {
    if (!font || text.empty()) return nullptr;
    if (auto it = textures.find(text); it != textures.end()) return &it->second;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Engine::Log::Error("Text '{}' cannot be rendered: {}", text, TTF_GetError());
        return nullptr;
    }
    // Blended output is ARGB8888; the coverage is its alpha, which is all the shader needs.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return nullptr;
    std::vector<unsigned char> alpha(static_cast<size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) alpha[static_cast<size_t>(y) * argb->w + x] = static_cast<unsigned char>(row[x] >> 24);
    }
    TextTexture t{0, argb->w, argb->h};
    SDL_FreeSurface(argb);
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t.width, t.height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return &textures.emplace(text, t).first->second;
}

}  // namespace Desktop
