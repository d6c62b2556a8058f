// The vocabulary of texts: the font faces the interface knows and where a text sits in its rect.
#pragma once

#include <cstdint>

namespace Engine {

enum class FontFace : std::uint8_t {
    Display,  // rounded, for titles and numbers
    Body,
    Icon,     // glyph icons: a text of private-use code points
    Emoji,
};

enum class TextAnchor : std::uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 left, 0.5 centre, 1 right; and 0 bottom, 0.5 middle, 1 top.
float HorizontalFraction(TextAnchor anchor);
float VerticalFraction(TextAnchor anchor);

}  // namespace Engine
