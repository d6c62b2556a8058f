// The app shell: one object for the whole run, surviving scene changes. It keeps the scene bookkeeping
// (what was asked for, where the change came from), runs the connectivity check before purchases, and
// is the screens' entry to the ads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton/SingletonDontDestroy.h"
#include "platform/core/Object.h"
#include "playerdata/economy/Enums.h"
#include "screens/shell/SceneKeys.h"
#include "playerdata/economy/WinReward.h"

#include <glm/vec2.hpp>

class CoinValidate;
struct DB_PopupConfig_Model;

class Manager : public Corvan::Framework::SingletonDontDestroy<Manager> {
public:
    RewardPoint rewardPoint = RewardPoint::sort;
    InterPoint interPoint = InterPoint::fail;
    int progress = 0;
    double startTime = 0;  // game time at the manager's first frame
    std::string currentSceneName;
    SceneType fromScene = SceneType::FirstScene;
    Engine::CoroutineHandle corInternet;

    // Records where the change comes from and which scene is wanted, then loads "GameLoading" (which
    // loads that scene) when `useLoading`, else the scene itself. Refused with a warning while another
    // load is pending: its loading screen still means to open its own scene.
    void LoadScene(const std::string& sceneName, SceneType from, bool useLoading);
    void SetFromScene(SceneType from) { fromScene = from; }

    // Shows the spinner and checks the connection (a check still running is stopped). Connected:
    // `onConnected` runs and the spinner stays for the caller to dismiss. Not connected: the spinner
    // goes and the no-internet notice shows. Cancelling the spinner stops the check; its answer is
    // dropped, and so is the answer of a check whose scene is gone.
    void InternetConnected(std::function<void()> onConnected);

    // Ad entry points, through MaxAdsManager. With No Ads owned there is no banner and no interstitial.
    // An interstitial shows when one is ready and the interval has passed; its completion runs when it
    // closes. A rewarded request's completion runs only once its reward is earned; an empty unit means
    // the account's rewarded unit.
    void ShowBanner();
    void HideBanner();
    void ShowInterstitialAd(InterPoint point, const std::string& unit, std::function<void()> onComplete);
    void ShowRewardedAd(RewardPoint point, int progressPercent, const std::string& unit, std::function<void()> onComplete);

    // The win rewards not paid yet: the stored queue, saved with the level advance.
    static std::vector<WinReward>& lstWinReward();
    // Appends to the queue; it is stored at the end of the frame.
    void AddWinReward(const WinReward& winReward);

    // The reward routing with the flight's screen points: credited now, the flight only shows it.
    void ClaimReward(const RewardInfo& reward, CoinInPoint point, glm::vec2 from, std::optional<glm::vec2> to);
    void ClaimReward(const DB_PopupConfig_Model& row, CoinInPoint point, glm::vec2 from, std::optional<glm::vec2> to);
    // Pays every queued win reward of `type` as one claim with a flight from `from`, removing the
    // entries in the frame they are credited; the sum paid.
    int ClaimWinRewards(CurrencyType type, glm::vec2 from);
    // The cleared share of the board on screen (0 outside a board), sent with rewarded-ad requests.
    static int GetRoadPercent();

    // The coin counter that coin flights aim at: the one enabled last of those still enabled.
    void RegisterCoinCollect(CoinValidate* counter);
    void UnregisterCoinCollect(CoinValidate* counter);
    CoinValidate* CoinCollect() const;

protected:
    void Awake() override;
    void Start() override;

private:
    // The enabled counters, latest last: hiding the top one hands the flights back to the one below.
    std::vector<Engine::Handle<CoinValidate>> lstCoinCollect;
    Engine::Task CheckInternet(std::function<void()> onConnected);
};
