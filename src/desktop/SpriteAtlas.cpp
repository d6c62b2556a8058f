/*
 * Turns sprite sheets into GL textures and looks sprites up by name. Pixels come from
 * RasteriseSprites, either through Build or FollowScale or from a caller that made the sheet
 * elsewhere, and they all pass through the member Upload, which replaces textures, frames and
 * scale together. Apart from the lookups, the calls need the GL context current, destruction
 * included.
 */
#include "desktop/SpriteAtlas.h"

#include "platform/core/Log.h"

namespace Desktop {
namespace {

// The page with its levels made on the CPU: GL's own mipmap generation costs a shader compile on a
// software rasteriser, more than all the sprites' drawing.
GLuint Upload(const SpritePage& page) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const auto levels = static_cast<GLint>(page.levels.size());
    for (GLint level = 0; level < levels; ++level)
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, page.width >> level, page.height >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     page.levels[static_cast<size_t>(level)].data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL expects a full chain down to 1×1 by default; without this limit the texture would be
    // incomplete with so few levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

SpriteAtlas::~SpriteAtlas() { Release(); }

void SpriteAtlas::Release() {
    if (!pages.empty()) glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
    pages.clear();
    frames.clear();
    // A scale of 0 marks the atlas as empty, and FollowScale then does nothing.
    builtScale = 0.0f;
}

bool SpriteAtlas::Build(const std::filesystem::path& from, float scale, std::string& error) {
    Release();
    folder = from;
    SpriteSheet sheet;
    if (!RasteriseSprites(from, scale, sheet, error)) return false;
    Upload(std::move(sheet));
    return true;
}

void SpriteAtlas::Upload(SpriteSheet&& sheet) {
    Release();
    // Qualified because the member function of the same name hides the free one.
    for (const SpritePage& page : sheet.pages) pages.push_back(Desktop::Upload(page));
    frames = std::move(sheet.frames);
    folder = std::move(sheet.folder);
    builtScale = sheet.scale;
    Engine::Log::Info("Sprite atlas: {} sprites at scale {:.2f} on {} page(s)", frames.size(), builtScale, pages.size());
}

bool SpriteAtlas::FollowScale(float scale) {
    if (builtScale <= 0.0f || scale <= 0.0f) return false;
    const float ratio = scale / builtScale;
    // An atlas built at 2.0 is kept for scales between 1.6 and 2.5, so small window changes do not
    // rasterise everything again.
    if (ratio > 0.8f && ratio < 1.25f) return false;
    std::string error;
    SpriteSheet next;
    // Rendered into a separate sheet first; the old textures go only once the new pixels exist.
    if (!RasteriseSprites(folder, scale, next, error)) {
        Engine::Log::Error("Sprite atlas kept at scale {:.2f}: {}", builtScale, error);
        return false;
    }
    Upload(std::move(next));
    return true;
}

// The pointer refers into frames and is dead after the next Build, Upload or successful
// FollowScale.
const SpriteFrame* SpriteAtlas::Find(std::string_view name) const {
    auto it = frames.find(name);
    return it == frames.end() ? nullptr : &it->second;
}

}  // namespace Desktop
