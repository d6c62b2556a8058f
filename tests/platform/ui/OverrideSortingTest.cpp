// A nested canvas that overrides sorting: laid out, faded and clipped by its parents as before, but
// drawn and hit as a layer of its own at its sortingOrder, so a counter inside the HUD can show over a
// dialog opened after the HUD and still under a canvas that sorts higher.
#include <string>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiDrawList.h"

namespace {

using namespace Engine;

constexpr glm::vec2 kCounterAt{540 + 300, 960 + 600};

class OverrideSorting : public UiFixture {
protected:
    OverrideSorting() {
        hud = Rect("Hud", nullptr, {1080, 1920})->node();
        hudGroup = hud->AddComponent<CanvasGroup>();
        counter = Panel("Counter", hud, {200, 100}, {300, 600});
        counterCanvas = counter->AddComponent<Canvas>();
        Panel("Dialog", nullptr, {1080, 1920});
    }

    std::string HitAt(glm::vec2 point) {
        const Node* hit = EventSystem::Of(world).Raycast(point);
        return hit ? hit->name : "nothing";
    }
    // The name of the last graphic drawn, and the counter's item when it is drawn.
    std::string TopDrawn(const UiDrawItem** counterItem = nullptr) {
        list.Build(world);
        if (counterItem) *counterItem = nullptr;
        for (const UiDrawItem& item : list.Items())
            if (counterItem && item.graphic->node() == counter) *counterItem = &item;
        return list.Items().empty() ? "nothing" : list.Items().back().graphic->node()->name;
    }

    Node* hud = nullptr;
    CanvasGroup* hudGroup = nullptr;
    Node* counter = nullptr;
    Canvas* counterCanvas = nullptr;
    UiDrawList list;
};

TEST_F(OverrideSorting, ANestedCanvasDrawsAndTakesInputInItsParentsOrderUntilItOverrides) {
    EXPECT_EQ(TopDrawn(), "Dialog");
    EXPECT_EQ(HitAt(kCounterAt), "Dialog") << "a plain nested canvas is a rect of its parent's tree";

    counterCanvas->overrideSorting = true;
    counterCanvas->sortingOrder = 10;
    const UiDrawItem* item = nullptr;
    EXPECT_EQ(TopDrawn(&item), "Counter");
    EXPECT_EQ(HitAt(kCounterAt), "Counter");
    EXPECT_EQ(HitAt(kCounterAt - glm::vec2(200, 0)), "Dialog") << "only the counter's own rect is raised";
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->corners[0].x, kCounterAt.x - 100, 0.5f) << "still laid out by its parent";
    EXPECT_NEAR(item->corners[0].y, kCounterAt.y - 50, 0.5f);
    EXPECT_EQ(item->canvas, canvas) << "drawn at its root canvas's scale";

    counterCanvas->overrideSorting = false;
    EXPECT_EQ(TopDrawn(), "Dialog");
    EXPECT_EQ(HitAt(kCounterAt), "Dialog");
}

TEST_F(OverrideSorting, TheRaisedLayerKeepsWhatItsParentsHandDown) {
    counterCanvas->overrideSorting = true;
    counterCanvas->sortingOrder = 10;
    hudGroup->alpha = 0.5f;
    const UiDrawItem* item = nullptr;
    TopDrawn(&item);
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->multiply.a, 0.5f) << "the HUD's fade";

    hudGroup->blocksRaycasts = false;
    EXPECT_EQ(HitAt(kCounterAt), "Dialog") << "the HUD's group lets rays through, the counter's layer too";
    hudGroup->blocksRaycasts = true;

    hud->SetActive(false);
    TopDrawn(&item);
    EXPECT_EQ(item, nullptr) << "an inactive parent hides the layer";
    EXPECT_EQ(HitAt(kCounterAt), "Dialog");
}

TEST_F(OverrideSorting, ARootCanvasThatSortsHigherStaysOverTheRaisedLayer) {
    counterCanvas->overrideSorting = true;
    counterCanvas->sortingOrder = 10;
    Node* second = world.CreateNode("Curtain");
    second->AddComponent<Canvas>()->sortingOrder = 20;
    Panel("CurtainPanel", second, {1080, 1920});
    EXPECT_EQ(TopDrawn(), "CurtainPanel");
    EXPECT_EQ(HitAt(kCounterAt), "CurtainPanel");
    second->GetComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(TopDrawn(), "Counter");
    EXPECT_EQ(HitAt(kCounterAt), "Counter");
}

}  // namespace
