// World sprites as pixels: the atlas picture upright in its node's x-y plane, its top row up, its width
// from the picture's shape, tinted; hidden sprites and sprites the atlas lacks draw nothing.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "desktop/SpriteAtlas.h"
#include "desktop/WorldSpriteDrawer.h"
#include "platform/core/World.h"
#include "platform/render/WorldSprite.h"
#include "platform/scene/Node.h"

namespace {

using namespace Engine;

WorldSprite* Sprite(const char* name, float height, glm::vec4 color = glm::vec4(1.0f)) {
    auto* sprite = Node::Create(name)->AddComponent<WorldSprite>();
    sprite->sprite = name;
    sprite->height = height;
    sprite->color = color;
    return sprite;
}

TEST(WorldSpriteDraw, ThePictureStandsUprightAtItsNodeWithItsShapeAndTint) {
    GlTestContext gl{100, 100};
    ASSERT_TRUE(gl.Ready()) << "no offscreen GL context: " << SDL_GetError();
    const auto folder = std::filesystem::temp_directory_path() / "busyard-world-sprites";
    std::filesystem::create_directories(folder);
    // Twice as wide as tall: red above, blue below.
    std::ofstream(folder / "Flag.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                       << R"(<rect width="40" height="10" fill="#ff0000"/>)"
                                       << R"(<rect y="10" width="40" height="10" fill="#0000ff"/></svg>)";
    Desktop::SpriteAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Build(folder, 2.0f, error)) << error;
    std::filesystem::remove_all(folder);

    World world;
    Desktop::WorldSpriteDrawer drawer(atlas);
    WorldSprite* flag = Sprite("Flag", 1.0f);  // clip space is the world: 2 wide covers the view's width
    WorldSprite* faded = Sprite("Flag", 0.4f, {1, 1, 1, 0.5f});
    faded->offset = {0, 0.75f, 0};
    WorldSprite* hidden = Sprite("Flag", 2.0f);
    hidden->node()->SetActive(false);
    WorldSprite* unknown = Sprite("Nothing", 2.0f);
    for (const WorldSprite* s : {flag, faded, hidden, unknown}) drawer.Add(*s);

    gl.Clear();
    drawer.Draw(glm::mat4(1.0f), {0, 0, 5});
    EXPECT_EQ(gl.Pixel(50, 62), (std::array<int, 4>{255, 0, 0, 255})) << "the top half is the picture's top";
    EXPECT_EQ(gl.Pixel(50, 38), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(gl.Pixel(2, 50)[3], 255) << "the width follows the picture's shape";
    EXPECT_EQ(gl.Pixel(50, 15)[3], 0) << "nothing below it: the hidden and unknown ones draw nothing";
    const std::array<int, 4> tinted = gl.Pixel(50, 92);
    EXPECT_NEAR(tinted[0], 128, 3) << "half faded red over the clear background";
    EXPECT_NEAR(tinted[3], 128, 3);
}

}  // namespace
