// The sprite atlas: every shipped SVG renders and packs onto pages no larger than they need, whose
// smaller levels line up with the sprites; a broken or missing file is named; the scale is followed only
// when it moves far.
#include <array>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "desktop/ShelfPacker.h"
#include "desktop/SpriteAtlas.h"
#include "desktop/SpriteSheet.h"
#include "desktop/UiBatch.h"
#include "GlTestContext.h"
#include "platform/core/Assets.h"

namespace {

// Checks sprites on their way from SVG files to the screen: PackShelves assigns page positions,
// RasteriseSprites fills a sheet with pixels and levels, and SpriteAtlas turns a folder into
// textures that UiBatch draws. The first two stages are tested on plain memory; the atlas tests
// use a fixture with a GL context. Most input is small SVGs written to a temporary folder, which
// the test that asked for it removes. Failures are expected as an empty result or as false with an
// error text.
TEST(ShelfPacker, PlacesWithoutOverlapAndOpensPagesWhenFull) {
    std::vector<Desktop::PackSize> sizes;
    // Widths run from 20 to 49 and heights from 10 to 49, the same on each run. The first twenty
    // alone cover 21680 pixels, more than the 16384 of a 128×128 page, so a second page has to
    // open.
    for (int i = 0; i < 40; ++i) sizes.push_back({20 + (i * 7) % 30, 10 + (i * 13) % 40});
    int pages = 0;
    const auto placed = Desktop::PackShelves(sizes, 128, 2, pages);
    // Stops the test on a mismatch, because the loops below use indices of sizes to read placed.
    ASSERT_EQ(placed.size(), sizes.size());
    EXPECT_GT(pages, 1);
    for (size_t a = 0; a < sizes.size(); ++a) {
        EXPECT_LE(placed[a].x + sizes[a].width, 128);
        EXPECT_LE(placed[a].y + sizes[a].height, 128);
        for (size_t b = a + 1; b < sizes.size(); ++b) {
            if (placed[a].page != placed[b].page) continue;
            // Two rectangles are apart when one ends at or before the other's start on either
            // axis; touching edges pass.
            const bool apart = placed[a].x + sizes[a].width <= placed[b].x || placed[b].x + sizes[b].width <= placed[a].x ||
                               placed[a].y + sizes[a].height <= placed[b].y || placed[b].y + sizes[b].height <= placed[a].y;
            EXPECT_TRUE(apart) << a << " and " << b << " overlap";
        }
    }
    EXPECT_TRUE(Desktop::PackShelves({{200, 10}}, 128, 2, pages).empty()) << "larger than a page";
}

std::filesystem::path Folder(const char* name) {
    // The process id keeps test programs running at the same time out of each other's folders.
    auto folder = std::filesystem::temp_directory_path() / ("busyard-sprites-" + std::string(name) + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so that no stray SVG gets
    // packed.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A folder of two solid sprites: a red 40×20 bar and a blue 30×30 square.
std::filesystem::path SolidSprites(const char* name) {
    const auto folder = Folder(name);
    // The stream is a temporary: it is destroyed at the end of the statement, which flushes and
    // closes the file before anything reads it.
    std::ofstream(folder / "Bar.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20' fill='#ff0000'/></svg>";
    std::ofstream(folder / "Square.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'><rect width='30' height='30' fill='#0000ff'/></svg>";
    return folder;
}

TEST(SpriteSheet, APageIsAsLargeAsItsSpritesAndItsLevelsLineUpWithThem) {
    const auto folder = SolidSprites("sheet");
    Desktop::SpriteSheet sheet;
    std::string error;
    ASSERT_TRUE(Desktop::RasteriseSprites(folder, 1.0f, sheet, error)) << error;
    // The folder can go already, since the checks below read the sheet alone.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(sheet.pages.size(), 1u);
    const Desktop::SpritePage& page = sheet.pages[0];
    // The sprites are 40 and 30 wide and at most 30 high, so side by side they need 70×30 plus
    // gaps.
    EXPECT_LT(page.width, 100) << "two small sprites side by side, not a whole empty page";
    EXPECT_LT(page.height, 50);
    // A side divisible by 4 can be halved twice without a remainder, so the shifts by level 1 and
    // 2 below lose no column or row.
    EXPECT_EQ(page.width % 4, 0);
    EXPECT_EQ(page.height % 4, 0);
    ASSERT_EQ(page.levels.size(), size_t{Desktop::SpriteSheet::kLevels});
    const auto pixel = [&](int level, int x, int y) {
        // A level is rows of four-byte RGBA pixels, and its row length is the page width halved
        // once per level. Nothing checks the bounds here.
        const unsigned char* p = &page.levels[static_cast<size_t>(level)][(static_cast<size_t>(y) * (page.width >> level) + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    // The sizes are asserted before the first pixel is read, because the lambda above indexes
    // straight into these buffers.
    for (int level = 0; level < Desktop::SpriteSheet::kLevels; ++level)
        ASSERT_EQ(page.levels[static_cast<size_t>(level)].size(), size_t((page.width >> level) * (page.height >> level) * 4));

    const struct {
        const char* name;
        std::array<int, 4> colour;
    } sprites[] = {{"Bar", {255, 0, 0, 255}}, {"Square", {0, 0, 255, 255}}};
    for (const auto& sprite : sprites) {
        const auto frame = sheet.frames.find(sprite.name);
        ASSERT_NE(frame, sheet.frames.end()) << sprite.name;
        const glm::vec4 uv = frame->second.uv;
        // uv holds the left and top edges in x and y and the right and bottom ones in z and w, as
        // fractions of the page. Multiplied by the page's side they must give back the sprite's
        // pixel size, 40 for the bar.
        EXPECT_FLOAT_EQ((uv.z - uv.x) * page.width, frame->second.pixels.x) << sprite.name;
        EXPECT_FLOAT_EQ((uv.w - uv.y) * page.height, frame->second.pixels.y) << sprite.name;
        for (int level = 0; level < Desktop::SpriteSheet::kLevels; ++level) {
            // The same fractions find the sprite's middle at each level, because a level shrinks
            // the page as a whole.
            const int x = static_cast<int>((uv.x + uv.z) * 0.5f * (page.width >> level));
            const int y = static_cast<int>((uv.y + uv.w) * 0.5f * (page.height >> level));
            EXPECT_EQ(pixel(level, x, y), sprite.colour) << sprite.name << " at level " << level;
        }
        // One pixel left of the sprite, which requires sprites to start at x 1 or more; at 0 the
        // index would fall outside the row.
        const int left = static_cast<int>(uv.x * page.width) - 1, middle = static_cast<int>((uv.y + uv.w) * 0.5f * page.height);
        EXPECT_EQ(pixel(0, left, middle)[3], 0) << sprite.name << ": the gap beside it is clear";
    }
}

// Holds the GL context for the atlas tests. Atlases and batches are locals of the test bodies, so
// they are destroyed before the context is.
class SpriteAtlasDraw : public ::testing::Test {
protected:
    GlTestContext gl{128, 128};
    void SetUp() override {
        if (!gl.Ready()) GTEST_FAIL() << "no offscreen GL context: " << SDL_GetError();
    }
};

TEST_F(SpriteAtlasDraw, EveryShippedSpriteIsThereAtItsScaleAndDrawsItsArt) {
    Desktop::SpriteAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Build(Engine::Assets::Path("Sprites"), 1.5f, error)) << error;
    for (const char* name : {"Coin", "Pumpkin", "BoosterSort", "BoosterShuffle", "BoosterVip", "Lock", "Chest", "Hand",
                             "TrumpetLeft", "TrumpetRight", "Bus", "Gear", "Cart", "Replay", "Plus", "NoAds", "Crown",
                             "Gift", "Spinner", "WifiOff", "EmojiHappy", "EmojiSad"}) {
        const Desktop::SpriteFrame* f = atlas.Find(name);
        ASSERT_NE(f, nullptr) << name;
        // Pixel sizes are whole numbers: a design width of 25 at scale 1.5 gives 37.5 and is
        // expected as 38.
        EXPECT_FLOAT_EQ(f->pixels.x, std::round(f->design.x * 1.5f)) << name;
    }
    EXPECT_EQ(atlas.Find("NoSuchSprite"), nullptr);

    // The coin's face is gold in the middle and its square's corner is empty.
    const Desktop::SpriteFrame* coin = atlas.Find("Coin");
    Desktop::UiBatch batch;
    gl.Clear();
    batch.Begin(gl.width, gl.height);
    // The sprite's rectangle is measured from the frame's centre, so -64 to 64 fills the 128 pixel
    // frame.
    batch.Sprite(Desktop::QuadFrame::Axis({0, 0}, {128, 128}), {-64, -64, 64, 64}, coin->uv, atlas.Texture(coin->page),
                 glm::vec4(1), glm::vec4(1), 1.0f);
    batch.End();
    const auto centre = gl.Pixel(64, 64 + 20);
    EXPECT_GT(centre[0], 200);
    EXPECT_GT(centre[1], 120);
    EXPECT_LT(centre[2], 120);
    EXPECT_EQ(gl.Pixel(2, 2)[3], 0);
}

// Drawn at a tenth of its size, the square samples the page's smallest level: an incomplete set of
// levels would sample black.
TEST_F(SpriteAtlasDraw, ASpriteDrawnFarSmallerKeepsItsColour) {
    const auto folder = SolidSprites("small");
    Desktop::SpriteAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Build(folder, 2.0f, error)) << error;
    std::filesystem::remove_all(folder);
    const Desktop::SpriteFrame* square = atlas.Find("Square");
    ASSERT_NE(square, nullptr);
    Desktop::UiBatch batch;
    gl.Clear();
    batch.Begin(gl.width, gl.height);
    // At scale 2 the square is rendered 60 pixels wide and is drawn here 6 wide, from 61 to 67,
    // around the pixel read below.
    batch.Sprite(Desktop::QuadFrame::Axis({61, 61}, {6, 6}), {-3, -3, 3, 3}, square->uv, atlas.Texture(square->page), glm::vec4(1),
                 glm::vec4(1), 1.0f);
    batch.End();
    const auto centre = gl.Pixel(64, 64);
    EXPECT_LT(centre[0], 30);
    EXPECT_GT(centre[2], 200);
}

TEST_F(SpriteAtlasDraw, BrokenOrMissingFilesAreNamed) {
    Desktop::SpriteAtlas atlas;
    std::string error;
    const auto folder = Folder("broken");
    // The file ends inside its opening tag, so it is not well-formed XML.
    std::ofstream(folder / "Bad.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='10'";
    EXPECT_FALSE(atlas.Build(folder, 1.0f, error));
    EXPECT_NE(error.find("Bad.svg"), std::string::npos) << error;
    // A failed build leaves no sprites behind to be found.
    EXPECT_EQ(atlas.Count(), 0u);

    // Emptied so that the text checked next can only come from the second Build.
    error.clear();
    EXPECT_FALSE(atlas.Build(folder / "absent", 1.0f, error));
    EXPECT_NE(error.find("absent"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

TEST_F(SpriteAtlasDraw, FollowsTheScaleOnlyWhenItMovesFar) {
    const auto folder = Folder("scale");
    std::ofstream(folder / "Dot.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><circle cx='10' cy='10' r='9'/></svg>";
    Desktop::SpriteAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Build(folder, 1.0f, error)) << error;
    // A move from 1.0 to 1.2 keeps the rendered sprites, while 2.0 renders them anew: pixels
    // double from 40 to 80 and the design size stays as the SVG gives it.
    EXPECT_FALSE(atlas.FollowScale(1.2f));
    // Find is asked again after each FollowScale, so no frame pointer is kept across a rebuild.
    EXPECT_FLOAT_EQ(atlas.Find("Dot")->pixels.x, 40.0f);
    EXPECT_TRUE(atlas.FollowScale(2.0f));
    EXPECT_FLOAT_EQ(atlas.Find("Dot")->pixels.x, 80.0f);
    EXPECT_FLOAT_EQ(atlas.Find("Dot")->design.y, 20.0f);
    std::filesystem::remove_all(folder);
}

}  // namespace
