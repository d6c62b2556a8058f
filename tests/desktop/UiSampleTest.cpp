// A sample interface (a HUD bar, a popup with title, art, wrapped text with emoji, a button, boosters,
// a progress bar, a clipped list) drawn through the real renderer at a small and a tall phone size.
// With BUSYARD_UI_SAMPLES set to a folder, the frames are written there as ui-sample-WxH.png.
#include <cstdlib>

#include <gtest/gtest.h>

#include "desktop/FontMetrics.h"
#include "desktop/GlRenderer.h"
#include "desktop/Screenshot.h"
#include "desktop/UiResources.h"
#include "GlTestContext.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"
#include "support/AllocationCounter.h"  // this program's allocation functions count

namespace {

// Builds a phone interface out of engine nodes and draws it through the real renderer, then checks
// sampled pixels, texts rasterised, allocations and draw calls. SampleScreen owns the world and
// its helpers add nodes to it; Build puts them together into the sample. A test loads the
// resources, sets the world's renderer and calls Step, which draws a frame whose pixels can then
// be read. The world holds the renderer as a plain pointer, so it is reset before the renderer is
// destroyed. The fade test uses the same screen with a single label.
glm::vec4 Hex(unsigned rgb, float a = 1.0f) {
    // The bytes are red, green and blue from the top down, scaled to 0..1: 0x7fd3ff has red 0x7f,
    // which is 127 / 255 or about 0.5.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

// Nodes and components belong to the world, so the pointers the helpers return hold only as long
// as this object lives.
struct SampleScreen {
    Engine::World world;
    Engine::Node* root = nullptr;

    explicit SampleScreen(int width, int height) {
        // The size is set before the canvas is added, so the canvas never exists on a screen of
        // another size.
        world.screen = {width, height};
        root = world.CreateNode("Canvas");
        root->AddComponent<Engine::Canvas>();
    }
    // Adds a node under the parent, or under the canvas when the parent is null. With equal
    // anchors the size is the rect's own size; with anchors apart it is added to the stretch
    // between them, so zero fills the parent and a negative value leaves a margin.
    Engine::RectTransform* Rect(Engine::Node* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                                glm::vec2 size) {
        Engine::Node* n = world.CreateNode("n", parent ? parent : root);
        auto* r = n->AddComponent<Engine::RectTransform>();
        // The anchors come first, because position and size are read relative to them.
        r->SetAnchors(anchorMin, anchorMax);
        r->anchoredPosition = position;
        r->sizeDelta = size;
        return r;
    }
    // One anchor serves as both minimum and maximum, so the panel keeps its size and does not
    // stretch. The gradient is switched on only when the two colours differ.
    Engine::Image* Panel(Engine::Node* parent, glm::vec2 position, glm::vec2 size, glm::vec4 top, glm::vec4 bottom,
                         float radius, glm::vec2 anchor = {0.5f, 0.5f}) {
        auto* image = Rect(parent, anchor, anchor, position, size)->node()->AddComponent<Engine::Image>();
        image->color = top;
        image->colorBottom = bottom;
        image->gradient = top != bottom;
        image->cornerRadius = radius;
        return image;
    }
    Engine::Image* Sprite(Engine::Node* parent, const char* name, glm::vec2 position, glm::vec2 size) {
        auto* image = Rect(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size)->node()->AddComponent<Engine::Image>();
        image->sprite = name;
        // The art keeps its proportions inside the given size, so a square box is fine for a
        // sprite that is not square.
        image->preserveAspect = true;
        return image;
    }
    // Outline, shadow and wrapping stay at the component's defaults; callers change them on the
    // returned text.
    Engine::Text* Label(Engine::Node* parent, const std::string& text, Engine::FontFace face, float size, glm::vec2 position,
                        glm::vec2 box, glm::vec4 color) {
        auto* t = Rect(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, box)->node()->AddComponent<Engine::Text>();
        t->text = text;
        t->font = face;
        t->fontSize = size;
        t->color = color;
        return t;
    }

    // The sample; returns the popup's panel for the pixel checks.
    Engine::Image* Build() {
        // Stretched over the canvas and created first, so that what follows draws on top of it.
        auto* sky = Rect(nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0})->node()->AddComponent<Engine::Image>();
        sky->color = Hex(0x7fd3ff);
        sky->colorBottom = Hex(0x3f8fe8);
        sky->gradient = true;

        // The top bar: coins and settings.
        Engine::Node* bar = Rect(nullptr, {0, 1}, {1, 1}, {0, -90}, {-40, 130})->node();
        auto* barPanel = bar->AddComponent<Engine::Image>();
        barPanel->color = Hex(0x2b2f6e, 0.85f);
        barPanel->cornerRadius = 40;
        // Anchored to the bar's left end: a centre at 195 and a width of 330 put its left edge 30
        // units in.
        Engine::Image* coins = Panel(bar, {195, 0}, {330, 90}, Hex(0x1d1f4a), Hex(0x1d1f4a), 45, {0.0f, 0.5f});
        coins->borderWidth = 4;
        coins->borderColor = Hex(0xffc928);
        Sprite(coins->node(), "Coin", {-120, 0}, {96, 96});
        Engine::Text* amount = Label(coins->node(), "12,480", Engine::FontFace::Display, 52, {30, 0}, {200, 80}, Hex(0xffffff));
        amount->outlineWidth = 4;
        amount->outlineColor = Hex(0x3b2140);
        Sprite(coins->node(), "Plus", {150, 0}, {64, 64});
        Engine::Image* gear = Panel(bar, {-70, 0}, {104, 104}, Hex(0x8ec7ff), Hex(0x2f8bff), 30, {1.0f, 0.5f});
        gear->borderWidth = 5;
        gear->borderColor = Hex(0x3b2140);
        Sprite(gear->node(), "Gear", {0, 0}, {84, 84});
        Engine::Text* level = Label(bar, "Level 24", Engine::FontFace::Display, 56, {90, 0}, {360, 90}, Hex(0xffffff));
        level->shadowOffset = {0, -5};
        level->shadowColor = Hex(0x000000, 0.45f);

        // The popup.
        Engine::Image* popup = Panel(nullptr, {0, 120}, {860, 1000}, Hex(0xfff6e0), Hex(0xffd9a0), 60);
        popup->borderWidth = 8;
        popup->borderColor = Hex(0x3b2140);
        popup->shadowColor = Hex(0x000000, 0.45f);
        popup->shadowOffset = {0, -22};
        popup->shadowSoftness = 30;
        Engine::Node* p = popup->node();
        Engine::Image* ribbon = Panel(p, {0, 470}, {700, 150}, Hex(0xff7a59), Hex(0xe8453c), 36);
        ribbon->borderWidth = 7;
        ribbon->borderColor = Hex(0x3b2140);
        Engine::Text* title = Label(ribbon->node(), "Level Complete!", Engine::FontFace::Display, 70, {0, 4}, {660, 120}, Hex(0xffffff));
        title->outlineWidth = 6;
        title->outlineColor = Hex(0x7a1f2b);
        Sprite(p, "TrumpetLeft", {-330, 300}, {170, 170});
        Sprite(p, "TrumpetRight", {330, 300}, {170, 170});
        Sprite(p, "Chest", {0, 230}, {300, 300});
        Engine::Text* body = Label(p, "Great job! \xF0\x9F\x8E\x89 Every bus found its passengers. Take your reward.",
                                   Engine::FontFace::Body, 44, {0, 0}, {720, 170}, Hex(0x4a3050));
        // Line breaks depend on measured widths, so the phone size test installs metrics over the
        // same fonts before its first Step.
        body->wrap = true;
        Sprite(p, "Coin", {-70, -130}, {80, 80});
        // The width of zero turns the outline off whatever the component's default is.
        Label(p, "+250", Engine::FontFace::Display, 60, {50, -130}, {180, 80}, Hex(0xe8890c))->outlineWidth = 0;
        Engine::Image* button = Panel(p, {0, -300}, {520, 140}, Hex(0x8fe86a), Hex(0x38b82c), 70);
        button->borderWidth = 7;
        button->borderColor = Hex(0x1f5e1a);
        button->shadowColor = Hex(0x1f5e1a, 0.9f);
        button->shadowOffset = {0, -12};
        button->shadowSoftness = 2;
        Engine::Text* go = Label(button->node(), "Continue", Engine::FontFace::Display, 64, {0, 4}, {480, 110}, Hex(0xffffff));
        go->outlineWidth = 5;
        go->outlineColor = Hex(0x1f5e1a);
        Engine::Text* close = Label(p, "\xEF\x85\x96", Engine::FontFace::Icon, 70, {380, 460}, {90, 90}, Hex(0xffffff));
        close->outlineWidth = 5;
        close->outlineColor = Hex(0x3b2140);

        // A progress bar filled to 62%.
        Panel(p, {0, -440}, {600, 44}, Hex(0x3b2140), Hex(0x3b2140), 22);
        // Lies over the track with 6 units of it showing on each side. The fill is cut from the
        // right, so 0.62 of 588 leaves about 365 units.
        Engine::Image* fill = Panel(p, {0, -440}, {588, 32}, Hex(0xffe066), Hex(0xffb31a), 16);
        fill->fillAmount = 0.62f;

        // The boosters, in a row along the bottom; the last one locked and faded by its group.
        const char* boosters[] = {"BoosterSort", "BoosterShuffle", "BoosterVip"};
        for (int i = 0; i < 3; ++i) {
            // The centres are at -300, 0 and 300; with slots 220 wide, 80 units stay free between
            // neighbours.
            Engine::Image* slot = Panel(nullptr, {-300.0f + 300.0f * i, 170}, {220, 220}, Hex(0xffffff), Hex(0xc9dcf5), 48,
                                        {0.5f, 0.0f});
            slot->borderWidth = 7;
            slot->borderColor = Hex(0x3b2140);
            slot->shadowColor = Hex(0x1b3a7a, 0.5f);
            slot->shadowOffset = {0, -10};
            slot->shadowSoftness = 6;
            Sprite(slot->node(), boosters[i], {0, 5}, {170, 170});
            Sprite(slot->node(), "Plus", {85, 85}, {76, 76});
            if (i == 2) {
                // The group sits on the slot's own node, so the panel and its sprites fade
                // together, including the lock added after it.
                slot->node()->AddComponent<Engine::CanvasGroup>()->alpha = 0.6f;
                Sprite(slot->node(), "Lock", {0, 0}, {110, 110});
            }
        }
        // A list clipped by its mask: the last row is cut in half.
        Engine::Image* list = Panel(nullptr, {0, 470}, {760, 150}, Hex(0x000000, 0.25f), Hex(0x000000, 0.25f), 0, {0.5f, 0.0f});
        list->node()->AddComponent<Engine::RectMask>();
        for (int i = 0; i < 4; ++i) {
            // The fourth row is centred at 390 and spans 290 to 490, while the list ends at 380.
            // So 90 of its 200 units show, and its sprite is cut as well.
            Engine::Image* row = Panel(list->node(), {-270.0f + 220.0f * i, 0}, {200, 110}, Hex(0xffc2c8), Hex(0xff4f62), 24);
            Sprite(row->node(), i % 2 ? "Gift" : "Crown", {0, 0}, {90, 90});
        }
        return popup;
    }
};

// The parameter is a width and height in pixels; the sizes are listed at the end.
class UiSample : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(UiSample, DrawsPanelsArtAndTextAtThePhoneSize) {
    const auto [width, height] = GetParam();
    GlTestContext gl(width, height);
    ASSERT_TRUE(gl.Ready()) << SDL_GetError();
    SampleScreen screen(width, height);
    Engine::Image* popup = screen.Build();
    Desktop::UiResources resources;
    std::string error;
    // At 540×960 both sides are half of the 1080×1920 reference, so the scale is 0.5. Sprites are
    // rendered for this scale, and the sample points below use it to turn canvas units into
    // pixels.
    const float scale = Engine::Canvas::ScaleFactorFor({float(width), float(height)}, {1080, 1920}, 0.5f);
    ASSERT_TRUE(resources.Load(screen.world.settings, scale, error)) << error;
    // Installed before the first Step, so the first layout already measures with the fonts that
    // are drawn.
    Engine::TextMetrics::Install(screen.world, std::make_unique<Desktop::FontMetrics>(resources.fonts));
    {
        // The renderer has a scope of its own, so it is gone before the metrics are taken out and
        // the resources are destroyed.
        Desktop::GlRenderer renderer(resources);
        renderer.SetViewport(width, height);
        screen.world.renderer = &renderer;
        screen.world.Step(1.0f / 60.0f);
        screen.world.Step(1.0f / 60.0f);

        // The popup's centre shows its fill; just outside its rounded corner the sky (or its shadow) shows.
        const auto corners = popup->Rect()->WorldCorners();
        // Corners 0 and 2 are opposite each other, so their average is the centre, already in
        // pixels.
        const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
        // 380 units left of the centre is 50 inside the popup's edge, past the border of 8 and
        // clear of the 720 wide text. The fill's green runs from 246 to 217 down the popup, hence
        // the limit of 200.
        const auto inside = gl.Pixel(int(centre.x - 380 * scale), int(centre.y - 200 * scale));
        EXPECT_GT(inside[0], 230);
        EXPECT_GT(inside[1], 200);
        // Corner 1 is the top left one. A radius of 60 units cuts about 17 units off each side
        // along the diagonal, nearly 9 pixels at scale 0.5, so 3 pixels in is still outside the
        // arc.
        const auto cornerPixel = gl.Pixel(int(corners[1].x) + 3, int(corners[1].y) - 3);
        EXPECT_GT(cornerPixel[2], 180) << "the sky's blue, not the panel's cream";
        // The title's white letters and their dark red outline both draw.
        int white = 0, outline = 0;
        const auto px = gl.Pixels();
        for (size_t i = 0; i < px.size(); i += 4) {
            white += px[i] > 250 && px[i + 1] > 250 && px[i + 2] > 250;
            // Accepts values about 16 to either side of the title outline's red 0x7a and green
            // 0x1f. The common dark border colour has red 0x3b and stays out.
            outline += px[i] > 0x6a && px[i] < 0x8a && px[i + 1] > 0x10 && px[i + 1] < 0x30 && px[i + 2] < 0x3b;
        }
        EXPECT_GT(white, 2000);
        EXPECT_GT(outline, 500);
        // Warm: every text is in the cache after the first frame, and later frames draw none anew and
        // allocate nothing.
        EXPECT_EQ(renderer.Interface().Texts().Rasterized(), renderer.Interface().Texts().Size());
        // Counting starts here, after the pixel copy and the checks above, so their allocations
        // stay out of it.
        const AllocationCounter::Window steady;
        for (int i = 0; i < 5; ++i) screen.world.Step(1.0f / 60.0f);
        EXPECT_EQ(steady.Calls(), 0u) << "a steady interface frame allocates nothing";
        EXPECT_EQ(renderer.Interface().Texts().Rasterized(), renderer.Interface().Texts().Size());
        EXPECT_LE(renderer.Interface().DrawCalls(), 40) << "batched: breaks only at textures and clips";
        // Done after the allocation count is read, because building the path and saving allocate.
        // The target still holds the last frame.
        if (const char* folder = std::getenv("BUSYARD_UI_SAMPLES"))
            Desktop::SaveScreenshot(width, height,
                                    std::string(folder) + "/ui-sample-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        screen.world.renderer = nullptr;
    }
    // The metrics refer to the fonts in the resources, which are destroyed before the screen
    // because they were declared later. Taking them out here keeps the world from holding metrics
    // over fonts that are gone.
    Engine::TextMetrics::Install(screen.world, nullptr);
}

// A canvas group's alpha fades every part of a text: its ink and the colour emoji in it.
TEST(UiFade, GroupAlphaFadesTextInkAndEmoji) {
    GlTestContext gl(540, 960);
    ASSERT_TRUE(gl.Ready()) << SDL_GetError();
    SampleScreen screen(540, 960);
    Engine::RectTransform* group = screen.Rect(nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 400});
    auto* fade = group->node()->AddComponent<Engine::CanvasGroup>();
    screen.Label(group->node(), "A \xF0\x9F\x9A\x8C", Engine::FontFace::Body, 200, {0, 0}, {800, 400}, Hex(0xffffff));
    Desktop::UiResources resources;
    std::string error;
    ASSERT_TRUE(resources.Load(screen.world.settings, 0.5f, error)) << error;
    Desktop::GlRenderer renderer(resources);
    // With a fully transparent background a pixel's alpha is that of the text alone; over an
    // opaque one it would not show the fade.
    renderer.clearColor = glm::vec4(0.0f);
    renderer.SetViewport(540, 960);
    screen.world.renderer = &renderer;
    // The strongest alpha of white ink and of coloured (emoji) pixels.
    const auto strongest = [&] {
        screen.world.Step(1.0f / 60.0f);
        std::array<int, 2> most{0, 0};
        const auto px = gl.Pixels();
        for (size_t i = 0; i < px.size(); i += 4) {
            // White ink keeps its channels equal at any coverage. Empty pixels count as grey too,
            // but their alpha of zero cannot raise the maximum.
            const bool grey = std::abs(px[i] - px[i + 1]) < 8 && std::abs(px[i + 1] - px[i + 2]) < 8;
            int& m = most[grey ? 0 : 1];
            // The maximum picks fully covered pixels, so soft glyph edges do not lower the result.
            m = std::max(m, int(px[i + 3]));
        }
        return most;
    };
    const auto full = strongest();
    fade->alpha = 0.5f;
    // Only the group's alpha changed between the two frames, so full strength should drop to 0.5 ×
    // 255 for both kinds.
    const auto half = strongest();
    // Reset before the checks, since the renderer is destroyed before the screen that would still
    // point to it.
    screen.world.renderer = nullptr;
    EXPECT_GT(full[0], 250);
    EXPECT_GT(full[1], 250);
    EXPECT_NEAR(half[0], 128, 4) << "the ink";
    EXPECT_NEAR(half[1], 128, 4) << "the emoji";
}

// Runs the sample once per size. The names are made from the numbers, such as 540x960, because
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, UiSample, ::testing::Values(std::pair{540, 960}, std::pair{1080, 2400}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
