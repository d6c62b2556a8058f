// A scroll view dragged through the event system: it follows the pointer, coasts and slows after the
// release, resists past an edge and springs back, all on real time while game time stands still.
#include <cmath>

#include "platform/AllocationCount.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "WidgetCanvas.h"

namespace {

// A 400 × 400 view (200 × 200 pixels, centred on the screen) over a column 1200 high, its top at the
// view's top: it scrolls 800 canvas units up.
std::string ListTemplate(const char* movement) {
    // The movement type is spliced in between two raw strings. Anchors and pivot at the top centre
    // make the content's anchoredPosition.y 0 when its top meets the view's, and 1200 less the
    // view's 400 leaves the 800 to scroll.
    return std::string(R"({"name": "List", "rect": {"size": [400, 400]},
        "components": [{"type": "Image", "color": "#202020"}, {"type": "RectMask"},
                       {"type": "ScrollView", "content": "Content", "horizontal": false, "movementType": ")") +
           movement + R"("}],
        "children": [{"name": "Content",
                      "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [400, 1200]},
                      "components": [{"type": "Image"}]}]})";
}

class ScrollViewDrag : public WidgetCanvas {
protected:
    // Has to come first in each test: the pointers below are null and the centre is zero until the
    // list is built.
    void Open(const char* movement) {
        list = Build(ListTemplate(movement));
        content = Get<Engine::RectTransform>(list, "Content");
        view = list->GetComponent<Engine::ScrollView>();
        centre = WidgetCanvas::Centre(list);
    }
    // How far the content has moved up in canvas units: 0 at the top, 800 at the bottom, negative
    // when pulled down past the top edge.
    float Scrolled() const { return content->anchoredPosition.y; }

    Engine::Node* list = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::ScrollView* view = nullptr;
    glm::vec2 centre{0.0f};
};

TEST_F(ScrollViewDrag, AReleasedDragCoastsSlowsDownAndStopsInsideTheContent) {
    Open("Elastic");
    DragTo(centre, centre + glm::vec2(0, 80), 8);
    EXPECT_NEAR(Scrolled(), 160.0f, 1.0f) << "80 pixels are 160 canvas units";
    EXPECT_EQ(content->anchoredPosition.x, 0.0f) << "a vertical view never moves sideways";
    Release(centre + glm::vec2(0, 80));
    const float released = Scrolled();
    const float speed = view->Velocity().y;
    EXPECT_GT(speed, 600.0f) << "80 pixels in 8 frames, 1200 units a second, smoothed";

    Step(10);
    EXPECT_GT(Scrolled(), released + 50.0f) << "it coasts on after the release";
    EXPECT_LT(view->Velocity().y, speed) << "and slows down";

    // At 60 frames a second this is ten seconds, enough for the speed to reach exactly 0 and not
    // just a small value. The 30 frames after it show that nothing creeps on.
    Step(600);
    EXPECT_EQ(view->Velocity().y, 0.0f);
    const float rest = Scrolled();
    EXPECT_GE(rest, 0.0f);
    EXPECT_LE(rest, 800.5f) << "it comes to rest inside the content";
    Step(30);
    EXPECT_EQ(Scrolled(), rest);
    EXPECT_EQ(world.time.time, 0.0) << "game time stood still all along";
}

TEST_F(ScrollViewDrag, PulledPastAnEdgeItResistsAndSpringsBack) {
    Open("Elastic");
    // Following the pointer fully would put the content at -160. The bounds of -120 and -10 check
    // that it gives way but resists, without fixing the formula.
    DragTo(centre, centre - glm::vec2(0, 80), 8);
    EXPECT_LT(Scrolled(), -10.0f) << "it follows past the edge";
    EXPECT_GT(Scrolled(), -120.0f) << "but less than the 160 units the pointer moved";
    Release(centre - glm::vec2(0, 80));
    Step(6);
    EXPECT_GT(Scrolled(), -60.0f) << "it springs back at once";
    Step(60);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.5f);
    EXPECT_EQ(view->Velocity().y, 0.0f);
}

TEST_F(ScrollViewDrag, AClampedViewStopsAtTheEdgeAndAPressStopsTheCoast) {
    Open("Clamped");
    DragTo(centre, centre - glm::vec2(0, 80), 8);
    EXPECT_EQ(Scrolled(), 0.0f);
    Release(centre - glm::vec2(0, 80));

    // The content is still at 0, so this drag of 60 pixels takes it 120 units off the edge and
    // gives it room to coast.
    DragTo(centre, centre + glm::vec2(0, 60), 6);
    Release(centre + glm::vec2(0, 60));
    Step(3);
    // An assert, because a view already at rest would pass the check on the press without proving
    // anything.
    ASSERT_GT(view->Velocity().y, 0.0f);
    Press(centre);
    const float held = Scrolled();
    Step(30);
    EXPECT_EQ(Scrolled(), held) << "a press catches the coasting content";
    Release(centre);
}

TEST_F(ScrollViewDrag, DraggingCoastingAndLayingOutAllocateNothingOnceWarm) {
    Open("Elastic");
    // Twelve rows of 90 with eleven gaps of 10 take 1190 units, just inside the content's 1200.
    content->node()->AddComponent<Engine::VerticalLayoutGroup>()->spacing = 10;
    for (int i = 0; i < 12; ++i) Panel("Row", content->node(), {400, 90});
    int reports = 0;
    view->onValueChanged.AddListener([&reports](glm::vec2) { ++reports; });
    const auto flick = [&](float pixels) {
        DragTo(centre, centre + glm::vec2(0, pixels), 6);
        Release(centre + glm::vec2(0, pixels));
        Step(90);
    };
    // Both directions run once before the counting starts, so storage that grows on first use has
    // already grown.
    flick(60);
    flick(-60);

    const PlatformTests::AllocationWindow window;
    for (int i = 0; i < 3; ++i) {
        flick(60);
        flick(-120);  // past the top edge and back
    }
    EXPECT_EQ(window.Calls(), 0u);
    // The count includes the two warm-up flicks. The listener only raises an int, so it adds no
    // allocation of its own to the window.
    EXPECT_GT(reports, 100) << "it reported every frame it moved";
}

}  // namespace
