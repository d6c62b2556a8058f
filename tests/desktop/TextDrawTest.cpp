// Texts through the fonts of the settings: a missing font is named with its setting, text draws ink,
// emoji draw in colour, the outline rings the fill, and the cache reuses and evicts.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "desktop/FontFiles.h"
#include "desktop/FontMetrics.h"
#include "desktop/UiTextCache.h"
#include "GlTestContext.h"
#include "platform/core/Assets.h"
#include "platform/core/Settings.h"

namespace {

// Follows a text from the font settings to pixels: FontFiles resolves the paths, FontLibrary opens
// them, UiTextCache rasterises a text for its face, size and outline, and UiBatch draws the
// result. The fixture opens the fonts of the shipped settings for each test, while caches are
// locals of the test bodies and so are destroyed before the fonts and the GL context. Colours are
// judged by counting the pixels that pass a test, so the checks do not depend on exact glyph
// shapes.
TEST(FontFiles, AMissingFontNamesTheSettingAndThePath) {
    const auto file = std::filesystem::temp_directory_path() / ("busyard-fonts-" + std::to_string(::getpid()) + ".json");
    // Only the icon font is overridden, so the error has to come from that one setting.
    std::ofstream(file) << R"({"fonts": {"icon": "/nowhere/icons.ttf"}})";
    Desktop::FontFiles fonts;
    std::string error;
    EXPECT_FALSE(fonts.Load(Engine::Settings::Load(file), error));
    EXPECT_NE(error.find("\"fonts.icon\""), std::string::npos) << error;
    EXPECT_NE(error.find("/nowhere/icons.ttf"), std::string::npos) << error;
    std::filesystem::remove(file);

    // The same object loads again after its failure, so a failed Load must leave it usable.
    error.clear();
    EXPECT_TRUE(fonts.Load(Engine::Settings::Load(Engine::Assets::Path("settings.json")), error)) << error;
}

class TextDraw : public ::testing::Test {
protected:
    GlTestContext gl{256, 128};
    Desktop::FontLibrary fonts;
    void SetUp() override {
        if (!gl.Ready()) GTEST_FAIL() << "no offscreen GL context: " << SDL_GetError();
        Desktop::FontFiles files;
        std::string error;
        // Stops before Open when the paths did not load; the test body is then skipped as well.
        ASSERT_TRUE(files.Load(Engine::Settings::Load(Engine::Assets::Path("settings.json")), error)) << error;
        ASSERT_TRUE(fonts.Open(files, error)) << error;
    }
    // Draws `text` at the frame's top left and answers the pixels.
    std::vector<unsigned char> Draw(const Desktop::CachedText& t, glm::vec4 fill, glm::vec4 outline) {
        gl.Clear();
        Desktop::UiBatch batch;
        batch.Begin(gl.width, gl.height);
        // Offsets count from the frame's centre with y up, so (-128, 64) is the top left of
        // 256×128. Passing the quad's own size draws the raster pixel for pixel.
        batch.Text(Desktop::QuadFrame::Axis({0, 0}, {256, 128}), {-128, 64}, t.quad, t.quad.size, fill, outline, 1.0f);
        batch.End();
        return gl.Pixels();
    }
    // Takes a plain function pointer, so only lambdas without captures can be passed. The buffer
    // has four bytes to a pixel, and a match adds 1.
    static int Count(const std::vector<unsigned char>& px, bool (*pick)(const unsigned char*)) {
        int n = 0;
        for (size_t i = 0; i < px.size(); i += 4) n += pick(&px[i]);
        return n;
    }
};

TEST_F(TextDraw, TextDrawsInkAndAnOutlineAroundIt) {
    Desktop::UiTextCache cache(fonts);
    const std::string text = "Level 12";
    // The lines are views into the string, which therefore has to outlive the Get call.
    const std::vector<std::string_view> lines{text};
    const auto* plain = cache.Get({text, Desktop::Face::Display, 40, 0}, lines);
    ASSERT_NE(plain, nullptr);
    auto px = Draw(*plain, {1, 1, 1, 1}, {0, 0, 0, 0});
    const int ink = Count(px, [](const unsigned char* p) { return p[3] > 200 && p[0] > 200; });
    EXPECT_GT(ink, 200);

    // The result for the plain text is still read after this second Get, so adding an entry must
    // not move the ones handed out before.
    const auto* ringed = cache.Get({text, Desktop::Face::Display, 40, 4}, lines);
    ASSERT_NE(ringed, nullptr);
    EXPECT_GT(ringed->quad.size.x, plain->quad.size.x) << "room for the outline";
    px = Draw(*ringed, {1, 1, 1, 1}, {0, 0, 1, 1});
    // The fill is white, so a low red value leaves only the outline's pixels.
    const int blue = Count(px, [](const unsigned char* p) { return p[2] > 200 && p[0] < 60 && p[3] > 200; });
    EXPECT_GT(blue, ink / 2) << "the outline draws in its own colour around the fill";
}

TEST_F(TextDraw, EmojiDrawInColourInsideBodyText) {
    Desktop::UiTextCache cache(fonts);
    const std::string text = "Go \xF0\x9F\x9A\x8C!";  // a bus emoji between words
    const auto* t = cache.Get({text, Desktop::Face::Body, 48, 0}, {text});
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->quad.emoji, 0u);
    const auto px = Draw(*t, {1, 1, 1, 1}, {0, 0, 0, 0});
    // White ink has equal channels even where it is partly covered; a difference above 40 can only
    // come from the emoji.
    const int coloured = Count(px, [](const unsigned char* p) {
        return p[3] > 200 && (std::abs(p[0] - p[1]) > 40 || std::abs(p[1] - p[2]) > 40);
    });
    EXPECT_GT(coloured, 100) << "the emoji is not white ink";
}

