// The template's popup settings, the intro and outro animations, and the small components.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/popup/Loading.h"
#include "screens/popup/SwapGroupEffect.h"
#include "screens/popup/UIAnimationConfig.h"

namespace {

using Corvan::Framework::TweenAnimation;
using Corvan::Framework::UIAnimationConfig;

// Checks how a template's settings reach a popup's fields, how bad settings are refused, and how
// intro, outro and small effects move over time. Settings go into the fixture's map before Show,
// which builds and binds the popup. The timed checks step to a moment inside a delay or tween and
// then past its end, so the durations and the steps belong together.
class Configured : public CountingPopup<Configured> {};

class PopupParts : public PopupFixture {};

TEST_F(PopupParts, SettingsOfTheTemplateSetTheFields) {
    templates["Popups/Configured"] = {{"isScaleBG", true}, {"bgScale", "Panel"}, {"animShow", "OutBack"},
                                      {"animHide", "InBack"}, {"animDuration", 0.3}, {"customScale", {0.5, 0.5}},
                                      {"ignoreMaskClose", true}, {"isOutro", true}, {"outroDuration", 0.2}};
    Configured* popup = Configured::Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->bgScale, popup->node()->Find("Panel"));
    EXPECT_EQ(popup->animShow, Engine::Ease::OutBack);
    EXPECT_EQ(popup->animHide, Engine::Ease::InBack);
    EXPECT_FLOAT_EQ(popup->animDuration, 0.3f);
    // The template gives two numbers only, and z is filled in as 1.
    EXPECT_EQ(popup->customScale, glm::vec3(0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(popup->ignoreMaskClose && popup->isOutro);
    EXPECT_FLOAT_EQ(popup->outroDuration, 0.2f);
}

TEST_F(PopupParts, AScaledBackgroundIsDroppedWhenTheTemplateDoesNotScaleIt) {
    // The path to Panel is valid, but isScaleBG is absent, and without it bgScale ends up null.
    templates["Popups/Configured"] = {{"bgScale", "Panel"}, {"isOutro", true}, {"outroDuration", 0.2}};
    Configured* popup = Configured::Show();
    EXPECT_EQ(popup->bgScale, nullptr);
    // No background and an outro: the hide waits outroDuration with the mask up.
    Configured::Dismiss();
    // 0.1 s lies inside the 0.2 s outro; the further 0.15 s below brings the total to 0.25 s, past
    // its end.
    StepSeconds(0.1f);
    EXPECT_TRUE(popup->node()->ActiveSelf());
    EXPECT_TRUE(Mask()->ActiveSelf());
    StepSeconds(0.15f);
    EXPECT_FALSE(popup->node()->ActiveSelf());
    EXPECT_FALSE(Mask()->ActiveSelf());
}

// One row of bad settings with the text the log must contain. The match is on part of a line, so a
// message may leave out the template or node.
struct BadSettings {
    Engine::Json::Value settings;
    const char* message;
};

TEST_F(PopupParts, BadSettingsNameTheTemplateTheNodeAndTheReason) {
    // Among the rows are a number where a bool belongs, a key that differs only in case, and
    // 1e300, which is a valid double but too large for a float.
    const BadSettings cases[] = {
        {{{"bgScale", "Panel/Nothing"}}, "Template \"Popups/Configured\", node \"Configured/Panel/Nothing\": no such node"},
        {{{"animShow", "Bouncy"}}, "Template \"Popups/Configured\", node \"Configured\": popup.animShow: expected an ease name"},
        {{{"isIntro", 1}}, "node \"Configured\": popup.isIntro: expected true or false"},
        {{{"animDuration", -1}}, "popup.animDuration: expected seconds from 0 to 60"},
        {{{"customScale", {1}}}, "popup.customScale: expected [x, y] or [x, y, z]"},
        {{{"customScale", {1e300, 1.0}}}, "popup.customScale: expected [x, y] or [x, y, z]"},
        {{{"Intro_Animations", {"Panel"}}}, "node \"Configured/Panel\": no UIAnimationConfig component"},
        {{{"ignoreMaskclose", true}}, "popup.ignoreMaskclose: unknown setting"},
        {{1, 2}, "popup: expected an object"},
    };
    for (const BadSettings& bad : cases) {
        templates["Popups/Configured"] = bad.settings;
        // Created inside the loop so that each row is checked against its own log lines and not
        // those of an earlier row.
        Engine::Log::Capture log;
        EXPECT_EQ(Configured::Show(), nullptr) << bad.message;
        EXPECT_TRUE(log.Contains(bad.message)) << bad.message << "\n got: " << (log.lines.empty() ? "" : log.lines.back().text);
        Step();  // the half-bound popup is gone at the end of the frame
        EXPECT_EQ(manager->node()->ChildCount(), 0);
    }
}

TEST_F(PopupParts, IntroRestartsAndOutroPlaysBackwardsAfterItsDelay) {
    templates["Popups/Configured"] = {{"isIntro", true}, {"Intro_Animations", {"Panel/Content"}}, {"isOutro", true},
                                      {"Outro_Animations", {"Panel/Content"}}, {"outroDuration", 1.0}};
    Engine::Node* content = nullptr;
    // The animation lives on the template's node; add it before the popup binds.
    auto source = *world.services.Find<Corvan::Framework::PopupTemplateSource>();
    // The new source wraps a copy of the fixture's one, taken before this call replaces it. The
    // lambda writes to content by reference, which holds as long as popups are built while this
    // test runs.
    world.services.Emplace<Corvan::Framework::PopupTemplateSource>(Corvan::Framework::PopupTemplateSource{
        [source, &content](const std::string& path, Engine::Node* parent) {
            auto built = source.build(path, parent);
            // The mask template has no Panel, so going on would call Find on a null node.
            if (path != "Popups/Configured") return built;
            content = built.root->Find("Panel")->Find("Content");
            auto* config = content->AddComponent<UIAnimationConfig>();
            // Scale runs from 0 to 2 after a 0.1 s delay and over 0.2 s, so it is done at 0.3 s,
            // just before the check at 0.35 s.
            config->tweenAnimation = {TweenAnimation::Kind::Scale, glm::vec3(0.0f), glm::vec3(2.0f), 0.1f, 0.2f,
                                      Engine::Ease::Linear};
            config->isPlayBackwards = true;
            config->outro_TimeDelay = 0.3f;
            return built;
        }});
    Configured::Show();
    ASSERT_NE(content, nullptr);
    // The start value is applied on Show, without waiting for the delay.
    EXPECT_EQ(content->localScale, glm::vec3(0.0f));
    StepSeconds(0.35f);
    EXPECT_EQ(content->localScale, glm::vec3(2.0f));
    Configured::Dismiss();
    // 0.25 s is short of the 0.3 s outro delay. The next 0.3 s makes 0.55 s, past delay plus tween
    // (0.5 s) but well inside the 1 s outroDuration.
    StepSeconds(0.25f);
    EXPECT_EQ(content->localScale, glm::vec3(2.0f));  // waiting its outro delay
    StepSeconds(0.3f);
    EXPECT_EQ(content->localScale, glm::vec3(0.0f));
}

TEST_F(PopupParts, AnimationsFadeTheGroupMoveTheRectAndPlayBack) {
    Engine::Node* node = world.CreateNode("Animated", canvas);
    auto* rect = node->AddComponent<Engine::RectTransform>();
    auto* group = node->AddComponent<Engine::CanvasGroup>();
    // Two animations share one node without conflict, as one drives the group's alpha and the
    // other the rect's position.
    auto* fade = node->AddComponent<UIAnimationConfig>();
    auto* move = node->AddComponent<UIAnimationConfig>();
    fade->tweenAnimation = {TweenAnimation::Kind::Fade, glm::vec3(0.0f), glm::vec3(1.0f), 0, 0.5f, Engine::Ease::Linear};
    move->tweenAnimation = {TweenAnimation::Kind::Move, {0, -300, 0}, {0, 0, 0}, 0.4f, 0.5f, Engine::Ease::OutBack};
    fade->Restart();
    move->Restart();
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0, -300));
    StepSeconds(0.25f);
    // Halfway through the 0.5 s fade; the tolerance takes up the extra frame StepSeconds adds.
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0, -300));  // still in its delay
    // The total is now 0.95 s, and the move needs 0.4 s of delay plus 0.5 s of motion.
    StepSeconds(0.7f);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0, 0));
    fade->PlayBackwardsAfter(0);
    StepSeconds(0.6f);
    EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(PopupParts, SpinnerTurnsTenDegreesClockwiseEachFrame) {
    Engine::Node* ring = world.CreateNode("Ring");
    ring->AddComponent<Corvan::Framework::Loading>();
    Step(9);
    // Nine frames of ten degrees clockwise make -90, which reads as 270. The turn goes by frames,
    // so the stopped game clock does not hold it back.
    EXPECT_NEAR(ring->LocalEulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(PopupParts, SwapSlidesOneOntoTheOtherAndBack) {
    // The fixture stops the game clock; this test sets it running.
    Engine::Time::SetTimeScale(1);
    Engine::Node* a = world.CreateNode("A");
    Engine::Node* b = world.CreateNode("B");
    a->localPosition = {0, 0, 0};
    b->localPosition = {10, 0, 0};
    Engine::Node* holder = world.CreateNode("Swap");
    // Kept inactive until both objects are set, so the component does not become active with empty
    // references.
    holder->SetActive(false);
    auto* swap = holder->AddComponent<Corvan::Framework::SwapGroupEffect>();
    swap->obj_1 = a;
    swap->obj_2 = b;
    holder->SetActive(true);
    bool done = false;
    // The callback sets a local by reference, so the swap has to finish before the test returns;
    // the steps below see to that.
    swap->Swap(true, [&done] { done = true; });
    StepSeconds(0.1f);
    EXPECT_LT(b->localPosition.x, 10.0f);
    StepSeconds(0.2f);
    EXPECT_TRUE(done);
    // b had moved towards a at 0.1 s and is exactly back at its start when the callback has run.
    EXPECT_EQ(b->localPosition, glm::vec3(10, 0, 0));
}

}  // namespace
