/*
 * Renders a folder's SVG files and lays them out on pages of pixels. RasteriseSprites runs in
 * stages: list the files, render each at its rounded size, pack the sizes, trim the pages, copy
 * the images in, then halve each page into its smaller levels. files, sizes, sources and placed
 * run in step, so one index means the same sprite throughout.
 */
#include "desktop/SpriteSheet.h"

#include <algorithm>
#include <cmath>

#include "desktop/ShelfPacker.h"
#include "desktop/SvgRaster.h"

namespace Desktop {
namespace {

// Pixels of two sprites are at least 5 apart, while a pixel of level 2 covers 4, so none averages
// two sprites. More levels would need a wider gap.
constexpr int kGap = 4;  // transparent pixels around each sprite, so filtering never reads a neighbour

struct Source {
    std::filesystem::path file;
    glm::vec2 design;
    SvgImage image;
};

// The folder's SVG files in name order, so the packing (and every screenshot) repeats.
std::vector<std::filesystem::path> SvgFiles(const std::filesystem::path& folder, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error_code overloads report failure through ec instead of throwing. A failure part-way
    // ends the loop and sets error, so the shortened list is not used.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".svg") files.push_back(it->path());
    if (ec) error = folder.string() + ": " + ec.message();
    std::sort(files.begin(), files.end());
    return files;
}

// 45 becomes 48, and 48 stays 48.
int RoundUpTo4(int n) { return (n + 3) / 4 * 4; }

// The level below `from` (`width` × `height`, both even): each pixel the rounded mean of its four.
std::vector<unsigned char> Half(const std::vector<unsigned char>& from, int width, int height) {
    const int w = width / 2, h = height / 2;
    std::vector<unsigned char> to(static_cast<size_t>(w) * h * 4);
    const auto at = [&](int x, int y, int c) { return from[(static_cast<size_t>(y) * width + x) * 4 + c]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                // Adding 2 before dividing by 4 rounds to nearest: a sum of 10 gives 3, not 2.
                // Averaging channels separately is right because the colours are premultiplied, so
                // transparent pixels add no colour of their own.
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
                to[(static_cast<size_t>(y) * w + x) * 4 + c] = static_cast<unsigned char>((sum + 2) / 4);
            }
    return to;
}

}  // namespace

bool RasteriseSprites(const std::filesystem::path& folder, float scale, SpriteSheet& out, std::string& error) {
    // Nothing is written to out again until every file has rendered and been packed, so a failure
    // leaves it empty.
    out = {};
    const std::vector<std::filesystem::path> files = SvgFiles(folder, error);
    // error doubles as the failure flag here, so the caller must pass it in empty.
    if (!error.empty()) return false;

    constexpr int kPageSize = SpriteSheet::kPageSize;
    std::vector<Source> sources;
    std::vector<PackSize> sizes;
    for (const auto& file : files) {
        Source s{file, {}, {}};
        if (!SvgDesignSize(file, s.design.x, s.design.y, error)) {
            error = file.string() + ": " + error;
            return false;
        }
        // A design width of 24 at scale 1.5 gives 36 pixels. The lower bound keeps tiny sprites at
        // one pixel; the upper, 2048 - 8 = 2040, guarantees that PackShelves finds room, so placed
        // has an entry for each source.
        const int w = std::clamp(static_cast<int>(std::lround(s.design.x * scale)), 1, kPageSize - 2 * kGap);
        const int h = std::clamp(static_cast<int>(std::lround(s.design.y * scale)), 1, kPageSize - 2 * kGap);
        if (!RenderSvg(file, w, h, s.image, error)) {
            error = file.string() + ": " + error;
            return false;
        }
        sizes.push_back({w, h});
        sources.push_back(std::move(s));
    }
    int pageCount = 0;
    const std::vector<PackedRect> placed = PackShelves(sizes, kPageSize, kGap, pageCount);

    // Each page only as large as what it holds: uploading and halving empty pixels is most of the cost.
    std::vector<SpritePage> pages(static_cast<size_t>(pageCount));
    for (size_t i = 0; i < sources.size(); ++i) {
        SpritePage& page = pages[static_cast<size_t>(placed[i].page)];
        // A sprite at x 4 and 37 wide needs 45 pixels with its gap, rounded up to 48. The cap does
        // not break the multiple of 4, as 2048 is one itself.
        page.width = std::max(page.width, std::min(kPageSize, RoundUpTo4(placed[i].x + sizes[i].width + kGap)));
        page.height = std::max(page.height, std::min(kPageSize, RoundUpTo4(placed[i].y + sizes[i].height + kGap)));
    }
    // Zero bytes are transparent black, which is what the gaps must hold.
    for (SpritePage& page : pages) page.levels.emplace_back(static_cast<size_t>(page.width) * page.height * 4, 0);
    for (size_t i = 0; i < sources.size(); ++i) {
        const SvgImage& img = sources[i].image;
        const PackedRect& at = placed[i];
        SpritePage& page = pages[static_cast<size_t>(at.page)];
        for (int y = 0; y < img.height; ++y)
            std::copy_n(&img.rgba[static_cast<size_t>(y) * img.width * 4], static_cast<size_t>(img.width) * 4,
                        &page.levels[0][(static_cast<size_t>(at.y + y) * page.width + at.x) * 4]);
        // The coordinates are fractions of this page's trimmed size, not of kPageSize, so they can
        // only be worked out once the page sizes are final.
        const float ku = 1.0f / static_cast<float>(page.width), kv = 1.0f / static_cast<float>(page.height);
        out.frames[sources[i].file.stem().string()] = {
            at.page, {at.x * ku, at.y * kv, (at.x + img.width) * ku, (at.y + img.height) * kv},
            {static_cast<float>(img.width), static_cast<float>(img.height)}, sources[i].design};
    }
    // Has to follow the copying, since each level is made from the one before: a 48-pixel width
    // gives 24, then 12.
    for (SpritePage& page : pages)
        for (int level = 1; level < SpriteSheet::kLevels; ++level)
            page.levels.push_back(Half(page.levels.back(), page.width >> (level - 1), page.height >> (level - 1)));
    out.pages = std::move(pages);
    out.folder = folder;
    out.scale = scale;
    return true;
}

}  // namespace Desktop
