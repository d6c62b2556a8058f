/*
 * Binds the HUD's nodes to members, passes button taps to the actions given to Show, and keeps the
 * booster stocks, pack buttons and bottom group in step with the player's data. Init brings these
 * up to date when the popup is shown, and afterwards events call the same refresh methods. The
 * static calls look up the current instance first. Opacity and input of the controls go through
 * the single CanvasGroup on the root.
 */
#include "screens/hud/PopupGamePlay.h"

#include <utility>

#include "board/scene/BoardContext.h"
#include "framework/events/Server.h"
#include "platform/core/Log.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "playerdata/data/DataManager.h"
#include "playerdata/events/PlayerEvents.h"
#include "screens/hud/BannerSlot.h"
#include "screens/hud/CoinValidate.h"
#include "screens/hud/StageUI.h"
#include "screens/hud/UIReplay.h"
#include "screens/popup/PopupBinder.h"
#include "screens/shell/PackButtons.h"
#include "tables/analytics/FirebaseManager.h"

namespace {

using Corvan::Framework::Server;

}  // namespace

void PopupGamePlay::Show(Action onSort, Action onShuffle, Action onVipSlot, Action onShop, Action onSetting,
                         Action onReplay, Action onVIP, Action onStarter, Action onNoAds) {
    // The lambda moves out of Show's own parameters by reference, so it has to run before Show
    // returns.
    PopupGamePlay* shown = Open([&](PopupGamePlay& popup) {
        popup.onSort = std::move(onSort);
        popup.onShuffle = std::move(onShuffle);
        popup.onVipSlot = std::move(onVipSlot);
        popup.onShop = std::move(onShop);
        popup.onSetting = std::move(onSetting);
        popup.onReplay = std::move(onReplay);
        popup.onVIP = std::move(onVIP);
        popup.onStarter = std::move(onStarter);
        popup.onNoAds = std::move(onNoAds);
    });
    // The badge starts hidden at each show and appears through ShowHardIcon, so one left from an
    // earlier level does not carry over.
    if (shown) shown->hardIcon->SetActive(false);
}

void PopupGamePlay::Bind(Corvan::Framework::PopupBinder& binder) {
    binder.Bind("Safe/Top/LevelPill/TextLevel", levelText);
    binder.Bind("Safe/Top/LevelPill/HardIcon", hardIcon);
    if (Engine::Node* stage = binder.Find("Safe/Top/LevelPill/StageUI")) {
        stageUI = stage->AddComponent<StageUI>();
        binder.Bind("Safe/Top/LevelPill/StageUI/EasyPoint", stageUI->easyPoint);
        binder.Bind("Safe/Top/LevelPill/StageUI/HardPoint", stageUI->harPoint);
        binder.Bind("Safe/Top/LevelPill/StageUI/EasyPoint/On", stageUI->easyOn);
        binder.Bind("Safe/Top/LevelPill/StageUI/HardPoint/On", stageUI->hardOn);
    }
    binder.Bind("Safe/Top/ButtonCoin/TextCoin", coinText);
    if (Engine::Node* coin = binder.Find("Safe/Top/ButtonCoin")) {
        // The counter is added by code, so its text and aim point are handed over here.
        // CoinValidate draws nothing while txtValue is null, which allows the text to be assigned
        // after the component is added.
        coinCounter = coin->AddComponent<CoinValidate>();
        coinCounter->txtValue = coinText;
        binder.Bind("Safe/Top/ButtonCoin/Icon", coinCounter->coinPoint);
    }
    // The slots are 0 for Sort, 1 for Shuffle and 2 for VIP parking. ShowStocks fills them by
    // index, so its list must keep the same order.
    binder.Bind("Safe/BtnGroup/ButtonSort/Badge/TextCount", boosterCounts[0]);
    binder.Bind("Safe/BtnGroup/ButtonShuffle/Badge/TextCount", boosterCounts[1]);
    binder.Bind("Safe/BtnGroup/ButtonVipSlot/Badge/TextCount", boosterCounts[2]);
    binder.Bind("Safe/Side/ButtonStarter", objButtonStarterEnjoyPack);
    binder.Bind("Safe/Side/ButtonNoAds", objButtonNoAdsPack);
    binder.Bind("Safe/Side/ButtonVIP", objButtonVIPSlotPack);
    binder.Bind("Safe/BtnGroup", rectBtnGroup);
    binder.Bind("Safe/BottomUseBanner", rectBottons_UseBanner);
    binder.Bind("Safe/BottomNotUseBanner", rectBottons_NotUseBanner);
    fadeCanvas = binder.Root().GetComponent<Engine::CanvasGroup>();
    // SetControls and Fade use this group without a check, so a root that lacks one is reported as
    // a failed binding.
    if (!fadeCanvas) binder.Fail("", "no CanvasGroup component");
    // The replay shield covers the whole screen above the HUD, whatever the HUD's own opacity.
    binder.Bind("Shield", binder.Root().AddComponent<UIReplay>()->shieldCanvas);
    // Buttons are wired once, when the popup is built: a re-show adds nothing.
    const std::pair<const char*, void (PopupGamePlay::*)()> buttons[] = {
        {"Safe/BtnGroup/ButtonSort", &PopupGamePlay::ButtonSort},
        {"Safe/BtnGroup/ButtonShuffle", &PopupGamePlay::ButtonShuffle},
        {"Safe/BtnGroup/ButtonVipSlot", &PopupGamePlay::ButtonVipSlot},
        {"Safe/Top/ButtonShop", &PopupGamePlay::ButtonShop},
        {"Safe/Top/ButtonCoin", &PopupGamePlay::ButtonCoinClick},
        {"Safe/Top/ButtonSetting", &PopupGamePlay::ButtonSetting},
        {"Safe/Top/ButtonReplay", &PopupGamePlay::ButtonReplay},
        {"Safe/Side/ButtonVIP", &PopupGamePlay::ButtonVIP},
        {"Safe/Side/ButtonStarter", &PopupGamePlay::ButtonStarter},
        {"Safe/Side/ButtonNoAds", &PopupGamePlay::ButtonNoAds},
    };
    for (const auto& [path, press] : buttons) {
        Engine::Button* button = nullptr;
        binder.Bind(path, button);
        // The listener outlives the loop, so it keeps its own copy of the member pointer.
        if (button) button->onClick.AddListener([this, press = press] { (this->*press)(); });
    }
}

