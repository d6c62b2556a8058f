// Cost of the interface walks on a screen of 400 nodes (a HUD and two popups of panels, buttons and
// labels): building the drawer's list with the layout unchanged and while a popup slides (its whole
// subtree laid out again), and one hit test, in microseconds per call.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"

namespace {

using namespace Engine;

RectTransform* AddRect(World& world, Node* parent, glm::vec2 size, glm::vec2 position) {
    auto* rect = world.CreateNode("Node", parent)->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return rect;
}

// A panel of `rows` × 4 buttons, each with an image and a label: 1 + rows × 4 × 2 nodes.
RectTransform* AddPanel(World& world, Node* parent, int rows) {
    RectTransform* panel = AddRect(world, parent, {900, 1400}, {0, 0});
    panel->node()->AddComponent<Image>()->cornerRadius = 40;
    panel->node()->AddComponent<CanvasGroup>();
    panel->node()->AddComponent<RectMask>();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c) {
            RectTransform* button = AddRect(world, panel->node(), {200, 120},
                                            {-330.0f + 220.0f * static_cast<float>(c), 600.0f - 140.0f * static_cast<float>(r)});
            button->node()->AddComponent<Image>();
            button->node()->AddComponent<Button>();
            Text* label = AddRect(world, button->node(), {180, 80}, {0, 0})->node()->AddComponent<Text>();
            label->text = "Button " + std::to_string(r * 4 + c);
            label->shrinkToFit = true;
        }
    return panel;
}

struct Screen {
    World world;
    RectTransform* sliding = nullptr;
    Screen() {
        world.screen = {540, 960};
        Node* root = world.CreateNode("Canvas");
        root->AddComponent<Canvas>();
        AddPanel(world, root, 10);
        AddPanel(world, root, 10);
        sliding = AddPanel(world, root, 5);
        world.Step(1.0f / 60.0f);
    }
};

void BM_DrawListSteady(benchmark::State& state) {
    Screen screen;
    UiDrawList list;
    for (auto _ : state) {
        list.Build(screen.world);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
}
BENCHMARK(BM_DrawListSteady)->Unit(benchmark::kMicrosecond);

void BM_DrawListWhileAPopupSlides(benchmark::State& state) {
    Screen screen;
    UiDrawList list;
    float x = 0;
    for (auto _ : state) {
        screen.sliding->anchoredPosition.x = (x += 1.0f);
        list.Build(screen.world);
        benchmark::DoNotOptimize(list.Items().data());
    }
}
BENCHMARK(BM_DrawListWhileAPopupSlides)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    Screen screen;
    const EventSystem& events = EventSystem::Of(screen.world);
    for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({100, 100}));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
