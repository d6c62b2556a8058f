// Places rectangles on square pages in shelves (rows of the tallest first): simple, tight enough for
// a few dozen sprites of similar size, and deterministic.
#pragma once

#include <vector>

namespace Desktop {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackedRect {
    int page = 0;
    int x = 0;  // pixels from the page's top-left corner
    int y = 0;
};

// One placement per size, in the same order, `gap` pixels apart and from the edges; `pages` is set
// to the number of pages used. Empty when a rectangle does not fit on a page at all.
std::vector<PackedRect> PackShelves(const std::vector<PackSize>& sizes, int pageSize, int gap, int& pages);

}  // namespace Desktop
