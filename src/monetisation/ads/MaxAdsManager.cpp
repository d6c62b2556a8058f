/*
 * Drives the ad mediation service through requests and the notices it sends back. Start registers
 * this object as listener and loads both full-screen kinds; from then on a close or a failed
 * display loads another ad at once, and a failed load sets a due time that Update polls. A show
 * call stores its completion in onComplete, and acceptCallback records whether it is earned.
 * Closing then runs it, holds it for a late reward or drops it.
 */
#include "monetisation/ads/MaxAdsManager.h"

#include <algorithm>
#include <cmath>

#include "monetisation/ads/AdAnalytics.h"
#include "monetisation/ads/AdShowByDay.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "playerdata/data/DataManager.h"

using Engine::AdKind;

namespace {

size_t Index(AdKind kind) { return static_cast<size_t>(kind); }

}  // namespace

void MaxAdsManager::Awake() {
    SingletonDontDestroy<MaxAdsManager>::Awake();
    // A duplicate stops here, or it would add a second AdShowByDay.
    if (!IsInstance()) return;
    keys = MaxKeys::From(Engine::World::Current().settings);
    currentTime = Now();
    node()->AddComponent<AdShowByDay>();
}

double MaxAdsManager::Now() const { return Engine::World::Current().time.unscaledTime; }

void MaxAdsManager::Start() {
    // The interval is measured from this point, so the first paced interstitial must wait it out
    // in full.
    currentTime = Now();
    mediation = Engine::AdMediation::Find(Engine::World::Current());
    if (!mediation) {
        Engine::Log::Warning("Ads: no ad service is installed, no ad will load");
        return;
    }
    mediation->SetListener(this);
    mediation->CreateBanner(keys.bannerID);
    mediation->SetBannerExtraParameter(keys.bannerID, "adaptive_banner", "false");
    mediation->SetBannerBackgroundColor(keys.bannerID, bannerColor[0], bannerColor[1], bannerColor[2], bannerColor[3]);
    Load(AdKind::Interstitial, keys.interstitialID);
    Load(AdKind::Rewarded, keys.rewardedID);
}

void MaxAdsManager::OnDestroy() {
    // Only the live instance unhooks the listener; a duplicate being destroyed must not cut off
    // its notices.
    if (mediation && IsInstance()) mediation->SetListener(nullptr);
    mediation = nullptr;
}

void MaxAdsManager::Update() {
    const double now = Now();
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        std::optional<double>& due = retryAt[Index(kind)];
        if (!due || now < *due) continue;
        // Cleared before the load, because a failure reported during that call sets a new due
        // time, which a later reset would erase.
        due.reset();
        Load(kind, kind == AdKind::Interstitial ? keys.interstitialID : keys.rewardedID);
    }
}

void MaxAdsManager::Load(AdKind kind, const std::string& unit) {
    if (mediation) mediation->Load(kind, unit);
}

int& MaxAdsManager::RetryAttempt(AdKind kind) {
    return kind == AdKind::Interstitial ? retryAttemptInterstitial : retryAttemptRewarded;
}

std::optional<double> MaxAdsManager::RetryIn(AdKind kind) const {
    const std::optional<double>& due = retryAt[Index(kind)];
    if (!due) return std::nullopt;
    // A due time can already have passed when Update has not yet run, hence the floor of zero.
    return std::max(0.0, *due - Now());
}

bool MaxAdsManager::InterstitialAvailable(const std::string& adUnitId) const {
    return mediation && mediation->IsReady(AdKind::Interstitial, adUnitId);
}

bool MaxAdsManager::RewardedAvailable(const std::string& adUnitId) const {
    return mediation && mediation->IsReady(AdKind::Rewarded, adUnitId);
}

void MaxAdsManager::ResetTimeShowPopup() { currentTime = Now(); }

bool MaxAdsManager::IsShowPopupDefault(const std::string& adUnitId) {
    // Readiness is tested before the interval, so a missing ad is logged as a failure even when it
    // is too early to show one, and the interval keeps running.
    if (!InterstitialAvailable(adUnitId)) {
        AdAnalytics::InterFail();
        return false;
    }
    const GameData& data = DataManager::Instance()->GameData();
    const double elapsed = Now() - currentTime;
    if (elapsed < data.UserInfoPrefs.GetTimeShowInterstitial(data)) return false;
    // Restarted as soon as permission is given; Closing restarts it again when an ad closes.
    currentTime = Now();
    return true;
}

void MaxAdsManager::ShowInterstitialAd(const std::string& adUnitId, std::function<void()> complete) {
    onComplete = std::move(complete);
    // An interstitial's completion is owed for the close itself, so it counts as earned from the
    // start.
    acceptCallback = true;
    awaitingLateReward = false;
    if (InterstitialAvailable(adUnitId)) mediation->Show(AdKind::Interstitial, adUnitId);
}

