/*
 * Gives the screens one entry to scene changes, reward claims, the connectivity check and ads.
 * Scene, ad and coin-counter bookkeeping lives in this object, while the win-reward queue lives in
 * the player data. Guards come before the work: a pending load stops LoadScene, and owning No Ads
 * stops ShowBanner and ShowInterstitialAd but not ShowRewardedAd. InternetConnected shows the
 * spinner and hands over to the CheckInternet coroutine, which watches both the spinner and the
 * check.
 */
#include "screens/shell/Manager.h"

#include "board/gameplay/Gameplay.h"
#include "monetisation/RewardRouting.h"
#include "monetisation/UserPackageManager.h"
#include "passengers/queue/NumberDisplayBoard.h"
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
    // A duplicate that is not the singleton stops here.
    if (!IsInstance()) return;
    fromScene = SceneType::FirstScene;
}

// Returns a reference, so adding or erasing entries changes the stored queue itself.
std::vector<WinReward>& Manager::lstWinReward() { return DataManager::Instance()->GameInfoPrefs().lstWinReward; }

void Manager::AddWinReward(const WinReward& winReward) { lstWinReward().push_back(winReward); }

void Manager::ClaimReward(const RewardInfo& reward, CoinInPoint point, glm::vec2 from, std::optional<glm::vec2> to) {
    RewardRouting::ClaimReward(DataManager::Instance()->GameData(), reward, point, {from, to});
}

void Manager::ClaimReward(const DB_PopupConfig_Model& row, CoinInPoint point, glm::vec2 from, std::optional<glm::vec2> to) {
    RewardRouting::ClaimReward(DataManager::Instance()->GameData(), row, point, {from, to});
}

int Manager::ClaimWinRewards(CurrencyType type, glm::vec2 from) {
    std::vector<WinReward>& queue = lstWinReward();
    int sum = 0;
    // Runs from the back because erase shifts only the later entries, which are already visited.
    // Testing before the decrement keeps the unsigned index from wrapping on an empty queue. With
    // amounts 10 and 20 of the wanted type around a 5 of another, the sum is 30 and the 5 stays.
    for (std::size_t i = queue.size(); i-- > 0;) {
        if (queue[i].rewardInfo.rewardType != type) continue;
        sum += queue[i].rewardInfo.number;
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // One claim for the lot: one flight, credited in the frame the entries leave the stored queue.
    if (sum > 0) ClaimReward(RewardInfo(type, sum), CoinInPoint::win, from, std::nullopt);
    return sum;
}

int Manager::GetRoadPercent() {
    const Gameplay* board = Gameplay::Instance();
    // GetPercent is turned round: 30 there gives 70 here.
    return board && board->Board() ? 100 - board->Board()->GetPercent() : 0;
}

void Manager::RegisterCoinCollect(CoinValidate* counter) {
    // Removing it first keeps one entry per counter and moves a counter registered again to the
    // top.
    UnregisterCoinCollect(counter);
    lstCoinCollect.emplace_back(counter);
}

void Manager::UnregisterCoinCollect(CoinValidate* counter) {
    // Also drops handles that no longer resolve, so the list doesn't gather dead entries.
    std::erase_if(lstCoinCollect, [counter](const Engine::Handle<CoinValidate>& h) { return !h.Get() || h.Get() == counter; });
}

CoinValidate* Manager::CoinCollect() const {
    for (auto it = lstCoinCollect.rbegin(); it != lstCoinCollect.rend(); ++it)
        if (CoinValidate* counter = it->Get()) return counter;
    return nullptr;
}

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
    // Written only after the check above, so a refused call leaves the pending load's records
    // intact. currentSceneName holds the wanted scene even when the loading scene opens first.
    fromScene = from;
    currentSceneName = sceneName;
    scenes.LoadScene(useLoading ? SceneKeys::GameLoading : sceneName);
}

void Manager::InternetConnected(std::function<void()> onConnected) {
    // Shown before the coroutine starts, because CheckInternet notes at its start whether a
    // spinner exists.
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
    // Counts as gone only if it was there at the start; otherwise a missing spinner would cancel
    // the check at once.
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
    // A request refused here leaves the interstitial point and count unchanged, and onComplete is
    // dropped. The call was already reported to analytics above.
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
    // Point and progress are set before the show, so the ads manager holds this request's values
    // when it starts.
    ads.rewardPoint = point;
    ads.progress = progressPercent;
    ads.ShowRewardedAd(unit.empty() ? ads.keys.rewardedID : unit, std::move(onComplete));
    AdAnalytics::RewardShow(point, AdsAction::click_ad, 0);
    AdAnalytics::RewardedCall();
}
