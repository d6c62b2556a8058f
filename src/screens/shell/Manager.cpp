#include "screens/shell/Manager.h"

#include "monetisation/UserPackageManager.h"
#include "monetisation/ads/AdAnalytics.h"
#include "monetisation/ads/MaxAdsManager.h"
#include "platform/core/Log.h"
#include "platform/net/ConnectivityCheck.h"
#include "playerdata/data/DataManager.h"
#include "screens/hud/CoinValidate.h"
#include "screens/popup/PopupLoading.h"
#include "screens/shell/PopupNoInternet.h"

namespace {

// The spinner's cancel button appears after this many seconds.
constexpr int SpinnerTimeOut = 10;

bool NoAdsOwned() { return DataManager::Instance()->GamePackagePrefs().noAdsPackUnlocked; }

}  // namespace

void Manager::Awake() {
    SingletonDontDestroy<Manager>::Awake();
    if (!IsInstance()) return;
    lstWinReward.clear();
    fromScene = SceneType::FirstScene;
}

void Manager::RegisterCoinCollect(CoinValidate* counter) { coinCollect = counter; }

void Manager::UnregisterCoinCollect(CoinValidate* counter) {
    if (coinCollect.Get() == counter) coinCollect = {};
}

CoinValidate* Manager::CoinCollect() const { return coinCollect.Get(); }

void Manager::Start() {
    startTime = Engine::World::Current().time.time;
    UserPackageManager::Instance()->startTime = startTime;
}

void Manager::LoadScene(const std::string& sceneName, SceneType from, bool useLoading) {
    Engine::SceneManager& scenes = Engine::World::Current().scenes;
    if (scenes.IsLoading()) {
        Engine::Log::Warning("Manager: {} is not loaded: another scene is still loading", sceneName);
        return;
    }
    fromScene = from;
    currentSceneName = sceneName;
    scenes.LoadScene(useLoading ? SceneKeys::GameLoading : sceneName);
}

void Manager::InternetConnected(std::function<void()> onConnected) {
    Corvan::Framework::PopupLoading::Show(SpinnerTimeOut);
    StopCoroutine(corInternet);
    corInternet = StartCoroutine(CheckInternet(std::move(onConnected)));
}

Engine::Task Manager::CheckInternet(std::function<void()> onConnected) {
    using Corvan::Framework::PopupLoading;
    using Status = Engine::ConnectivityCheck::Status;
    Engine::ConnectivityCheck& check = Engine::ConnectivityCheck::Of(Engine::World::Current());
    check.Start();
    // The spinner is this check's face: once it is gone (cancelled, or its scene replaced) nobody waits
    // for the answer any more, even one that came in meanwhile.
    const bool spinnerShown = PopupLoading::Instance() != nullptr;
    const auto spinnerGone = [&] { return spinnerShown && !PopupLoading::Instance(); };
    co_await Engine::Until([&] { return spinnerGone() || check.Poll() != Status::Running; });
    if (spinnerGone()) {
        check.Cancel();
        Engine::Log::Info("Connectivity check cancelled");
        co_return;
    }
    if (check.Poll() == Status::Connected) {
        if (onConnected) onConnected();
        co_return;
    }
    Engine::Log::Info("Connectivity check failed: {}", check.Error());
    PopupLoading::Dismiss();
    PopupNoInternet::Show();
}

void Manager::ShowBanner() {
    if (NoAdsOwned()) return;
    MaxAdsManager& ads = *MaxAdsManager::Instance();
    ads.ShowBanner(ads.keys.bannerID);
}

void Manager::HideBanner() {
    MaxAdsManager& ads = *MaxAdsManager::Instance();
    ads.HideBanner(ads.keys.bannerID);
}

void Manager::ShowInterstitialAd(InterPoint point, const std::string&, std::function<void()> onComplete) {
    if (NoAdsOwned()) return;
    AdAnalytics::InterCall();
    MaxAdsManager& ads = *MaxAdsManager::Instance();
    // The account has one interstitial unit: the caller's is not used.
    const std::string& unit = ads.keys.interstitialID;
    if (!ads.IsShowPopupDefault(unit)) return;
    interPoint = point;
    ads.interPoint = point;
    ads.ShowInterstitialAd(unit, std::move(onComplete));
    DataManager::Instance()->UserInfoPrefs().SetCountInterstitial();
}

void Manager::ShowRewardedAd(RewardPoint point, int progressPercent, const std::string& unit,
                             std::function<void()> onComplete) {
    rewardPoint = point;
    progress = progressPercent;
    MaxAdsManager& ads = *MaxAdsManager::Instance();
    ads.rewardPoint = point;
    ads.progress = progressPercent;
    ads.ShowRewardedAd(unit.empty() ? ads.keys.rewardedID : unit, std::move(onComplete));
    AdAnalytics::RewardShow(point, AdsAction::click_ad, 0);
    AdAnalytics::RewardedCall();
}
