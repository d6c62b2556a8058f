// Rect layout: anchors, pivot, offsets and stretch against the parent, parent scale and turn, the canvas
// scale factor on screens of other shapes, the safe area, and a cache that follows every change.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UiScreen.h"

namespace {

using namespace Engine;

// The label is a std::string because callers join it from a case name and a screen size.
void ExpectNear(const UiRect& got, const UiRect& want, const std::string& what) {
    constexpr float kTolerance = 0.01f;
    EXPECT_NEAR(got.x, want.x, kTolerance) << what;
    EXPECT_NEAR(got.y, want.y, kTolerance) << what;
    EXPECT_NEAR(got.width, want.width, kTolerance) << what;
    EXPECT_NEAR(got.height, want.height, kTolerance) << what;
}

struct LayoutCase {
    std::string name;
    // Runs after parentShape, on a 100 × 100 rect anchored at the parent's centre.
    std::function<void(RectTransform&)> shape;  // the node under test, a child of a 400 × 400 parent at the centre
    // Null where the parent stays plain; the loop checks before calling it.
    std::function<void(RectTransform&)> parentShape;
    // The upright box around the rect, so a 200 × 100 rect turned a quarter is expected as 100 ×
    // 200.
    UiRect at1080x1920;  // screen bounds, pixels
};

class Layout : public UiFixture {};

TEST_F(Layout, AnchorsPivotOffsetsScaleAndTurnAtTwoScreenSizes) {
    // The parent covers x 340..740 and y 760..1160. Where the anchors are apart, sizeDelta is
    // added to the span between them: 400 - 40 = 360 for the margin of 20. An offset follows the
    // parent's axes, so (100, 0) in a parent turned a quarter moves the rect 100 up, from y 910 to
    // 1010.
    const std::vector<LayoutCase> cases = {
        {"fixed size at the centre", [](RectTransform&) {}, nullptr, {490, 910, 100, 100}},
        {"pivot at the lower left, anchored to the lower left",
         [](RectTransform& r) { r.anchorMin = r.anchorMax = r.pivot = {0, 0}; r.anchoredPosition = {10, 20}; r.sizeDelta = {50, 30}; },
         nullptr, {350, 780, 50, 30}},
        {"upper right corner, pivot there, offset inwards",
         [](RectTransform& r) { r.anchorMin = r.anchorMax = r.pivot = {1, 1}; r.anchoredPosition = {-10, -10}; },
         nullptr, {630, 1050, 100, 100}},
        {"stretched with a margin of 20", [](RectTransform& r) { r.SetAnchors({0, 0}, {1, 1}); r.sizeDelta = {-40, -40}; },
         nullptr, {360, 780, 360, 360}},
        {"a top bar: stretched across, 60 high",
         [](RectTransform& r) { r.SetAnchors({0, 1}, {1, 1}); r.pivot = {0.5f, 1}; r.sizeDelta = {0, 60}; },
         nullptr, {340, 1100, 400, 60}},
        {"stretched inside a parent scaled by a half",
         [](RectTransform& r) { r.SetAnchors({0, 0}, {1, 1}); r.sizeDelta = {0, 0}; },
         [](RectTransform& p) { p.node()->localScale = {0.5f, 0.5f, 1}; }, {440, 860, 200, 200}},
        {"200 × 100 turned a quarter about z",
         [](RectTransform& r) { r.sizeDelta = {200, 100}; r.node()->SetLocalEulerAngles({0, 0, 90}); },
         nullptr, {490, 860, 100, 200}},
        {"inside a parent turned a quarter, offset along the parent's x",
         [](RectTransform& r) { r.anchoredPosition = {100, 0}; },
         [](RectTransform& p) { p.node()->SetLocalEulerAngles({0, 0, 90}); }, {490, 1010, 100, 100}},
    };
    for (const LayoutCase& c : cases) {
        RectTransform* parent = Rect("Parent " + c.name, nullptr, {400, 400});
        if (c.parentShape) c.parentShape(*parent);
        RectTransform* rect = Rect(c.name, parent->node());
        c.shape(*rect);
        // Set for each case, since the one before left the screen at half size. No Step follows
        // either change of screen: ScreenBounds has to notice it by itself.
        world.screen = {1080, 1920};
        ExpectNear(rect->ScreenBounds(), c.at1080x1920, c.name + " at 1080 × 1920");
        // Half the pixels each way: the canvas scales by a half and the layout keeps its proportions.
        world.screen = {540, 960};
        const UiRect& w = c.at1080x1920;
        ExpectNear(rect->ScreenBounds(), {w.x / 2, w.y / 2, w.width / 2, w.height / 2}, c.name + " at 540 × 960");
        parent->node()->SetActive(false);
    }
}

// The factor is (width / 1080)^(1 - match) × (height / 1920)^match. At 1080 × 2400 and a match of
// 0.5 that is the square root of 1 × 1.25, about 1.118. At 2160 × 960 the ratios 2 and 0.5 give 1,
// where a plain average would give 1.25.
TEST_F(Layout, TheScaleFactorMatchesWidthHeightOrTheirLogBlend) {
    struct Row {
        glm::vec2 screen;
        float match;
        float scale;
    };
    const std::vector<Row> rows = {
        {{1080, 1920}, 0.5f, 1.0f},   {{540, 960}, 0.0f, 0.5f},     {{540, 960}, 1.0f, 0.5f},
        {{1080, 2400}, 0.0f, 1.0f},   {{1080, 2400}, 1.0f, 1.25f},  {{1080, 2400}, 0.5f, 1.1180340f},
        {{2160, 960}, 0.5f, 1.0f},    // twice as wide, half as tall: the log blend cancels out
    };
    RectTransform* box = Rect("Box");
    for (const Row& row : rows) {
        // The screen holds whole pixels, while the table keeps floats so that the checks below can
        // compare without casts.
        world.screen = {static_cast<int>(row.screen.x), static_cast<int>(row.screen.y)};
        canvas->matchWidthOrHeight = row.match;
        const std::string what = std::to_string(world.screen.width) + " × " + std::to_string(world.screen.height) +
                                 " match " + std::to_string(row.match);
        EXPECT_NEAR(canvas->ScaleFactor(), row.scale, 1e-5f) << what;
        EXPECT_NEAR(box->ScreenBounds().width, 100 * row.scale, 1e-3f) << what;
        // The canvas covers the whole window, whatever its shape.
        EXPECT_NEAR(canvas->Rect().width * row.scale, row.screen.x, 1e-2f) << what;
        // The rect is in canvas units, so multiplying by the scale must give the window back. At
        // 1080 × 2400 with match 1 the canvas is 864 × 1920 units.
        EXPECT_NEAR(canvas->Rect().height * row.scale, row.screen.y, 1e-2f) << what;
    }
}

TEST_F(Layout, ASafeAreaNodeKeepsItsChildrenClearOfTheCoveredEdges) {
    RectTransform* safe = Rect("Safe");
    safe->node()->AddComponent<SafeArea>();
    // A width of 0 works because the anchors set next stretch the bar across its parent. With the
    // pivot on the top edge it hangs down from there: 1920 - 100 = 1820.
    RectTransform* topBar = Rect("TopBar", safe->node(), {0, 100});
    topBar->SetAnchors({0, 1}, {1, 1});
    topBar->pivot = {0.5f, 1};
    ExpectNear(topBar->ScreenBounds(), {0, 1820, 1080, 100}, "no safe area set: the whole screen");

    // The area is in screen pixels from the lower left. It ends at y 60 + 1780 = 1840, so the bar
    // starts at 1740.
    UiScreen::Of(world).safeArea = UiRect{0, 60, 1080, 1780};  // a notch at the top, a bar at the bottom
    ExpectNear(safe->ScreenBounds(), {0, 60, 1080, 1780}, "the safe node");
    ExpectNear(topBar->ScreenBounds(), {0, 1740, 1080, 100}, "its top bar");

    world.screen = {540, 960};
    // From x 20 only 520 pixels are left of the 540, so the width of 2000 is cut to that. The area
    // itself is not scaled, but the bar is: its 100 units become 50 pixels, from 890 to 940.
    UiScreen::Of(world).safeArea = UiRect{20, 0, 2000, 940};  // clipped to the screen
    ExpectNear(safe->ScreenBounds(), {20, 0, 520, 940}, "the safe node on a small screen");
    ExpectNear(topBar->ScreenBounds(), {20, 890, 520, 50}, "its top bar on a small screen");
}

TEST_F(Layout, AChangeAnywhereAboveMovesTheNodeAtTheNextQuery) {
    // Each check also queries inner, so the next change meets bounds that were just computed. Only
    // nodes above inner change until the last step, and no Step runs in between.
    RectTransform* outer = Rect("Outer", nullptr, {400, 400});
    RectTransform* middle = Rect("Middle", outer->node(), {200, 200});
    RectTransform* inner = Rect("Inner", middle->node(), {50, 50});
    ExpectNear(inner->ScreenBounds(), {515, 935, 50, 50}, "at first");

    outer->anchoredPosition = {100, 0};
    ExpectNear(inner->ScreenBounds(), {615, 935, 50, 50}, "the grandparent moved");
    // Inner's centre stays at x 640, since it sits on middle's pivot; its 50 units now draw as 100
    // pixels, from 590.
    middle->node()->localScale = {2, 2, 1};
    ExpectNear(inner->ScreenBounds(), {590, 910, 100, 100}, "the parent grew");
    Node* other = Rect("Other", nullptr, {10, 10}, {-300, 0})->node();
    // With false, middle keeps its local offset and scale instead of its place on the screen. It
    // lands on Other's centre at x 240, still doubled, so inner starts at 190.
    middle->node()->SetParent(other, false);
    ExpectNear(inner->ScreenBounds(), {190, 910, 100, 100}, "the parent moved to another node");
    inner->SetSize({20, 30});
    ExpectNear(inner->ScreenBounds(), {220, 930, 40, 60}, "SetSize, drawn at the parent's doubling");
}

TEST_F(Layout, ScreenPointsMapIntoTheLocalRectAndACollapsedRectHoldsNone) {
    RectTransform* rect = Rect("Box", nullptr, {200, 100});
    // The anchors stay at the centre, so moving the pivot to the corner makes the box cover x
    // 540..740 and y 960..1060. Local points count from the pivot: 560 - 540 = 20.
    rect->pivot = {0, 0};
    EXPECT_EQ(rect->ScreenToLocal({560, 980}), glm::vec2(20, 20));
    EXPECT_TRUE(rect->ContainsScreenPoint({600, 1000}));
    EXPECT_FALSE(rect->ContainsScreenPoint({539, 1000}));
    rect->node()->localScale = {0, 0, 1};  // a popup about to scale in
    // The point is exactly where the box has shrunk to, the one place a careless test would still
    // hit.
    EXPECT_FALSE(rect->ContainsScreenPoint({540, 960}));
    // A scale of 0 cannot be inverted, so the answer is a fixed (0, 0). That is also the pivot
    // corner of the unscaled box, so callers cannot tell from it alone that the rect has
    // collapsed; ContainsScreenPoint can.
    EXPECT_EQ(rect->ScreenToLocal({560, 980}), glm::vec2(0, 0));
}

}  // namespace