TEST_F(TextDraw, CacheReusesATextAndEvictsTheLeastRecentlyUsed) {
    Desktop::UiTextCache cache(fonts, 2);
    const std::string a = "one", b = "two", c = "three";
    for (const std::string* text : {&a, &b, &a, &c}) {  // one a frame
        cache.Get({*text, Desktop::Face::Body, 20}, {*text});
        cache.EndFrame();
    }
    // The four uses are a raster of "one", a raster of "two", a hit on "one" and a raster of
    // "three". That makes three rasters for a limit of two entries, so one had to go.
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Rasterized(), 3u) << "a text drawn again is not drawn anew";
    cache.Get({a, Desktop::Face::Body, 20}, {a});
    EXPECT_EQ(cache.Rasterized(), 3u) << "\"one\" was used after \"two\", so \"two\" went";
    cache.Get({b, Desktop::Face::Body, 20}, {b});
    EXPECT_EQ(cache.Rasterized(), 4u);
    // A different size, outline or line break is another texture.
    cache.Get({a, Desktop::Face::Body, 21}, {a});
    EXPECT_EQ(cache.Rasterized(), 5u);
}

// The window's metrics measure the drawn fonts: narrow letters are narrow, and a measured line is as
// wide as its raster at that size.
TEST_F(TextDraw, MetricsAgreeWithTheRaster) {
    const Desktop::FontMetrics metrics(fonts);
    const auto narrow = metrics.Measure(Engine::FontFace::Body, 40, "iiii");
    const auto wide = metrics.Measure(Engine::FontFace::Body, 40, "WWWW");
    EXPECT_LT(narrow.width * 2, wide.width);
    // Twice the font size must measure twice the width, within two pixels.
    EXPECT_NEAR(metrics.Measure(Engine::FontFace::Display, 80, "Level 12").width,
                2 * metrics.Measure(Engine::FontFace::Display, 40, "Level 12").width, 2.0f);
    Desktop::UiTextCache cache(fonts);
    for (const std::string text : {"Level 12", "Great job! \xF0\x9F\x8E\x89 Every bus"}) {
        const auto* t = cache.Get({text, Desktop::Face::Display, 48, 0}, {text});
        ASSERT_NE(t, nullptr);
        // The raster has padding on both sides, which the measured width does not include.
        const float drawn = t->quad.size.x - 2.0f * t->pad;
        EXPECT_NEAR(metrics.Measure(Engine::FontFace::Display, 48, text).width, drawn, drawn * 0.03f) << text;
    }
}

// A text far longer than a texture can be (a broken term table) is cut at the raster's largest side
// instead of giving a texture the driver refuses, which draws as a black band.
TEST_F(TextDraw, ATextLongerThanATextureIsCutAtItsLargestSide) {
    Desktop::UiTextCache cache(fonts);
    const std::string line(20000, 'W');
    const std::string column = [] {
        std::string text;
        for (int i = 0; i < 400; ++i) text += "W\n";
        return text;
    }();
    std::vector<std::string_view> lines;
    // Steps over "W\n" pairs and keeps the letter alone, which gives 400 lines of one character.
    for (size_t at = 0; at < column.size(); at += 2) lines.emplace_back(column.data() + at, 1);
    // The first case is far too wide and the second far too tall, so both sides of the limit are
    // exercised.
    for (const auto& [text, broken] : {std::pair{std::string_view(line), std::vector<std::string_view>{line}},
                                       std::pair{std::string_view(column), lines}}) {
        const auto* t = cache.Get({text, Desktop::Face::Body, 48, 2}, broken);
        ASSERT_NE(t, nullptr);
        EXPECT_LE(t->quad.size.x, Desktop::kMaxTextSide);
        EXPECT_LE(t->quad.size.y, Desktop::kMaxTextSide);
        // Guards against a cut that leaves next to nothing, which would pass the two upper limits.
        EXPECT_GT(t->quad.size.x * t->quad.size.y, 40.0f * 40.0f);
        // The target shows only the text's top left 256×128 pixels, so the ink has to be there
        // after the cut.
        const auto px = Draw(*t, {1, 1, 1, 1}, {0, 0, 0, 0});
        EXPECT_GT(Count(px, [](const unsigned char* p) { return p[3] > 200 && p[0] > 200; }), 100) << "ink shows";
    }
}

}  // namespace
