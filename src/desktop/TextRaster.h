// Draws lines of text into pixel layers at their final screen size: fill and outline coverage in two
// channels (coloured by the shader, so a colour change needs no new raster) and colour emoji apart.
#pragma once

#include <string_view>
#include <vector>

#include "desktop/FontLibrary.h"

namespace Desktop {

enum class LineAlign { Left, Centre, Right };

// The largest side of a text raster: every driver takes a texture this big, and a text that would be
// larger (a broken term table) is cut there.
inline constexpr int kMaxTextSide = 4096;

struct TextPixels {
    int width = 0;
    int height = 0;
    int pad = 0;                        // empty pixels around the lines, room for the outline
    int lineHeight = 0;
    std::vector<unsigned char> mask;    // 2 bytes a pixel: fill, outline; rows top-down
    std::vector<unsigned char> emoji;   // 4 bytes a pixel premultiplied RGBA, or empty
};

// Rasterises `lines` with `face` at `pixels`, each line placed by `align` inside the widest one; what
// lies past kMaxTextSide is left out.
bool RasterizeText(FontLibrary& fonts, Face face, int pixels, int outline, const std::vector<std::string_view>& lines,
                   LineAlign align, TextPixels& out);

}  // namespace Desktop
