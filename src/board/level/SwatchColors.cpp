// The authoring swatch: eleven bus colours and the passenger-only twelfth.
#include "board/level/SwatchColors.h"

#include <array>
#include <cstddef>

unsigned SwatchColor(int colorIndex) {
    static constexpr std::array<unsigned, 12> swatch = {
        0xE53935,  // 0 red
        0x1E88E5,  // 1 blue
        0x43A047,  // 2 green
        0xFDD835,  // 3 yellow
        0x8E24AA,  // 4 purple
        0xFB8C00,  // 5 orange
        0x00ACC1,  // 6 cyan
        0xEC407A,  // 7 pink
        0x6D4C41,  // 8 brown
        0xC0CA33,  // 9 lime
        0x3949AB,  // 10 indigo
        0xF5F5F5,  // 11 white
    };
    if (colorIndex < 0 || colorIndex >= static_cast<int>(swatch.size())) return 0x9E9E9E;
    return swatch[static_cast<std::size_t>(colorIndex)];
}
