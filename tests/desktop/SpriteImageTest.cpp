// Images with sprites through the real renderer: nine-slice keeps the borders, preserveAspect fits the
// art inside the rect, fillAmount cuts it from the right.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "desktop/GlRenderer.h"
#include "desktop/UiResources.h"
#include "GlTestContext.h"
#include "platform/core/Assets.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// A 1080×1920 screen: one canvas unit is one pixel. The sprite is a 30×30 square with a 10 unit red
// frame around white.
class SpriteImage : public ::testing::Test {
protected:
    GlTestContext gl{1080, 1920};
    Engine::World world;
    Desktop::UiResources resources;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("busyard-sprite-image-" + std::to_string(::getpid()));

    void SetUp() override {
        ASSERT_TRUE(gl.Ready()) << SDL_GetError();
        std::filesystem::create_directories(folder / "Sprites");
        // The game's own sprites too: loading checks that every template finds the sprites it names.
        std::filesystem::copy(Engine::Assets::Path("Sprites"), folder / "Sprites");
        std::ofstream(folder / "Sprites" / "Frame.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'>"
               "<rect width='30' height='30' fill='#ff0000'/><rect x='10' y='10' width='10' height='10' fill='#ffffff'/></svg>";
        std::ofstream(folder / "settings.json") << "{\"sprites\": {\"folder\": \"" << (folder / "Sprites").string() << "\"}}";
        world.screen = {1080, 1920};
        std::string error;
        ASSERT_TRUE(resources.Load(Engine::Settings::Load(folder / "settings.json"), 1.0f, error)) << error;
        Engine::Node* root = world.CreateNode("Canvas");
        root->AddComponent<Engine::Canvas>();
        auto* rect = world.CreateNode("Image", root)->AddComponent<Engine::RectTransform>();
        rect->sizeDelta = {300, 100};
        image = rect->node()->AddComponent<Engine::Image>();
        image->sprite = "Frame";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Draws a frame over the clear colour; the rect spans x 390..690 and y 910..1010.
    void Draw() {
        Desktop::GlRenderer renderer(resources);
        renderer.SetViewport(1080, 1920);
        world.renderer = &renderer;
        world.Step(1.0f / 60.0f);
        world.renderer = nullptr;
    }
    bool Red(int x, int y) const {
        const auto p = gl.Pixel(x, y);
        return p[0] > 200 && p[1] < 60;
    }
    bool White(int x, int y) const {
        const auto p = gl.Pixel(x, y);
        return p[0] > 200 && p[1] > 200 && p[2] > 200;
    }
    bool Grass(int x, int y) const {  // the renderer's clear colour
        const auto p = gl.Pixel(x, y);
        return p[1] > p[0] && p[1] > p[2];
    }
    Engine::Image* image = nullptr;
};

TEST_F(SpriteImage, StretchedWithoutSlicesNineSlicedWithThem) {
    Draw();
    EXPECT_TRUE(Red(390 + 60, 960)) << "stretched 10 times: the frame is 100 wide on the left";
    image->slice = {10, 10, 10, 10};
    Draw();
    EXPECT_TRUE(Red(390 + 5, 960));
    EXPECT_TRUE(White(390 + 30, 960)) << "the left border keeps its 10 units";
    EXPECT_TRUE(White(540, 960));
    EXPECT_TRUE(Red(690 - 5, 960));
    EXPECT_TRUE(White(690 - 30, 960));
    EXPECT_TRUE(Red(540, 910 + 5));
    EXPECT_TRUE(White(540, 910 + 15));
}

TEST_F(SpriteImage, PreserveAspectFitsTheSquareInTheMiddle) {
    image->preserveAspect = true;
    Draw();
    EXPECT_TRUE(Grass(390 + 50, 960)) << "left of the 100×100 square the clear colour";
    EXPECT_TRUE(White(540, 960));
    EXPECT_TRUE(Red(540 - 45, 960));
}

TEST_F(SpriteImage, FillAmountCutsFromTheRight) {
    image->slice = {10, 10, 10, 10};
    image->fillAmount = 0.5f;
    Draw();
    EXPECT_TRUE(Red(390 + 5, 960));
    EXPECT_TRUE(Grass(690 - 5, 960));
    EXPECT_TRUE(Grass(540 + 5, 960));
    EXPECT_TRUE(White(540 - 30, 960));
}

}  // namespace
