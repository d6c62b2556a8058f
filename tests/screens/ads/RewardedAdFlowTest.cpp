// A rewarded video asked for by the board's locked Ads bay, end to end: the tap on the bay, the shell's
// entry point, the ad manager, the sandbox's full-screen ad and its close button, and the bay that opens
// only when the reward was earned.
#include <gtest/gtest.h>

#include "AdFixture.h"
#include "monetisation/ads/MaxAdsManager.h"
#include "passengers/bays/PlaceArea.h"
#include "platform/core/Log.h"
#include "platform/services/AdSandbox.h"
#include "screens/ads/PopupSandboxAd.h"
#include "screens/hud/PopupGameplayToast.h"

namespace {

class RewardedAdFlow : public AdFixture {};

// The reward has to wait for the close: the bay is checked while the ad runs, after it has played
// out and again once it is closed.
TEST_F(RewardedAdFlow, WatchedToTheEndTheBayOpensOnceWhenTheAdIsClosed) {
    Open();
    WaitForLoads();
    TapAdsBay();
    ASSERT_NE(PopupSandboxAd::Instance(), nullptr) << "the full-screen ad is up";
    EXPECT_TRUE(AdsBay().Islock());
    // 302 frames, just over 5 seconds, which is enough for the sandbox's video to count as
    // watched.
    Step(5 * FramesPerSecond + 2);
    EXPECT_TRUE(AdsBay().Islock()) << "nothing is handed back before the ad closes";
    // Opened right before the close, so the line found below was logged by the close and not by
    // the tap.
    Engine::Log::Capture log;
    PressClose();
    EXPECT_EQ(PopupSandboxAd::Instance(), nullptr);
    EXPECT_FALSE(AdsBay().Islock());
    EXPECT_EQ(MaxAdsManager::Instance()->Shown().completions, 1);
    EXPECT_TRUE(log.Contains("Analytics event reward_show point=place_area action=claim_success"));
    // Two more seconds would reveal a second completion, and they give the next video time to
    // load.
    Step(2 * FramesPerSecond);
    EXPECT_EQ(MaxAdsManager::Instance()->Shown().completions, 1);
    EXPECT_TRUE(Ads().IsReady(Engine::AdKind::Rewarded, MaxAdsManager::Instance()->keys.rewardedID))
        << "the next video is loaded after the close";
}

TEST_F(RewardedAdFlow, ClosedBeforeTheEndTheBayStaysLocked) {
    Open();
    WaitForLoads();
    TapAdsBay();
    // One second in, well short of the 5 that the other tests watch.
    Step(FramesPerSecond);
    Engine::Log::Capture log;
    PressClose();
    // A long wait, so that a reward arriving late would be noticed.
    Step(10 * FramesPerSecond);
    EXPECT_TRUE(AdsBay().Islock());
    EXPECT_EQ(MaxAdsManager::Instance()->Shown().completions, 0);
    EXPECT_TRUE(log.Contains("Analytics event reward_show point=place_area action=claim_success")) << "sent whether earned or not";
}

// The reward notice that comes a frame after the close still opens the bay, and only once.
TEST_F(RewardedAdFlow, ARewardNoticeAfterTheCloseStillHandsTheRewardBack) {
    Open(R"({"reward": "after"})");
    WaitForLoads();
    TapAdsBay();
    Step(5 * FramesPerSecond + 2);
    PressClose();
    // The notice comes after the close here, so the bay is checked a second later and not at once.
    Step(FramesPerSecond);
    EXPECT_FALSE(AdsBay().Islock());
    EXPECT_EQ(MaxAdsManager::Instance()->Shown().completions, 1);
}

TEST_F(RewardedAdFlow, WithNoVideoAnInterstitialPlaysAndItsCloseOpensTheBay) {
    // Withholds rewarded videos alone; interstitials still load, which leaves one to fall back on.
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
    // Withholds both kinds, so there is no interstitial to fall back on either.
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
    // Set before the tap, because it applies to the next show.
    Ads().FailNextShow();
    TapAdsBay();
    EXPECT_EQ(PopupSandboxAd::Instance(), nullptr);
    EXPECT_EQ(Ads().CountsOf(Engine::AdKind::Rewarded).displayFailures, 1);
    WaitForLoads();
    // One load from the start and one to replace the ad that failed to show.
    EXPECT_EQ(Ads().CountsOf(Engine::AdKind::Rewarded).loads, 2);
    EXPECT_TRUE(AdsBay().Islock());
    // The failure was used up by the first tap, and the bay, still locked, can be tapped again.
    TapAdsBay();
    EXPECT_NE(PopupSandboxAd::Instance(), nullptr) << "the reloaded video plays";
}

}  // namespace