void MaxAdsManager::ShowRewardedAd(const std::string& adUnitId, std::function<void()> complete) {
    onComplete = std::move(complete);
    // Not earned yet: for a rewarded video only OnAdRewarded turns this on.
    acceptCallback = false;
    // Ends the wait for an earlier video, so its late notice cannot run the new completion on the
    // spot.
    awaitingLateReward = false;
    if (RewardedAvailable(adUnitId)) {
        mediation->Show(AdKind::Rewarded, adUnitId);
        AdAnalytics::RewardMax();
        return;
    }
    if (InterstitialAvailable(keys.interstitialID)) {
        // Closing the interstitial earns the reward: it sends no reward notice of its own.
        acceptCallback = true;
        mediation->Show(AdKind::Interstitial, keys.interstitialID);
        Engine::Log::Info("Show Inter");
        AdAnalytics::RewardInter();
        AdAnalytics::RewardedFail();
        return;
    }
    Engine::Log::Info("Inter reward Fail");
    onComplete = {};
    if (showNotice) showNotice(VideoNotAvailableTerm);
    AdAnalytics::RewardedFail();
}

void MaxAdsManager::ShowBanner(const std::string& adUnitId) {
    if (mediation) mediation->ShowBanner(adUnitId);
    bannerShown = true;
}

void MaxAdsManager::HideBanner(const std::string& adUnitId) {
    if (mediation) mediation->HideBanner(adUnitId);
    bannerShown = false;
}

void MaxAdsManager::OnAdLoaded(AdKind kind, const std::string&) {
    RetryAttempt(kind) = 0;
    retryAt[Index(kind)].reset();
}

void MaxAdsManager::OnAdLoadFailed(AdKind kind, const std::string& unit, const std::string& reason) {
    if (kind == AdKind::Banner) return;
    int& attempt = RetryAttempt(kind);
    ++attempt;
    // The wait doubles with each failure in a row: 2 s after the first, 4 s after the second, 64 s
    // after the sixth and every later one. A successful load resets the count.
    const double wait = std::exp2(std::min(MaxRetryExponent, attempt));
    retryAt[Index(kind)] = Now() + wait;
    Engine::Log::Info("Ads: {} {} did not load ({}), retry {} in {} s", Engine::AdKindName(kind), unit, reason, attempt, wait);
}

void MaxAdsManager::OnAdDisplayed(AdKind kind, const std::string&) {
    if (kind == AdKind::Interstitial) {
        ++counts.interstitialsShown;
        AdAnalytics::InterShow(interPoint, AdsAction::ad_show);
    } else if (kind == AdKind::Rewarded) {
        ++counts.rewardedShown;
        Engine::Log::Info("ADS:  Reward display");
        AdAnalytics::RewardShow(rewardPoint, AdsAction::ad_show, 0);
    }
}

void MaxAdsManager::OnAdDisplayFailed(AdKind kind, const std::string& unit, const std::string& reason) {
    if (kind == AdKind::Banner) return;
    if (kind == AdKind::Rewarded) Engine::Log::Info("ADS:  Reward fail to display");
    Engine::Log::Info("Ads: {} {} failed to display ({}), loading another", Engine::AdKindName(kind), unit, reason);
    // This load is immediate and leaves the retry count alone; only failed loads lengthen the
    // wait.
    Load(kind, unit);
}

void MaxAdsManager::OnAdRewarded(const std::string&) {
    Engine::Log::Info("Received Reward");
    acceptCallback = true;
    // A notice that comes before the close is only recorded, and Closing runs the completion. Once
    // Closing has started waiting, the notice has to run it here.
    if (awaitingLateReward) RunCompletion();
}

void MaxAdsManager::OnAdRevenuePaid(AdKind kind, const Engine::AdRevenueInfo& revenue) {
    AdAnalytics::Revenue(revenue);
    if (kind == AdKind::Interstitial) AdAnalytics::InterShow(interPoint, AdsAction::ad_impression, revenue.revenue);
    else if (kind == AdKind::Rewarded)
        AdAnalytics::RewardShow(rewardPoint, AdsAction::ad_impression, progress, revenue.revenue);
}

void MaxAdsManager::OnAdHidden(AdKind kind, const std::string& unit) {
    if (kind != AdKind::Banner) StartCoroutine(Closing(kind, unit));
}

void MaxAdsManager::RunCompletion() {
    awaitingLateReward = false;
    // Moved out and emptied before the call, so the completion runs at most once and a new one
    // stored during the call is not overwritten.
    std::function<void()> complete = std::move(onComplete);
    onComplete = {};
    if (!complete) return;
    ++counts.completions;
    complete();
}

Engine::Task MaxAdsManager::Closing(AdKind kind, std::string unit) {
    // Waiting for the end of the frame lets a reward notice from the same frame set acceptCallback
    // before it is tested.
    co_await Engine::EndOfFrame();
    Load(kind, unit);
    // Three outcomes: an earned completion runs now, an unearned rewarded one is kept for
    // OnAdRewarded, and anything else is dropped.
    if (acceptCallback && onComplete) RunCompletion();
    // A reward notice may still follow the close of a rewarded video: its completion waits for it.
    else if (kind == AdKind::Rewarded && onComplete) awaitingLateReward = true;
    else onComplete = {};
    acceptCallback = false;
    currentTime = Now();
    if (kind == AdKind::Rewarded) AdAnalytics::RewardShow(rewardPoint, AdsAction::claim_success, 0);
}