// Rewrites all three badges from the stored stocks, whichever booster changed. Stocks of 3, 0 and
// 1 read as 3, + and 1.
void PopupGamePlay::ShowStocks() {
    const GameCurrencyPrefs& stock = DataManager::Instance()->GameCurrencyPrefs();
    const int counts[] = {stock.sort, stock.shuffle, stock.vip};
    for (size_t i = 0; i < boosterCounts.size(); ++i)
        boosterCounts[i]->SetText(counts[i] > 0 ? std::to_string(counts[i]) : std::string("+"));
}

void PopupGamePlay::Init() {
    BasePopup::Init();
    UpdateBanner();
    ShowStocks();
    SubscribePackages();
    // The package event reports later changes only, so the present state of each pack is applied
    // once by hand.
    PackageReaction(PackageType::NoAds);
    PackageReaction(PackageType::StarterPack);
    PackageReaction(PackageType::VIPSlot);
}

// One handler for as long as the HUD is shown, however often Show runs.
void PopupGamePlay::SubscribePackages() {
    // A second Init while the HUD is still shown would otherwise add the handler twice and run
    // PackageReaction twice per change.
    if (packagesSubscribed) return;
    Server::Get<OnPackageChanged>().AddListener({this, &PopupGamePlay::PackageReaction});
    packagesSubscribed = true;
}

void PopupGamePlay::UnsubscribePackages() {
    // Both OnDisable and RemoveListener come here; the flag turns the second call into a no-op.
    if (!packagesSubscribed) return;
    Server::Get<OnPackageChanged>().RemoveListener({this, &PopupGamePlay::PackageReaction});
    packagesSubscribed = false;
}

void PopupGamePlay::OnDisable() {
    BasePopup::OnDisable();
    UnsubscribePackages();
}

// These two events are paired with RemoveListener, while the package event is added in Init and
// guarded by its own flag.
void PopupGamePlay::AddListener() {
    Server::Get<OnAcceptShowBannerChanged>().AddListener({this, &PopupGamePlay::OnAcceptShowBanner});
    Server::Get<OnBoosterChanged>().AddListener({this, &PopupGamePlay::OnBoosters});
}

void PopupGamePlay::RemoveListener() {
    Server::Get<OnAcceptShowBannerChanged>().RemoveListener({this, &PopupGamePlay::OnAcceptShowBanner});
    Server::Get<OnBoosterChanged>().RemoveListener({this, &PopupGamePlay::OnBoosters});
    UnsubscribePackages();
}

void PopupGamePlay::PackageReaction(PackageType type) {
    // The nodes go in as Starter/Enjoy, No-Ads, VIP slot, which is not the order of Show's
    // actions.
    PackButtons{objButtonStarterEnjoyPack, objButtonNoAdsPack, objButtonVIPSlotPack}.Refresh(type);
    if (type == PackageType::NoAds) UpdateBanner();
}

