// Interstitial pacing and load retries on unscaled time, with the game's own time stopped: the shell's
// entry point, the ad manager and the sandbox as the win and loss screens reach them.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "AdFixture.h"
#include "monetisation/ads/MaxAdsManager.h"
#include "platform/core/Log.h"
#include "playerdata/data/DataManager.h"
#include "screens/ads/PopupSandboxAd.h"
#include "screens/shell/Manager.h"

namespace {

class AdPacing : public AdFixture {
protected:
    // Analytics sends one queued event a frame: those of a request are out within this many frames.
    static constexpr int SentWithin = 30;
    // Asks for an interstitial at the win point; true when one went on screen.
    bool AskForInterstitial() {
        completed = false;
        Manager::Instance()->ShowInterstitialAd(InterPoint::win, "", [this] { completed = true; });
        Step(2);
        return PopupSandboxAd::Instance() != nullptr;
    }
    int Counted() { return DataManager::Instance()->UserInfoPrefs().countInterstitial; }
    bool completed = false;
};

TEST_F(AdPacing, InterstitialsKeepTheIntervalFromTheStartAndFromEachClose) {
    Open();
    Engine::Time::SetTimeScale(0);  // a paused game holds neither the interval nor the loads
    StepUntilSinceStart(60);
    EXPECT_FALSE(AskForInterstitial()) << "60 s after the start, within the 90 s interval";
    EXPECT_EQ(Counted(), 0);
    StepUntilSinceStart(95);
    ASSERT_TRUE(AskForInterstitial()) << "95 s after the start";
    EXPECT_EQ(Counted(), 1);
    Step(FramesPerSecond);
    PressClose();
    EXPECT_TRUE(completed) << "an interstitial's completion runs when it closes";
    const double closedAt = SinceStart();
    StepUntilSinceStart(closedAt + 60);
    EXPECT_FALSE(AskForInterstitial()) << "the interval restarts at the close";
    StepUntilSinceStart(closedAt + 91);
    EXPECT_TRUE(AskForInterstitial());
    EXPECT_EQ(Counted(), 2);
}

TEST_F(AdPacing, AnInterstitialNotReadyIsSkippedAndDoesNotRestartTheInterval) {
    Open(R"({"noFill": true})");
    StepUntilSinceStart(95);
    const double intervalFrom = MaxAdsManager::Instance()->currentTime;
    Engine::Log::Capture log;
    EXPECT_FALSE(AskForInterstitial());
    Step(SentWithin);
    EXPECT_TRUE(log.Contains("Analytics event ads_inter_fail"));
    EXPECT_EQ(MaxAdsManager::Instance()->currentTime, intervalFrom);
    Ads().SetFill(true);
    StepUntilSinceStart(100 + 64);  // the retry after the fill comes within 64 s
    EXPECT_TRUE(AskForInterstitial()) << "the interval still counts from the start";
}

TEST_F(AdPacing, FailedLoadsRetryAfterTwoFourEightUpToSixtyFourSeconds) {
    Open(R"({"noFill": true, "loadSeconds": 0})");
    Engine::Time::SetTimeScale(0);
    std::vector<double> loadTimes{0};  // the first load goes out at the start
    int seen = Ads().CountsOf(Engine::AdKind::Interstitial).loads;
    while (loadTimes.size() < 9) {
        Step();
        const int loads = Ads().CountsOf(Engine::AdKind::Interstitial).loads;
        if (loads != seen) loadTimes.push_back(SinceStart());
        seen = loads;
    }
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    // Each load answers at the next frame boundary; the retry is due that long after the answer.
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(loadTimes[i + 1] - loadTimes[i], expected[i], 3.0 / FramesPerSecond) << "retry " << i + 1;
    EXPECT_EQ(MaxAdsManager::Instance()->retryAttemptInterstitial, 8);
    Ads().SetFill(true);
    Step(65 * FramesPerSecond);
    EXPECT_EQ(MaxAdsManager::Instance()->retryAttemptInterstitial, 0) << "a fill resets the count";
    EXPECT_FALSE(MaxAdsManager::Instance()->RetryIn(Engine::AdKind::Interstitial));
}

TEST_F(AdPacing, NoAdsStopsInterstitialsAndTheBannerButNotRewardedVideos) {
    Open();
    DataManager::Instance()->GamePackagePrefs().noAdsPackUnlocked = true;
    StepUntilSinceStart(95);
    Engine::Log::Capture log;
    EXPECT_FALSE(AskForInterstitial());
    Step(SentWithin);
    EXPECT_FALSE(log.Contains("ads_inter_call"));
    Manager::Instance()->ShowBanner();
    EXPECT_FALSE(Ads().BannerShown());
    bool rewarded = false;
    Manager::Instance()->ShowRewardedAd(RewardPoint::shop_free_gold, 0, "", [&] { rewarded = true; });
    Step(2);
    EXPECT_NE(PopupSandboxAd::Instance(), nullptr);
    Ads().WatchToEnd();
    Ads().Close();
    Step(2);
    EXPECT_TRUE(rewarded);
}

}  // namespace
