// Interface tweens run on real time, so they play while the game is paused (time scale 0), are killed
// with their node, and do nothing once their component is gone.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTween.h"

namespace {

using namespace Engine;

class InterfaceTweens : public UiFixture {};

TEST_F(InterfaceTweens, EveryKindReachesItsEndOnRealTimeWhileGameTimeStands) {
    RectTransform* rect = Rect("Popup");
    auto* image = rect->node()->AddComponent<Image>();
    auto* group = rect->node()->AddComponent<CanvasGroup>();
    Node* other = Panel("Other");
    auto* otherImage = other->GetComponent<Image>();
    world.time.timeScale = 0;

    UiTween::Fade(group, 0.0f, 0.25f);
    UiTween::AnchorMove(rect, {0, 300}, 0.25f);
    UiTween::Size(rect, {400, 200}, 0.25f);
    UiTween::Color(image, {0, 1, 0, 1}, 0.25f);
    UiTween::Fade(otherImage, 0.5f, 0.25f);
    Step(2);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f) << "it has moved with the time scale at 0";
    Step(20);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0, 300));
    EXPECT_EQ(rect->sizeDelta, glm::vec2(400, 200));
    EXPECT_EQ(image->color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(otherImage->color, glm::vec4(1, 1, 1, 0.5f));
    EXPECT_EQ(world.time.time, 0.0) << "game time stood still";
}

TEST_F(InterfaceTweens, KilledByTheirNodeAndHarmlessOnceTheComponentIsGone) {
    RectTransform* rect = Rect("Panel");
    auto* group = rect->node()->AddComponent<CanvasGroup>();
    UiTween::Fade(group, 0.0f, 1.0f);
    UiTween::AnchorMove(rect, {100, 0}, 1.0f);
    Step(3);
    EXPECT_EQ(Tween::Kill(rect->node()), 2);
    const float alpha = group->alpha;
    Step(10);
    EXPECT_EQ(group->alpha, alpha);

    const TweenHandle fade = UiTween::Fade(group, 1.0f, 1.0f);
    Step();
    world.Destroy(group);  // the tween outlives the component by a frame or more
    Step(70);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(UiTween::Fade(static_cast<CanvasGroup*>(nullptr), 0, 1).IsActive());
}

}  // namespace
