/*
 * Packs rectangles greedily, tallest first, left to right along a shelf, then down to a new shelf,
 * then on to a new page. Earlier shelves and pages are not revisited.
 */
#include "desktop/ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace Desktop {

std::vector<PackedRect> PackShelves(const std::vector<PackSize>& sizes, int pageSize, int gap, int& pages) {
    pages = 0;
    std::vector<PackedRect> placed(sizes.size());
    if (sizes.empty()) return placed;
    // Checked up front, so that a fresh page can take whatever the loop below moves to it.
    for (const PackSize& s : sizes)
        if (s.width + 2 * gap > pageSize || s.height + 2 * gap > pageSize) return {};
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so equal heights keep their input order and the layout repeats.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });

    int page = 0, x = gap, y = gap, shelfHeight = 0;
    for (size_t i : order) {
        const PackSize& s = sizes[i];
        // With a page of 100 and a gap of 4, widths of 40 land at x 4 and 48; a third would end at
        // 136 with its gap and starts a new shelf.
        if (x + s.width + gap > pageSize) {  // next shelf
            x = gap;
            y += shelfHeight + gap;
            shelfHeight = 0;
        }
        if (y + s.height + gap > pageSize) {  // next page
            ++page;
            x = gap;
            y = gap;
            shelfHeight = 0;
        }
        placed[i] = {page, x, y};
        x += s.width + gap;
        shelfHeight = std::max(shelfHeight, s.height);
    }
    pages = page + 1;
    return placed;
}

}  // namespace Desktop
