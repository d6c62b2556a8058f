// The interface's sprites as pixels in memory: every SVG of a folder rendered at one scale and packed
// onto pages, each with its smaller levels made by halving. Nothing here needs GL, so a sheet can be
// made on a worker thread while the window opens and be handed to the atlas afterwards.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Desktop {

struct SpriteFrame {
    int page = 0;
    glm::vec4 uv{0.0f};      // u0, v0 (top), u1, v1 (bottom) on the page
    glm::vec2 pixels{0.0f};  // rendered size
    glm::vec2 design{0.0f};  // the SVG's own size, in canvas units
};

struct SpritePage {
    int width = 0;  // of level 0, a multiple of 4 so each smaller level is exactly half the one before
    int height = 0;
    // Premultiplied RGBA, rows top-down; level n is 1/2^n of the page's size, each pixel the mean of
    // the four under it.
    std::vector<std::vector<unsigned char>> levels;
};

struct SpriteSheet {
    static constexpr int kPageSize = 2048;  // the largest page
    static constexpr int kLevels = 3;       // deeper levels would blend neighbours across the gaps

    std::filesystem::path folder;
    float scale = 0.0f;
    std::map<std::string, SpriteFrame, std::less<>> frames;
    std::vector<SpritePage> pages;  // each no larger than what it holds, plus the gap
};

// Renders every *.svg of `folder` (named by its file stem) at `scale` pixels per design unit. False with
// `error` naming the file when one cannot be read or drawn; `out` is then empty.
bool RasteriseSprites(const std::filesystem::path& folder, float scale, SpriteSheet& out, std::string& error);

}  // namespace Desktop
