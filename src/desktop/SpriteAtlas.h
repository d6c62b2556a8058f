// The interface's sprites on GL textures: a sprite sheet's pages uploaded with their levels. Built at
// start-up and again when the scale moves far from the built one.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/Gl.h"
#include "desktop/SpriteSheet.h"

namespace Desktop {

class SpriteAtlas {
public:
    SpriteAtlas() = default;
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Renders every *.svg of `folder` (named by its file stem) at `scale` pixels per design unit.
    // False with `error` naming the file when one cannot be read or drawn; the atlas is then empty.
    bool Build(const std::filesystem::path& folder, float scale, std::string& error);
    // Takes a sheet made elsewhere (see RasteriseSprites) onto the textures, in place of the old ones.
    void Upload(SpriteSheet&& sheet);
    // Builds again when `scale` differs from the built one by more than a quarter (logged on failure,
    // keeping the old pages). True when it rebuilt.
    bool FollowScale(float scale);

    const SpriteFrame* Find(std::string_view name) const;
    GLuint Texture(int page) const { return pages[static_cast<size_t>(page)]; }
    float Scale() const { return builtScale; }
    size_t Count() const { return frames.size(); }

private:
    void Release();

    std::filesystem::path folder;
    float builtScale = 0.0f;
    std::map<std::string, SpriteFrame, std::less<>> frames;
    std::vector<GLuint> pages;
};

}  // namespace Desktop
