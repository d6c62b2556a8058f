// The interface and the board share the pointer through the real hit test: a tap on a button over a
// bus clicks the button and leaves the bus; a tap on a part of the interface that takes no rays (a
// label) reaches the bus behind it.
#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "headless/BoardTaps.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/BoardHarness.h"

namespace {

constexpr int FourSeater = 0;

class InterfaceOverBoard : public BoardHarness {
protected:
    // A 200-pixel square node of the interface centred on a screen point.
    Engine::Node* Square(glm::vec2 screenPoint) {
        Engine::Node* root = world.CreateNode("Canvas");
        auto* canvas = root->AddComponent<Engine::Canvas>();
        Engine::Node* node = world.CreateNode("Square", root);
        auto* rect = node->AddComponent<Engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = screenPoint / canvas->ScaleFactor();
        rect->SetSize(glm::vec2(200.0f) / canvas->ScaleFactor());
        return node;
    }
};

TEST_F(InterfaceOverBoard, AButtonOverABusTakesTheTapAndALabelLetsItThrough) {
    Boot(MakeLevel({BusEntry(FourSeater, 0, -2, 0), BusEntry(FourSeater, 0, 2, 0)}, {0, 0, 0, 0, 0, 0, 0, 0}));
    Engine::Node* button = Square(*BoardTaps::ScreenPointOf(Bus(0)));
    button->AddComponent<Engine::Image>();
    int clicks = 0;
    button->AddComponent<Engine::Button>()->onClick.AddListener([&] { ++clicks; });
    Square(*BoardTaps::ScreenPointOf(Bus(1)))->AddComponent<Engine::Text>()->text = "Level 1";

    TapBus(0);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Bus(0).State(), CarState::Idle) << "the tap on the button never reached the board";

    TapBus(1);
    EXPECT_EQ(Bus(1).State(), CarState::MovingToPlacedPoint) << "the label takes no rays";
}

}  // namespace
