/*
 * Runs the main menu page and pays out the rewards waiting from won boards. Bind wires the
 * template's nodes and buttons once, and Init refreshes what the page shows and starts
 * CollectWinRewards as a coroutine. That coroutine claims the queued coins, then the pumpkins, and
 * ends by calling `onCollectRewardComplete`. Package events refresh single pack buttons through
 * the same PackButtons helper that Init uses for the whole set.
 */
#include "screens/shell/PopupMainMenu.h"

#include "platform/core/Log.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "framework/events/Server.h"
#include "playerdata/data/DataManager.h"
#include "playerdata/events/PlayerEvents.h"
#include "screens/hud/CoinValidate.h"
#include "framework/pool/PoolKeys.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "screens/flight/FlightPath.h"
#include "screens/popup/PopupBinder.h"
#include "screens/popup/PopupBlockOperation.h"
#include "screens/shell/Manager.h"
#include "screens/shell/PackButtons.h"

namespace {

// With no queued coins the pumpkin step starts this long after the page opens.
constexpr float EmptyCollectionSeconds = 0.25f;
constexpr float CoinsAfter = 1.0f;        // the page settles before the coins fly
constexpr float CoinsFor = 1.5f;          // the coins' flight, before the pumpkins
constexpr float PumpkinShowFor = 1.0f;    // the big pumpkin, before it is paid
constexpr float PumpkinSettleFor = 2.0f;  // after the payment, before the page is free

// Scans the shell's queue afresh at each call and gives false for an empty one. The pumpkin check
// comes after the coin step's waits, so it sees the queue as it stands by then.
bool Queued(CurrencyType type) {
    for (const WinReward& reward : ::Manager::lstWinReward())
        if (reward.rewardInfo.rewardType == type) return true;
    return false;
}

}  // namespace

PopupMainMenu* PopupMainMenu::Show(Action onSetting, Action onVIP, Action onStarter, Action onNoAds, Action onBusPass,
                                   Action onCollectRewardComplete) {
    // The parameters are captured by reference, so this setup has to run before Show returns.
    return Open([&](PopupMainMenu& page) {
        page.onSetting = std::move(onSetting);
        page.onVIP = std::move(onVIP);
        page.onStarter = std::move(onStarter);
        page.onNoAds = std::move(onNoAds);
        page.onBusPass = std::move(onBusPass);
        page.onCollectRewardComplete = std::move(onCollectRewardComplete);
    });
}

void PopupMainMenu::Bind(Corvan::Framework::PopupBinder& binder) {
    binder.Bind("Header/Level/txtLevel", txtLevel);
    binder.Bind("Header/ButtonCoin/txtCoin", txtCoin);
    binder.Bind("Header/ButtonCoin", ButtonCoin);
    binder.Bind("Header/ButtonSetting", ButtonSetting);
    binder.Bind("Packs/ButtonStarter", ButtonStarter);
    binder.Bind("Packs/ButtonNoAds", ButtonNoAds);
    binder.Bind("Packs/ButtonVIP", ButtonVIP);
    binder.Bind("ButtonBusPass", ButtonBusPass);
    binder.Bind("ButtonPlay", ButtonPlay);
    binder.Bind("RewardStart", rewardStart);
    binder.Bind("ButtonBusPass/Icon", pumpkinIcon);
    binder.Bind("PumpkinCollect", pumpkinCollect);
    // The lines below dereference the bound pointers, so a failed binding has to leave here; the
    // pack nodes and the coin counter then stay unset.
    if (!binder.Ok()) return;
    objButtonStarterEnjoyPack = ButtonStarter->node();
    objButtonNoAdsPack = ButtonNoAds->node();
    objButtonVIPSlotPack = ButtonVIP->node();
    // The counter is added by code, not found in the template, so it needs its text and its coin
    // point handed to it here.
    coinCounter = ButtonCoin->node()->AddComponent<CoinValidate>();
    coinCounter->txtValue = txtCoin;
    binder.Bind("Header/ButtonCoin/Icon", coinCounter->coinPoint);
    // Bound once per page: the buttons live as long as it does.
    ButtonPlay->onClick.AddListener([] { Manager::Instance()->LoadScene(SceneKeys::GamePlay, SceneType::MainMenu, true); });
    // The handlers read the action members at the click, not now, so the actions set by a later
    // Show take effect without binding again.
    ButtonSetting->onClick.AddListener([this] { RunAction(onSetting); });
    ButtonVIP->onClick.AddListener([this] { RunAction(onVIP); });
    ButtonStarter->onClick.AddListener([this] { RunAction(onStarter); });
    ButtonNoAds->onClick.AddListener([this] { RunAction(onNoAds); });
    ButtonBusPass->onClick.AddListener([this] { RunAction(onBusPass); });
    ButtonCoin->onClick.AddListener([] { Engine::Log::Info("Main menu: the shop tab comes with the shop"); });
}

