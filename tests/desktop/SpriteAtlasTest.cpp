// The sprite atlas: every shipped SVG renders and packs; a broken or missing file is named; the scale
// is followed only when it moves far.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "desktop/ShelfPacker.h"
#include "desktop/SpriteAtlas.h"
#include "desktop/UiBatch.h"
#include "GlTestContext.h"
#include "platform/core/Assets.h"

namespace {

TEST(ShelfPacker, PlacesWithoutOverlapAndOpensPagesWhenFull) {
    std::vector<Desktop::PackSize> sizes;
    for (int i = 0; i < 40; ++i) sizes.push_back({20 + (i * 7) % 30, 10 + (i * 13) % 40});
    int pages = 0;
    const auto placed = Desktop::PackShelves(sizes, 128, 2, pages);
    ASSERT_EQ(placed.size(), sizes.size());
    EXPECT_GT(pages, 1);
    for (size_t a = 0; a < sizes.size(); ++a) {
        EXPECT_LE(placed[a].x + sizes[a].width, 128);
        EXPECT_LE(placed[a].y + sizes[a].height, 128);
        for (size_t b = a + 1; b < sizes.size(); ++b) {
            if (placed[a].page != placed[b].page) continue;
            const bool apart = placed[a].x + sizes[a].width <= placed[b].x || placed[b].x + sizes[b].width <= placed[a].x ||
                               placed[a].y + sizes[a].height <= placed[b].y || placed[b].y + sizes[b].height <= placed[a].y;
            EXPECT_TRUE(apart) << a << " and " << b << " overlap";
        }
    }
    EXPECT_TRUE(Desktop::PackShelves({{200, 10}}, 128, 2, pages).empty()) << "larger than a page";
}

class SpriteAtlasDraw : public ::testing::Test {
protected:
    GlTestContext gl{128, 128};
    void SetUp() override {
        if (!gl.Ready()) GTEST_FAIL() << "no offscreen GL context: " << SDL_GetError();
    }
    std::filesystem::path Folder(const char* name) {
        auto folder = std::filesystem::temp_directory_path() / ("busyard-sprites-" + std::string(name) + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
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
        EXPECT_FLOAT_EQ(f->pixels.x, std::round(f->design.x * 1.5f)) << name;
    }
    EXPECT_EQ(atlas.Find("NoSuchSprite"), nullptr);

    // The coin's face is gold in the middle and its square's corner is empty.
    const Desktop::SpriteFrame* coin = atlas.Find("Coin");
    Desktop::UiBatch batch;
    gl.Clear();
    batch.Begin(gl.width, gl.height);
    batch.Sprite(Desktop::QuadFrame::Axis({0, 0}, {128, 128}), {-64, -64, 64, 64}, coin->uv, atlas.Texture(coin->page),
                 glm::vec4(1), glm::vec4(1), 1.0f);
    batch.End();
    const auto centre = gl.Pixel(64, 64 + 20);
    EXPECT_GT(centre[0], 200);
    EXPECT_GT(centre[1], 120);
    EXPECT_LT(centre[2], 120);
    EXPECT_EQ(gl.Pixel(2, 2)[3], 0);
}

TEST_F(SpriteAtlasDraw, BrokenOrMissingFilesAreNamed) {
    Desktop::SpriteAtlas atlas;
    std::string error;
    const auto folder = Folder("broken");
    std::ofstream(folder / "Bad.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='10'";
    EXPECT_FALSE(atlas.Build(folder, 1.0f, error));
    EXPECT_NE(error.find("Bad.svg"), std::string::npos) << error;
    EXPECT_EQ(atlas.Count(), 0u);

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
    EXPECT_FALSE(atlas.FollowScale(1.2f));
    EXPECT_FLOAT_EQ(atlas.Find("Dot")->pixels.x, 40.0f);
    EXPECT_TRUE(atlas.FollowScale(2.0f));
    EXPECT_FLOAT_EQ(atlas.Find("Dot")->pixels.x, 80.0f);
    EXPECT_FLOAT_EQ(atlas.Find("Dot")->design.y, 20.0f);
    std::filesystem::remove_all(folder);
}

}  // namespace
