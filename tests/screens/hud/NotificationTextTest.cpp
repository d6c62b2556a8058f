// The notification text pops in, stays, fades out and goes back to its spawn pool, all on real time.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/hud/NotificationText.h"
#include "support/WorldFixture.h"

namespace {

// Builds the notice that the spawn pool hands out, with its rect, text and canvas group wired up
// before Init uses them. Each test spawns one under a canvas, calls Init and steps through the
// pop-in, the hold and the fade-out, checking just before or after each boundary. The durations
// are read from the component, so the tests follow a change to them.
Engine::Node* MakeNotification(Engine::Node* parent) {
    Engine::Node* node = Engine::Node::Create("Notification", parent);
    auto* notice = node->AddComponent<NotificationText>();
    notice->rect = node->AddComponent<Engine::RectTransform>();
    notice->txtNotificationText = node->AddComponent<Engine::Text>();
    notice->canvasGroup = node->AddComponent<Engine::CanvasGroup>();
    return node;
}

class NotificationTextTest : public WorldFixture {
protected:
    // Rounds up to whole frames but adds none, because the checks stand within a few frames of a
    // phase's end.
    void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kDelta))); }
};

TEST_F(NotificationTextTest, PopsInStaysFadesAndReturnsToItsPool) {
    Engine::Node* canvas = world.CreateNode("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    // With one node in the pool, a free count of 1 at the end means that this very notice came
    // back.
    world.spawnPools.CreatePool(NotificationText::PoolKey, &MakeNotification, 1);
    Engine::Node* node = world.spawnPools.Spawn(NotificationText::PoolKey, canvas);
    ASSERT_NE(node, nullptr);
    auto* notice = node->GetComponent<NotificationText>();
    Engine::Time::SetTimeScale(0);  // the game is paused: the notice still plays
    notice->Init("Saved");
    EXPECT_EQ(notice->txtNotificationText->text, "Saved");
    EXPECT_EQ(notice->rect->anchorMin, glm::vec2(0.0f));
    EXPECT_EQ(notice->rect->anchorMax, glm::vec2(1.0f));
    EXPECT_EQ(node->localScale.x, 0.0f);
    StepSeconds(notice->durationFadeIn + kDelta);
    EXPECT_EQ(notice->canvasGroup->alpha, 1.0f);
    // The fade-in and the scale start together, so after the fade only duration - durationFadeIn
    // is left of the pop.
    StepSeconds(notice->duration - notice->durationFadeIn);
    EXPECT_EQ(node->localScale, glm::vec3(1.0f));
    // Stops short of the end of the delay, to allow for the extra frame and the rounding above.
    StepSeconds(notice->durationDelay - 2 * kDelta);
    EXPECT_EQ(notice->canvasGroup->alpha, 1.0f) << "the fade-out began before the delay";
    EXPECT_TRUE(node->ActiveSelf());
    // The four extra frames make up the two held back and leave room for the return to the pool.
    StepSeconds(notice->durationFadeOut + 4 * kDelta);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_EQ(world.spawnPools.CountFree(NotificationText::PoolKey), 1);
    // The time scale is global and would stay at 0 for later tests.
    Engine::Time::SetTimeScale(1);
}

// A second Init while the first still plays starts over: the first's fade-out never cuts it short.
TEST_F(NotificationTextTest, ASecondInitStartsOver) {
    Engine::Node* canvas = world.CreateNode("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    world.spawnPools.CreatePool(NotificationText::PoolKey, &MakeNotification, 1);
    auto* notice = world.spawnPools.Spawn(NotificationText::PoolKey, canvas)->GetComponent<NotificationText>();
    notice->Init("One");
    // A quarter of a second past the first notice's hold, so its fade-out is under way.
    StepSeconds(notice->duration + notice->durationDelay + 0.25f);
    notice->Init("Two");
    // Ends two frames before the second notice's own fade-out, so an alpha below 1 could come only
    // from the first.
    StepSeconds(notice->duration + notice->durationDelay - 2 * kDelta);
    EXPECT_TRUE(notice->node()->ActiveSelf());
    EXPECT_EQ(notice->canvasGroup->alpha, 1.0f);
}

}  // namespace