void PopupMainMenu::Init() {
    BasePopup::Init();
    DataManager& data = *DataManager::Instance();
    txtLevel->SetText(Engine::Localize("Game/txt_level", data.GameInfoPrefs().LevelReal()));
    // Brings the whole set in line with current ownership; later changes arrive one pack at a time
    // through OnPackageChanged.
    PackButtonsOfPage().RefreshAll();
    StartCoroutine(CollectWinRewards());
}

// The waits add up to about 5.5 s with both kinds queued (1 + 1.5 + 1 + 2), 3.25 s with pumpkins
// alone (0.25 + 1 + 2) and 0.25 s with neither. The completion action runs last in each case, even
// when nothing was paid.
Engine::Task PopupMainMenu::CollectWinRewards() {
    using Corvan::Framework::PopupBlockOperation;
    ::Manager& shell = *::Manager::Instance();
    if (!Queued(CurrencyType::Coin)) {
        co_await Engine::Seconds(EmptyCollectionSeconds);
    } else {
        // The block covers the settling wait, the claim and the flight. Each of the two steps
        // shows and dismisses its own, so a page with nothing queued shows none.
        PopupBlockOperation::Show(0);
        co_await Engine::Seconds(CoinsAfter);
        shell.ClaimWinRewards(CurrencyType::Coin, FlightPath::ScreenCentre(*rewardStart));
        co_await Engine::Seconds(CoinsFor);
        PopupBlockOperation::Dismiss();
    }
    if (Queued(CurrencyType::Pumpkin)) {
        PopupBlockOperation::Show(0);
        pumpkinCollect->SetActive(true);
        // An earlier collection leaves the scale at 1, so it goes back to zero for the tween to
        // grow from. The growth takes 0.45 s of the 1 s wait, which leaves about 0.55 s at full
        // size.
        pumpkinCollect->localScale = glm::vec3(0.0f);
        Engine::Tween::Scale(pumpkinCollect, 1.0f, 0.45f).SetEase(Engine::Ease::OutBack);
        co_await Engine::Seconds(PumpkinShowFor);
        pumpkinCollect->SetActive(false);
        // Paid in the frame the entries leave the stored queue.
        shell.ClaimWinRewards(CurrencyType::Pumpkin, FlightPath::ScreenCentre(*pumpkinIcon));
        // The effect is optional: without its pool, or without a node from it, the step goes on,
        // as the pumpkins are already claimed.
        if (Engine::Node* impact = Engine::World::Current().spawnPools.Exists(Corvan::Framework::PoolKeys::coin_impart)
                                       ? Engine::World::Current().spawnPools.Spawn(Corvan::Framework::PoolKeys::coin_impart, pumpkinIcon)
                                       : nullptr) {
            // A pooled node can carry the scale and offset of its last use, so both are set again
            // under the icon.
            impact->localScale = glm::vec3(1.0f);
            impact->localPosition = glm::vec3(0.0f);
        }
        // A small pulse of 0.5 + 0.2 = 0.7 s, over well before the 2 s settling wait ends.
        Engine::Tween::Sequence()
            .Append(Engine::Tween::Scale(pumpkinIcon, 0.99f, 0.5f).SetEase(Engine::Ease::InOutSine))
            .Append(Engine::Tween::Scale(pumpkinIcon, 1.0f, 0.2f));
        co_await Engine::Seconds(PumpkinSettleFor);
        PopupBlockOperation::Dismiss();
    }
    RunAction(onCollectRewardComplete);
}

void PopupMainMenu::AddListener() {
    Corvan::Framework::Server::Get<::OnPackageChanged>().AddListener({this, &PopupMainMenu::OnPackageChanged});
}

// Names the same object and method as AddListener, so the two must change together.
void PopupMainMenu::RemoveListener() {
    Corvan::Framework::Server::Get<::OnPackageChanged>().RemoveListener({this, &PopupMainMenu::OnPackageChanged});
}

void PopupMainMenu::OnPackageChanged(PackageType pack) { PackButtonsOfPage().Refresh(pack); }

// Put together from the node pointers at each call, so it is of use only after Bind has set them.
PackButtons PopupMainMenu::PackButtonsOfPage() const {
    return {objButtonStarterEnjoyPack, objButtonNoAdsPack, objButtonVIPSlotPack};
}
