// The game's side of the ad mediation service, for the whole run: keeps one interstitial and one
// rewarded video loaded, retries failed loads with a growing wait, paces interstitials on unscaled
// time, hands a rewarded video's reward back to its caller exactly once, and reports every step to
// analytics. The app shell's ad entry points (Manager) are the screens' way in.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "framework/singleton/SingletonDontDestroy.h"
#include "monetisation/ads/MaxKeys.h"
#include "platform/coroutine/Task.h"
#include "platform/services/AdMediation.h"
#include "playerdata/economy/Enums.h"

class MaxAdsManager : public Corvan::Framework::SingletonDontDestroy<MaxAdsManager>, public Engine::AdListener {
public:
    // The localisation term of the notice shown when no video can be played.
    static constexpr const char* VideoNotAvailableTerm = "Game/txt_video_not_available";
    // The longest wait between load retries, as a power of two: 2^6 = 64 s.
    static constexpr int MaxRetryExponent = 6;

    MaxKeys keys;
    std::array<float, 4> bannerColor{0, 0, 0, 0};
    int retryAttemptInterstitial = 0;
    int retryAttemptRewarded = 0;
    std::function<void()> onComplete;
    double currentTime = 0;  // unscaled time the interstitial interval is measured from
    bool acceptCallback = false;

    // The placement of the ad now showing, for the analytics of its notices (the shell sets them).
    InterPoint interPoint = InterPoint::fail;
    RewardPoint rewardPoint = RewardPoint::sort;
    int progress = 0;

    // Shows the "no video" notice: the screens set it (the toast), a log line until then.
    std::function<void(const char* term)> showNotice;

    // True when an interstitial is ready and the configured interval has passed since the last ad
    // closed (or the start); the interval then restarts.
    bool IsShowPopupDefault(const std::string& adUnitId);
    void ShowInterstitialAd(const std::string& adUnitId, std::function<void()> complete);
    // Plays the rewarded video, else an interstitial in its place (closing it counts as earned), else
    // shows the notice. `complete` runs only once the reward is earned, at most once.
    void ShowRewardedAd(const std::string& adUnitId, std::function<void()> complete);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    bool InterstitialAvailable(const std::string& adUnitId) const;
    bool RewardedAvailable(const std::string& adUnitId) const;
    void ResetTimeShowPopup();

    // Seconds until the next load retry of a kind, or none while none is due.
    std::optional<double> RetryIn(Engine::AdKind kind) const;
    struct Counts {
        int interstitialsShown = 0;
        int rewardedShown = 0;
        int completions = 0;  // completions handed back to their callers
    };
    const Counts& Shown() const { return counts; }
    bool BannerShown() const { return bannerShown; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnAdLoaded(Engine::AdKind kind, const std::string& unit) override;
    void OnAdLoadFailed(Engine::AdKind kind, const std::string& unit, const std::string& reason) override;
    void OnAdDisplayed(Engine::AdKind kind, const std::string& unit) override;
    void OnAdDisplayFailed(Engine::AdKind kind, const std::string& unit, const std::string& reason) override;
    void OnAdHidden(Engine::AdKind kind, const std::string& unit) override;
    void OnAdRewarded(const std::string& unit) override;
    void OnAdRevenuePaid(Engine::AdKind kind, const Engine::AdRevenueInfo& revenue) override;

    Engine::Task Closing(Engine::AdKind kind, std::string unit);
    void Load(Engine::AdKind kind, const std::string& unit);
    void RunCompletion();
    int& RetryAttempt(Engine::AdKind kind);
    double Now() const;

    Engine::AdMediation* mediation = nullptr;
    // Due time (unscaled) of each kind's next load retry; indexed by AdKind.
    std::array<std::optional<double>, 3> retryAt;
    // A rewarded video closed before its reward notice came: the completion waits for a late notice
    // until the next request replaces it.
    bool awaitingLateReward = false;
    bool bannerShown = false;
    Counts counts;
};
