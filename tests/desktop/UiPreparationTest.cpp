// The interface made ready beside the window's opening: a sprite the worker cannot draw is named by
// Finish, and a window whose drawable has another scale than expected gets sprites rendered for its own.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "desktop/UiPreparation.h"
#include "GlTestContext.h"
#include "platform/core/Assets.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"

namespace {

class UiPreparationRun : public ::testing::Test {
protected:
    GlTestContext gl{64, 64};
    Engine::World world;  // the template check reads the popups into the current world
    Desktop::UiResources ui;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("busyard-ui-preparation-" + std::to_string(::getpid()));

    void SetUp() override {
        ASSERT_TRUE(gl.Ready()) << SDL_GetError();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Sprites");
        std::filesystem::copy(Engine::Assets::Path("Sprites"), folder / "Sprites");
        std::ofstream(folder / "Sprites" / "Dot.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><circle cx='10' cy='10' r='9'/></svg>";
        std::ofstream(folder / "settings.json") << "{\"sprites\": {\"folder\": \"" << (folder / "Sprites").string() << "\"}}";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    Engine::Settings Settings() const { return Engine::Settings::Load(folder / "settings.json"); }
};

TEST_F(UiPreparationRun, TheSpritesFollowTheWindowsScaleWhenItIsNotTheExpectedOne) {
    Desktop::UiPreparation preparing(ui, Settings(), 0.5f);
    std::string error;
    ASSERT_TRUE(preparing.Finish(1.0f, error)) << error;
    EXPECT_FLOAT_EQ(ui.sprites.Scale(), 1.0f);
    ASSERT_NE(ui.sprites.Find("Dot"), nullptr);
    EXPECT_FLOAT_EQ(ui.sprites.Find("Dot")->pixels.x, 40.0f);
    EXPECT_NE(ui.fonts.Get(Desktop::Face::Body, 20), nullptr) << "the fonts were opened too";
}

TEST_F(UiPreparationRun, ASpriteTheWorkerCannotDrawIsNamed) {
    std::ofstream(folder / "Sprites" / "Bad.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='10'";
    Desktop::UiPreparation preparing(ui, Settings(), 0.5f);
    std::string error;
    EXPECT_FALSE(preparing.Finish(0.5f, error));
    EXPECT_EQ(error.rfind("sprites: ", 0), 0u) << error;
    EXPECT_NE(error.find("Bad.svg"), std::string::npos) << error;
    EXPECT_EQ(ui.sprites.Count(), 0u);
}

}  // namespace