// Nothing is cached, so a change in a condition shows only after UpdateBanner runs again. The
// accept event and the No-Ads package event both lead there.
bool PopupGamePlay::UseBanner() {
    DataManager* data = DataManager::Instance();
    return data->RemotePrefs().enable_banner && data->GameInfoPrefs().acceptShowBanner &&
           !data->GamePackagePrefs().noAdsPackUnlocked && BannerSlot::Available();
}

// One reading of UseBanner decides the group's place, the banner itself and the board's flag, so
// the three agree.
void PopupGamePlay::UpdateBanner() {
    const bool banner = UseBanner();
    const Engine::RectTransform* place = banner ? rectBottons_UseBanner : rectBottons_NotUseBanner;
    // The two bottom rects serve as place markers: only their position is copied, and the group
    // keeps its own size and anchors.
    rectBtnGroup->anchoredPosition = place->anchoredPosition;
    BannerSlot::SetShown(banner);
    BoardContext::Current().hasBanner = banner;  // the camera fit reads it before its next fit
}

void PopupGamePlay::SetLevel(int level) {
    if (PopupGamePlay* hud = Instance()) hud->levelText->SetText(Engine::Localize("Game/txt_level", level));
}

void PopupGamePlay::SetStage(int stage) {
    if (PopupGamePlay* hud = Instance()) hud->stageUI->SetStage(stage);
}

void PopupGamePlay::SetControls(float alpha, bool input) {
    // A fade still running would overwrite the alpha set below on its next step.
    Engine::Tween::Kill(fadeCanvas->node());
    fadeCanvas->alpha = alpha;
    fadeCanvas->interactable = input;
    fadeCanvas->blocksRaycasts = input;
}

// Input switches at the start of the fade, not at its end: fading out, the buttons ignore taps
// from the first moment, and fading in, they take them before the HUD is fully opaque.
void PopupGamePlay::Fade(float to, bool input) {
    Engine::Tween::Kill(fadeCanvas->node());
    fadeCanvas->interactable = input;
    fadeCanvas->blocksRaycasts = input;
    Engine::UiTween::Fade(fadeCanvas, to, FadeSeconds);
}

void PopupGamePlay::AlphaFadeOut() {
    if (PopupGamePlay* hud = Instance()) hud->Fade(0.0f, false);
}

void PopupGamePlay::AlphaFadeIn() {
    if (PopupGamePlay* hud = Instance()) hud->Fade(1.0f, true);
}

void PopupGamePlay::HideForTutorial() {
    if (PopupGamePlay* hud = Instance()) hud->SetControls(0.0f, false);
}

void PopupGamePlay::ActiveForNoTutorial() {
    if (PopupGamePlay* hud = Instance()) hud->SetControls(1.0f, true);
}

void PopupGamePlay::ShowHardIcon() {
    PopupGamePlay* hud = Instance();
    if (!hud) return;
    Engine::Node* badge = hud->hardIcon;
    badge->SetActive(true);
    // Stopping an earlier pop-in and starting again from zero scale lets the call be repeated at
    // any moment.
    Engine::Tween::Kill(badge);
    badge->localScale = glm::vec3(0.0f);
    Engine::Tween::Scale(badge, glm::vec3(1.0f), HardIconSeconds).SetUpdate(true);
    // The fade is optional: a badge without a CanvasGroup just scales in.
    if (auto* group = badge->GetComponent<Engine::CanvasGroup>()) {
        group->alpha = 0.0f;
        Engine::UiTween::Fade(group, 1.0f, HardIconSeconds);
    }
}

void PopupGamePlay::ButtonSort() { RunAction(onSort); }
void PopupGamePlay::ButtonShuffle() { RunAction(onShuffle); }
void PopupGamePlay::ButtonVipSlot() { RunAction(onVipSlot); }
void PopupGamePlay::ButtonSetting() { RunAction(onSetting); }
void PopupGamePlay::ButtonReplay() { RunAction(onReplay); }
void PopupGamePlay::ButtonVIP() { RunAction(onVIP); }
void PopupGamePlay::ButtonStarter() { RunAction(onStarter); }
void PopupGamePlay::ButtonNoAds() { RunAction(onNoAds); }
void PopupGamePlay::ButtonClose() { Dismiss(); }

void PopupGamePlay::ButtonShop() {
    RunAction(onShop);
    // Logged after the action, and also when no shop action was set.
    FirebaseManager::Instance()->LogEvent("shop_button_click");
}

// Opens the shop through the same action as ButtonShop but logs another event name, so the two
// ways in can be told apart.
void PopupGamePlay::ButtonCoinClick() {
    RunAction(onShop);
    FirebaseManager::Instance()->LogEvent("shop_coin_click");
}
