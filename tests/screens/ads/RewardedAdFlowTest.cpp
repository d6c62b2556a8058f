// A rewarded video asked for by the board's locked Ads bay, end to end: the tap on the bay, the shell's
// entry point, the ad manager, the sandbox's full-screen ad and its close button, and the bay that opens
// only when the reward was earned.
#include <gtest/gtest.h>

#include "AdFixture.h"
#include "monetisation/ads/MaxAdsManager.h"
#include "passengers/bays/PlaceArea.h"
#include "platform/services/AdSandbox.h"
#include "screens/ads/PopupSandboxAd.h"
#include "screens/hud/PopupGameplayToast.h"
#include "screens/shell/Manager.h"

namespace {

class RewardedAdFlow : public AdFixture {};

TEST_F(RewardedAdFlow, WatchedToTheEndTheBayOpensOnceWhenTheAdIsClosed) {
    Open();
    WaitForLoads();
    TapAdsBay();
    ASSERT_NE(PopupSandboxAd::Instance(), nullptr) << "the full-screen ad is up";
    EXPECT_TRUE(AdsBay().Islock());
    Step(5 * FramesPerSecond + 2);
    EXPECT_TRUE(AdsBay().Islock()) << "nothing is handed back before the ad closes";
    PressClose();
    EXPECT_EQ(PopupSandboxAd::Instance(), nullptr);
    EXPECT_FALSE(AdsBay().Islock());
    EXPECT_EQ(MaxAdsManager::Instance()->Shown().completions, 1);
    EXPECT_EQ(SentActions("reward_show", "place_area"),
              (std::vector<std::string>{"click_ad", "ad_show", "ad_impression", "claim_success"}));
    Step(2 * FramesPerSecond);
    EXPECT_EQ(MaxAdsManager::Instance()->Shown().completions, 1);
    EXPECT_TRUE(Ads().IsReady(Engine::AdKind::Rewarded, MaxAdsManager::Instance()->keys.rewardedID))
        << "the next video is loaded after the close";
}

TEST_F(RewardedAdFlow, ClosedBeforeTheEndTheBayStaysLocked) {
    Open();
    WaitForLoads();
    TapAdsBay();
    Step(FramesPerSecond);
    PressClose();
    Step(10 * FramesPerSecond);
    EXPECT_TRUE(AdsBay().Islock());
    EXPECT_EQ(MaxAdsManager::Instance()->Shown().completions, 0);
    const std::vector<std::string> actions = SentActions("reward_show", "place_area");
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back(), "claim_success") << "sent whether earned or not";
}

TEST_F(RewardedAdFlow, AnAdThatClosesItselfAtTheEndStillEarnsTheReward) {
    Open(R"({"closeAtEnd": true})");
    WaitForLoads();
    TapAdsBay();
    ASSERT_NE(PopupSandboxAd::Instance(), nullptr);
    Step(5 * FramesPerSecond + 5);
    EXPECT_EQ(PopupSandboxAd::Instance(), nullptr);
    EXPECT_FALSE(AdsBay().Islock());
}

// The board goes (a win's next level, the menu) while the video plays: it closes where it stood, so the
// next request is not refused as "another ad is showing".
TEST_F(RewardedAdFlow, AnAdWhoseSceneGoesClosesAndTheNextOnePlays) {
    Open();
    WaitForLoads();
    TapAdsBay();
    ASSERT_TRUE(Ads().Current());
    Manager::Instance()->LoadScene(SceneKeys::GamePlay, SceneType::GamePlay, false);
    Step(FramesPerSecond);
    EXPECT_FALSE(Ads().Current());
    EXPECT_EQ(MaxAdsManager::Instance()->Shown().completions, 0) << "left before the end: no reward";
    WaitForLoads();
    TapAdsBay();
    EXPECT_NE(PopupSandboxAd::Instance(), nullptr);
}

// The reward notice that comes a frame after the close still opens the bay, and only once.
TEST_F(RewardedAdFlow, ARewardNoticeAfterTheCloseStillHandsTheRewardBack) {
    Open(R"({"reward": "after"})");
    WaitForLoads();
    TapAdsBay();
    Step(5 * FramesPerSecond + 2);
    PressClose();
    Step(FramesPerSecond);
    EXPECT_FALSE(AdsBay().Islock());
    EXPECT_EQ(MaxAdsManager::Instance()->Shown().completions, 1);
}

TEST_F(RewardedAdFlow, WithNoVideoAnInterstitialPlaysAndItsCloseOpensTheBay) {
    Open(R"({"rewardedNoFill": true})");
    WaitForLoads();
    TapAdsBay();
    ASSERT_TRUE(Ads().Current());
    EXPECT_EQ(Ads().Current()->kind, Engine::AdKind::Interstitial);
    PressClose();
    EXPECT_FALSE(AdsBay().Islock()) << "closing the interstitial in its place earns the reward";
    EXPECT_EQ(MaxAdsManager::Instance()->Shown().completions, 1);
}

TEST_F(RewardedAdFlow, NoVideoAndNoInterstitialShowsTheNoticeAndKeepsTheBayLocked) {
    Open(R"({"noFill": true})");
    WaitForLoads();
    TapAdsBay();
    EXPECT_EQ(PopupSandboxAd::Instance(), nullptr);
    EXPECT_TRUE(AdsBay().Islock());
    const std::vector<std::string> toasts = PopupGameplayToast::ShownTexts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.front(), "No video available right now. Please try again later.");
}

TEST_F(RewardedAdFlow, AShowThatFailsLoadsAnotherAndHandsNothingBack) {
    Open();
    WaitForLoads();
    Ads().FailNextShow();
    TapAdsBay();
    EXPECT_EQ(PopupSandboxAd::Instance(), nullptr);
    EXPECT_EQ(Ads().CountsOf(Engine::AdKind::Rewarded).displayFailures, 1);
    WaitForLoads();
    EXPECT_EQ(Ads().CountsOf(Engine::AdKind::Rewarded).loads, 2);
    EXPECT_TRUE(AdsBay().Islock());
    TapAdsBay();
    EXPECT_NE(PopupSandboxAd::Instance(), nullptr) << "the reloaded video plays";
}

// A new start-up installs a new stand-in while the old one's load is still on its way: the old answer is
// dropped, and the manager attaches to the new service and plays its video.
TEST_F(RewardedAdFlow, AServiceReplacedWhileItsLoadIsOnItsWayIsLeftAndTheNewOneServes) {
    Open();
    Step();
    Engine::AdMediation::Install(world, std::make_unique<Engine::AdSandbox>(world, Engine::AdSandboxKnobs{}));
    WaitForLoads();
    EXPECT_EQ(Ads().CountsOf(Engine::AdKind::Rewarded).loads, 1) << "the new service was asked for its own video";
    TapAdsBay();
    EXPECT_TRUE(Ads().Current()) << "the new service shows it";
}

}  // namespace
