// The interface's sprites: every SVG of the sprites folder rendered at the window's scale and packed
// onto a few GL textures. Built at start-up and again when the scale moves far from the built one.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/Gl.h"

namespace Desktop {

struct SpriteFrame {
    int page = 0;
    glm::vec4 uv{0.0f};      // u0, v0 (top), u1, v1 (bottom) on the page
    glm::vec2 pixels{0.0f};  // rendered size
    glm::vec2 design{0.0f};  // the SVG's own size, in canvas units
};

class SpriteAtlas {
public:
    SpriteAtlas() = default;
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Renders every *.svg of `folder` (named by its file stem) at `scale` pixels per design unit.
    // False with `error` naming the file when one cannot be read or drawn; the atlas is then empty.
    bool Build(const std::filesystem::path& folder, float scale, std::string& error);
    // Builds again when `scale` differs from the built one by more than a quarter (logged on failure,
    // keeping the old pages). True when it rebuilt.
    bool FollowScale(float scale);

    const SpriteFrame* Find(std::string_view name) const;
    GLuint Texture(int page) const { return pages[static_cast<size_t>(page)]; }
    float Scale() const { return builtScale; }
    size_t Count() const { return frames.size(); }

    static constexpr int kPageSize = 2048;

private:
    void Release();

    std::filesystem::path folder;
    float builtScale = 0.0f;
    std::map<std::string, SpriteFrame, std::less<>> frames;
    std::vector<GLuint> pages;
};

}  // namespace Desktop
