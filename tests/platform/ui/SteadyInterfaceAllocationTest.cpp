// A steady interface allocates nothing per frame: layout, the hit test behind taps and pointerOverUI,
// button tints and clicks, text layouts, a looping fade and the drawer's list, once everything ran once.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/AllocationCount.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiTween.h"

namespace {

using namespace Engine;

// Builds a screen of buttons, labels and masked rows, runs it until it is warm, then counts the
// allocations of further frames, which must come to zero. One lambda does the work of a frame: it
// injects input, steps the world, rebuilds the draw list, lays out the texts and runs the hit
// test. The warm-up and the measured loop feed it the same repeating input, so the second loop
// brings no new kind of press.
class SteadyInterface : public UiFixture {};

TEST_F(SteadyInterface, AFrameWithTapsDrawsAndTweensAllocatesNothingOnceWarm) {
    UiScreen::Of(world).safeArea = UiRect{0, 40, 1080, 1840};
    Node* safe = Rect("Safe")->node();
    safe->AddComponent<SafeArea>();
    Node* hud = Panel("Hud", safe, {1080, 200}, {0, 800});
    hud->AddComponent<CanvasGroup>();
    int clicks = 0;
    for (int i = 0; i < 6; ++i) {
        Node* b = Panel("Button", hud, {150, 150}, {-400.0f + 160.0f * static_cast<float>(i), 0});
        b->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
        Text* label = Rect("Label", b, {140, 60})->node()->AddComponent<Text>();
        label->text = "Play level";
        label->wrap = label->shrinkToFit = true;
    }
    Node* list = Panel("List", safe, {800, 600});
    list->AddComponent<RectMask>();
    // Row centres run from -250 to 650 while the list's mask ends at 300, so the last four rows
    // lie outside it. The item count at the end still includes all ten.
    for (int i = 0; i < 10; ++i) Panel("Row", list, {780, 100}, {0, -250.0f + 100.0f * static_cast<float>(i)});
    UiTween::Fade(hud->GetComponent<CanvasGroup>(), 0.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);

    UiDrawList drawList;
    const glm::vec2 button = hud->GetChild(0)->GetComponent<RectTransform>()->ScreenBounds().Center();
    auto frame = [&](int i) {
        // The input repeats every 8 frames: the press at 0 is moved 30 pixels at 1 and released at
        // 2, while the press at 4 stays put until its release at 6 and clicks.
        if (i % 4 == 0) Down(button);
        if (i % 4 == 2) Up(button);
        if (i % 8 == 1) MoveTo(button + glm::vec2(30, 0));  // now and then a drag, no click
        Step();
        drawList.Build(world);
        for (const UiDrawItem& item : drawList.Items())
            if (const auto* text = dynamic_cast<const Text*>(item.graphic)) (void)text->Layout();
        (void)world.input.pointerOverUI({540, 960});
    };
    for (int i = 0; i < 16; ++i) frame(i);
    const int warmClicks = clicks;

    const PlatformTests::AllocationWindow window;
    for (int i = 0; i < 240; ++i) frame(i);
    EXPECT_EQ(window.Calls(), 0u);
    EXPECT_GT(clicks, warmClicks) << "the taps were clicks";
    EXPECT_EQ(drawList.Items().size(), 1u + 12u + 1u + 10u) << "hud, buttons, labels, list, rows";
}

}  // namespace
