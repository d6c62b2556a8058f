// Renders one SVG file to premultiplied RGBA pixels through librsvg.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Desktop {

struct SvgImage {
    int width = 0;                      // pixels
    int height = 0;
    std::vector<unsigned char> rgba;    // premultiplied, rows top-down, 4 bytes a pixel
};

// The file's own width and height in its units (the sprite's design size in canvas units); false
// with `error` set when the file is not a readable SVG.
bool SvgDesignSize(const std::filesystem::path& file, float& width, float& height, std::string& error);

// Renders `file` scaled to fill `width` × `height` pixels; false with `error` set when it cannot.
bool RenderSvg(const std::filesystem::path& file, int width, int height, SvgImage& out, std::string& error);

}  // namespace Desktop
