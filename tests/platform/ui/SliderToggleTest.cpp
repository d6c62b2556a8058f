// Sliders and toggles worked through the event system.
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "WidgetCanvas.h"

namespace {

using SliderInput = WidgetCanvas;
using ToggleInput = WidgetCanvas;

// A 400 × 40 slider: 200 pixels wide from x 170 to 370 on the screen.
constexpr const char* SliderTemplate = R"({"name": "Volume", "rect": {"size": [400, 40]},
    "components": [{"type": "Image"}, {"type": "Slider", "fillRect": "Fill", "handleRect": "Handle", "value": 0.5}],
    "children": [{"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                  "components": [{"type": "Image", "raycastTarget": false}]},
                 {"name": "Handle", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]}]})";

// The value is the pointer's share of the slider's width, (x - 170) / 200, and it shows through
// anchors: the fill's right anchor and the handle's anchor sit at that share.
TEST_F(SliderInput, APressSetsTheValueADragFollowsAndTheHandleDoesNotJump) {
    Engine::Node* popup = Build(SliderTemplate);
    auto* slider = popup->GetComponent<Engine::Slider>();
    auto* fill = Get<Engine::RectTransform>(popup, "Fill");
    auto* handle = Get<Engine::RectTransform>(popup, "Handle");
    std::vector<float> told;
    slider->onValueChanged.AddListener([&](float v) { told.push_back(v); });
    const float y = WidgetCanvas::Centre(popup).y;
    EXPECT_EQ(fill->anchorMax.x, 0.5f);

    // (220 - 170) / 200 = 0.25, set by the press alone before any movement.
    Press({220, y});
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax.x, 0.25f, 1e-4f);
    EXPECT_NEAR(handle->anchorMin.x, 0.25f, 1e-4f);
    // 420 lies 50 pixels past the right end and would come to 1.25, so the value is held at 1.
    for (float x : {260.0f, 320.0f, 420.0f}) Move({x, y});
    Release({420, y});
    EXPECT_EQ(slider->Value(), 1.0f) << "past the end is the end";
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 1.0f);

    // At value 1 the handle is centred on 370 and, 40 units being 20 pixels, spans 360 to 380. A
    // press on it keeps the 5 pixel offset instead of jumping to 0.975.
    Press({365, y});  // on the handle, 5 pixels left of its centre
    EXPECT_EQ(slider->Value(), 1.0f);
    for (float x : {350.0f, 330.0f, 315.0f}) Move({x, y});
    // The offset still counts at the end: 315 + 5 = 320, and (320 - 170) / 200 = 0.75. Without it
    // the value would be 0.725.
    Release({315, y});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    EXPECT_EQ(world.time.time, 0.0);

    slider->interactable = false;
    const std::size_t calls = told.size();
    // A tap taken here would set 0.15. The unchanged call count shows that the listeners are not
    // told either.
    Tap({200, y});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    EXPECT_EQ(told.size(), calls);
}

TEST_F(SliderInput, WholeNumbersRoundAndValuesAreClamped) {
    Engine::Node* popup = Build(R"({"name": "Steps", "rect": {"size": [400, 40]},
        "components": [{"type": "Image"}, {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true}]})");
    auto* slider = popup->GetComponent<Engine::Slider>();
    // (232 - 170) / 200 = 0.31, which is 3.1 on the range 0 to 10 and rounds to 3.
    Tap({232, WidgetCanvas::Centre(popup).y});  // 31 %
    EXPECT_EQ(slider->Value(), 3.0f);
    slider->SetValue(-4);
    EXPECT_EQ(slider->Value(), 0.0f);
    // NaN can slip through a clamp built on plain comparisons. It equals nothing, itself included,
    // so the check below would fail if it were stored.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 0.0f);
    slider->SetValue(99);
    EXPECT_EQ(slider->Value(), 10.0f);
}

// A and B span x from -250 to -50 and from 50 to 250, so a tap on one cannot reach the other.
// Alone lies below its parent's 200 high rect and names no group. The graphic paths start at the
// popup's root, as in A/Check.
constexpr const char* TogglesTemplate = R"({"name": "Options", "rect": {"size": [600, 200]},
    "components": [{"type": "ToggleGroup"}],
    "children": [
      {"name": "A", "rect": {"pos": [-150, 0], "size": [200, 100]},
       "components": [{"type": "Image"}, {"type": "Toggle", "graphic": "A/Check", "group": "", "isOn": true}],
       "children": [{"name": "Check", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]}]},
      {"name": "B", "rect": {"pos": [150, 0], "size": [200, 100]},
       "components": [{"type": "Image"}, {"type": "Toggle", "graphic": "B/Check", "group": ""}],
       "children": [{"name": "Check", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]}]},
      {"name": "Alone", "rect": {"pos": [0, -300], "size": [200, 100]},
       "components": [{"type": "Image"}, {"type": "Toggle", "graphic": "Alone/Check"}],
       "children": [{"name": "Check", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]}]}]})";

TEST_F(ToggleInput, AClickFlipsATogglesAndAGroupKeepsExactlyOneOn) {
    Engine::Node* popup = Build(TogglesTemplate);
    auto* a = Get<Engine::Toggle>(popup, "A");
    auto* b = Get<Engine::Toggle>(popup, "B");
    auto* alone = Get<Engine::Toggle>(popup, "Alone");
    // A check mark shows or hides through its Image's enabled state, so that is what is read here.
    const auto shown = [&](const char* path) { return Get<Engine::Image>(popup, path)->Enabled(); };
    std::vector<std::string> told;
    // The listeners are added after Build, so the starting state from the template is not among
    // the reports.
    a->onValueChanged.AddListener([&](bool on) { told.push_back(on ? "A on" : "A off"); });
    b->onValueChanged.AddListener([&](bool on) { told.push_back(on ? "B on" : "B off"); });
    EXPECT_TRUE(a->IsOn());
    EXPECT_TRUE(shown("A/Check"));
    EXPECT_FALSE(shown("B/Check"));

    Tap(WidgetCanvas::Centre(b->node()));
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(shown("A/Check"));
    EXPECT_TRUE(shown("B/Check"));
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(told, (std::vector<std::string>{"A off", "B on"}));

    // The mark is a child of B with an Image but no handler, so the click goes up to B's toggle,
    // which is already on.
    Tap(WidgetCanvas::Centre(Get<Engine::Image>(popup, "B/Check")->node()));
    EXPECT_TRUE(b->IsOn()) << "the group lets no click turn its last toggle off";
    EXPECT_EQ(told.size(), 2u);

    Tap(WidgetCanvas::Centre(alone->node()));
    EXPECT_TRUE(alone->IsOn());
    Tap(WidgetCanvas::Centre(alone->node()));
    EXPECT_FALSE(alone->IsOn());
    EXPECT_FALSE(shown("Alone/Check"));

    // The toggle is off at this point, so a tap that got through would turn it on.
    alone->interactable = false;
    Tap(WidgetCanvas::Centre(alone->node()));
    EXPECT_FALSE(alone->IsOn());
}

}  // namespace
