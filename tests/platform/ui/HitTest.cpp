// The hit test in draw order: later siblings over earlier ones, children over their parent, later
// canvases over earlier ones; inactive nodes, non-raycast graphics, groups that let rays through and
// masks take nodes out. pointerOverUI asks the same test.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

namespace {

using namespace Engine;

// The middle of a 1080 × 1920 screen, in pixels. The cases place their points as offsets from it,
// so they hold only while the canvas scale is 1 and a unit is a pixel.
constexpr glm::vec2 kCentre{540, 960};

// A miss becomes the string "nothing", so hits and misses compare in one way and a failure prints
// a readable name. No test node may itself be called "nothing".
std::string NameOf(const Node* node) { return node ? node->name : "nothing"; }

class HitOrder : public UiFixture {
protected:
    // Asks the world's own EventSystem afresh at each call, with no Step in between, so a test can
    // change a node and query again at once.
    std::string HitAt(glm::vec2 point) { return NameOf(EventSystem::Of(world).Raycast(point)); }
};

// Content 600 wide in a mask 100 wide, both at the centre.
void MaskedContent(HitOrder& f) {
    // The mask covers x 490..590 and the content 240..840. A point at 740 lies on the content but
    // outside the mask, while 580 lies on both. The mask is a panel itself, yet at 580 its child
    // wins because children are over their parent.
    Node* mask = f.Panel("Mask", nullptr, {100, 100});
    mask->AddComponent<RectMask>();
    f.Panel("Content", mask, {600, 100});
}

TEST_F(HitOrder, TheTopmostDrawnNodeUnderThePointIsHit) {
    struct Case {
        std::string name;
        // Takes the fixture because the table's lambdas capture nothing; whatever they build hangs
        // under the canvas that is current when the loop calls them.
        std::function<void(HitOrder&)> build;  // builds under the fixture's canvas
        glm::vec2 point;
        std::string hit;
    };
    // Where a case expects "Below", that panel is built first and lies under the node being taken
    // out, so the ray must pass on to it instead of just stopping. The turned bar, 400 × 20,
    // covers y 760..1160 after its quarter turn; its point at y 1110 would miss the unturned bar,
    // which covers 950..970.
    const std::vector<Case> cases = {
        {"a later sibling is over an earlier one",
         [](HitOrder& f) { f.Panel("Early"); f.Panel("Late"); }, kCentre, "Late"},
        {"a child is over its parent", [](HitOrder& f) { f.Panel("Child", f.Panel("Parent", nullptr, {400, 400})); },
         kCentre, "Child"},
        {"the parent where no child is",
         [](HitOrder& f) { f.Panel("Child", f.Panel("Parent", nullptr, {400, 400})); }, kCentre + glm::vec2(150, 0),
         "Parent"},
        {"a later sibling's child is over an earlier sibling's child",
         [](HitOrder& f) {
             f.Panel("EarlyChild", f.Panel("Early"));
             // Late is a bare rect with no graphic, so it cannot be hit itself. Its child wins
             // through Late's place among the siblings.
             f.Panel("LateChild", f.Rect("Late", nullptr, {100, 100})->node());
         },
         kCentre, "LateChild"},
        {"an inactive node is not hit, nor its children",
         [](HitOrder& f) {
             f.Panel("Below");
             Node* top = f.Panel("Top");
             f.Panel("TopChild", top);
             // Only the parent is switched off. TopChild keeps its own active flag and still has
             // to drop out along with it.
             top->SetActive(false);
         },
         kCentre, "Below"},
        {"a disabled image is not hit",
         [](HitOrder& f) { f.Panel("Below"); f.Panel("Top")->GetComponent<Image>()->SetEnabled(false); }, kCentre,
         "Below"},
        {"a graphic that is no raycast target is not hit",
         [](HitOrder& f) { f.Panel("Below"); f.Panel("Top")->GetComponent<Image>()->raycastTarget = false; }, kCentre,
         "Below"},
        {"a text is no raycast target unless told",
         [](HitOrder& f) { f.Panel("Below"); f.Rect("Label")->node()->AddComponent<Text>()->text = "Level 5"; },
         kCentre, "Below"},
        {"a rect without a graphic is not hit", [](HitOrder& f) { f.Panel("Below"); f.Rect("Empty"); }, kCentre,
         "Below"},
        {"a group that does not block lets rays through its whole subtree",
         [](HitOrder& f) {
             f.Panel("Below");
             Node* top = f.Panel("Top");
             f.Panel("TopChild", top);
             top->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         kCentre, "Below"},
        {"a group below it that ignores its parents blocks again",
         [](HitOrder& f) {
             f.Panel("Below");
             Node* top = f.Panel("Top");
             top->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             // TopChild's own group leaves blocksRaycasts at its default, which blocks. Ignoring
             // the parent groups cuts off the false set on Top, so the child is hit where Top is
             // not.
             f.Panel("TopChild", top)->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         kCentre, "TopChild"},
        {"a disabled group says nothing",
         [](HitOrder& f) {
             f.Panel("Below");
             auto* group = f.Panel("Top")->AddComponent<CanvasGroup>();
             group->blocksRaycasts = false;
             // With the group disabled its blocksRaycasts = false no longer counts, and Top is hit
             // as if it had no group.
             group->SetEnabled(false);
         },
         kCentre, "Top"},
        {"a group at alpha 0 still blocks", [](HitOrder& f) { f.Panel("Top")->AddComponent<CanvasGroup>()->alpha = 0; },
         kCentre, "Top"},
        {"a mask clips its children's hits to its rect", MaskedContent, kCentre + glm::vec2(200, 0), "nothing"},
        {"inside the mask the child is hit", MaskedContent, kCentre + glm::vec2(40, 0), "Content"},
        {"nested masks clip to their overlap",
         [](HitOrder& f) {
             // Outer covers x 290..590. Inner is offset 200 from Outer's centre and covers
             // 490..790, so the overlap is 490..590. The point at 690 lies in Inner and in the
             // content but outside Outer: applying the innermost mask alone would wrongly hit the
             // content. Both masks sit on rects without a graphic and cannot be hit themselves.
             Node* outer = f.Rect("Outer", nullptr, {300, 100}, {-100, 0})->node();
             outer->AddComponent<RectMask>();
             Node* inner = f.Rect("Inner", outer, {300, 100}, {200, 0})->node();
             inner->AddComponent<RectMask>();
             f.Panel("Content", inner, {1000, 100});
         },
         kCentre + glm::vec2(150, 0), "nothing"},
        {"a turned panel is hit by its turned rect",
         [](HitOrder& f) { f.Panel("Bar", nullptr, {400, 20})->SetLocalEulerAngles({0, 0, 90}); },
         kCentre + glm::vec2(0, 150), "Bar"},
    };
    for (const Case& c : cases) {
        c.build(*this);
        EXPECT_EQ(HitAt(c.point), c.hit) << c.name;
        // Each case starts from an empty canvas, or panels of earlier cases would be hit in later
        // ones. Destroying the root takes its canvas along, so both root and canvas are set again
        // before the next build uses them.
        world.Destroy(root);
        Step();
        root = world.CreateNode("Canvas");
        canvas = root->AddComponent<Canvas>();
    }
}

TEST_F(HitOrder, CanvasesAreHitInReverseSortingOrderAndInactiveOnesNotAtAll) {
    Panel("OnFirst");
    Node* second = world.CreateNode("Second");
    auto* secondCanvas = second->AddComponent<Canvas>();
    Panel("OnSecond", second);
    EXPECT_EQ(HitAt(kCentre), "OnSecond") << "the same order: the one enabled later is on top";
    // Raising the first canvas above the order both started with overrides the tie-break by
    // enabling time.
    canvas->sortingOrder = 1;
    EXPECT_EQ(HitAt(kCentre), "OnFirst");
    secondCanvas->sortingOrder = 2;
    EXPECT_EQ(HitAt(kCentre), "OnSecond");
    // Second still has the highest sortingOrder, so the hit can fall back to OnFirst only if
    // inactive canvases are left out before the order counts.
    second->SetActive(false);
    EXPECT_EQ(HitAt(kCentre), "OnFirst");
    root->SetActive(false);
    EXPECT_EQ(HitAt(kCentre), "nothing");
}

TEST_F(HitOrder, ComponentsAddedOrRemovedAfterAWalkCountFromTheNext) {
    Panel("Below");
    Node* top = Rect("Top")->node();
    // This query comes before the image exists, so a walk that remembered Top as having no graphic
    // would fail the next check.
    EXPECT_EQ(HitAt(kCentre), "Below");
    Image* image = top->AddComponent<Image>();
    EXPECT_EQ(HitAt(kCentre), "Top");
    auto* group = top->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt(kCentre), "Below");
    // Additions count at the very next query, while removals are checked after Destroy and a Step.
    // The group goes first, with the image still there, so Top becoming hittable again is due to
    // the group alone.
    world.Destroy(group);
    Step();
    EXPECT_EQ(HitAt(kCentre), "Top");
    world.Destroy(image);
    Step();
    EXPECT_EQ(HitAt(kCentre), "Below");
}

TEST_F(HitOrder, PointerOverUIAsksTheHitTest) {
    Panel("Button", nullptr, {200, 200});
    // The label covers the full width from y 1610 to 1910, so the point at 1760 is well inside its
    // rect. It is still not over the UI, because a Text is no raycast target by default.
    Rect("HudLabel", nullptr, {1080, 300}, {0, 800})->node()->AddComponent<Text>();
    // The hook must be set before it is called; ASSERT ends the test here if it is not.
    ASSERT_TRUE(world.input.pointerOverUI);
    EXPECT_TRUE(world.input.pointerOverUI(kCentre));
    EXPECT_FALSE(world.input.pointerOverUI(kCentre + glm::vec2(0, 800))) << "an empty, non-raycast part of the HUD";
    EXPECT_FALSE(world.input.pointerOverUI({10, 10}));
}

}  // namespace
