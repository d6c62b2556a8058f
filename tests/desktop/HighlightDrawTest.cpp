// A highlighted mesh as pixels: the outline is a rim of its colour round the silhouette (the mesh itself
// keeps its own colour), and the glow tints the mesh.
#include <string>

#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "desktop/GlRenderer.h"
#include "desktop/UiResources.h"
#include "platform/animation/Highlight.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"

namespace {

TEST(HighlightDraw, TheOutlineRimsTheSilhouetteAndTheGlowTintsTheMesh) {
    constexpr int kSize = 200;
    GlTestContext gl(kSize, kSize);
    ASSERT_TRUE(gl.Ready()) << SDL_GetError();
    Engine::World world;
    world.screen = {kSize, kSize};
    Desktop::UiResources resources;
    std::string error;
    ASSERT_TRUE(resources.Load(world.settings, 0.5f, error)) << error;

    Engine::Node* eye = Engine::Node::Create("Camera");
    eye->tag = "MainCamera";
    eye->localPosition = {0, 0, -10};
    auto* camera = eye->AddComponent<Engine::Camera>();
    Engine::Node* box = Engine::Node::Create("Box");
    auto* mesh = box->AddComponent<Engine::MeshRenderer>();
    // Two units wide and centred on the origin, the box has its near face at z = -1 and its right
    // edge at x = 1, the point projected below.
    mesh->size = glm::vec3(2.0f);
    mesh->color = {0.5f, 0.5f, 0.5f, 1};
    auto* highlight = box->AddComponent<Engine::Highlight>();
    highlight->outlineWidth = 6;
    highlight->outlineColor = {0, 1, 0, 1};
    highlight->glowColor = {1, 0, 0, 1};
    // Equal bounds give the glow no range to vary over, so the pixel does not depend on the moment
    // it is read.
    highlight->glowMin = highlight->glowMax = 1;

    Desktop::GlRenderer renderer(resources);
    renderer.clearColor = glm::vec4(0.0f);
    renderer.SetViewport(kSize, kSize);
    world.renderer = &renderer;
    world.Step(1.0f / 60.0f);
    // The near face's right edge bounds the silhouette. Three pixels out is the middle of the
    // 6-pixel outline, and twenty is well past it, on the cleared background.
    const glm::vec3 edge = camera->WorldToScreenPoint({1, 0, -1});
    const int rim = static_cast<int>(edge.x) + 3;
    const int far = static_cast<int>(edge.x) + 20;
    const auto centre = gl.Pixel(kSize / 2, kSize / 2);
    // Green leaking in from the outline would lift green above red.
    EXPECT_LE(centre[1], centre[0]) << "the mesh keeps its grey, lit warm, and takes no green from its outline";
    EXPECT_GT(centre[0], 40);
    EXPECT_EQ(gl.Pixel(rim, kSize / 2), (std::array<int, 4>{0, 255, 0, 255})) << "the rim";
    EXPECT_EQ(gl.Pixel(far, kSize / 2)[1], 0) << "no wider than its width";

    // The first step ran with the glow colour set but the glow not switched on, so the grey read
    // above is untinted. Another step is needed to redraw.
    highlight->SetGlow(true);
    world.Step(1.0f / 60.0f);
    const auto glowing = gl.Pixel(kSize / 2, kSize / 2);
    // Full red with no green means that a glow of 1 replaces the lit grey; merely added to it, it
    // would leave the grey's green behind.
    EXPECT_EQ(glowing[0], 255);
    EXPECT_EQ(glowing[1], 0);
    // The renderer is declared after the world and so destroyed before it; the world must not keep
    // a pointer to it.
    world.renderer = nullptr;
}

}  // namespace
