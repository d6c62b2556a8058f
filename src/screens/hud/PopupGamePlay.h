// The in-game HUD over the board: level label, hard badge, the booster, shop, settings and replay
// buttons, the pack-offer buttons and the bottom group's banner slot. Its actions come from the board
// at show time; every static call does nothing while no HUD is shown.
#pragma once

#include <array>
#include <functional>

#include "playerdata/economy/Enums.h"
#include "screens/popup/PopupClass.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

class CoinValidate;
class StageUI;

class PopupGamePlay : public Corvan::Framework::PopupClass<PopupGamePlay> {
public:
    using Action = std::function<void()>;
    static constexpr float FadeSeconds = 0.25f;      // AlphaFadeOut / AlphaFadeIn
    static constexpr float HardIconSeconds = 0.25f;  // the hard badge's fade and scale in

    // The nine actions, in this order: Sort, Shuffle, VIP parking, shop, settings, replay, VIP-slot
    // pack, Starter/Enjoy pack, No-Ads pack.
    static void Show(Action onSort, Action onShuffle, Action onVipSlot, Action onShop, Action onSetting, Action onReplay,
                     Action onVIP, Action onStarter, Action onNoAds);
    // The label becomes the localised "Game/txt_level" of `level`.
    static void SetLevel(int level);
    // The easy marker always; the hard one when `stage` is not 0.
    static void SetStage(int stage);
    // The controls fade out and ignore input, or fade back in and take it again.
    static void AlphaFadeOut();
    static void AlphaFadeIn();
    // At once: hidden without input for the tutorial, or shown with input.
    static void HideForTutorial();
    static void ActiveForNoTutorial();
    // The hard-level notice finished: the badge fades and scales in.
    static void ShowHardIcon();

    void Init() override;
    void Bind(Corvan::Framework::PopupBinder& binder) override;

    // The buttons. A missing action is skipped.
    void ButtonSort();
    void ButtonShuffle();
    void ButtonVipSlot();
    void ButtonShop();
    void ButtonCoinClick();
    void ButtonSetting();
    void ButtonReplay();
    void ButtonVIP();
    void ButtonStarter();
    void ButtonNoAds();
    void ButtonClose();

    // Keeps the pack buttons (and, for No-Ads, the banner slot) in step with the player's packs.
    void PackageReaction(PackageType type);
    // Moves the bottom group to its banner or no-banner place.
    void UpdateBanner();
    // Whether a banner shows: allowed remotely, accepted, no No-Ads pack, and a banner service exists.
    static bool UseBanner();

    Action onSort, onShuffle, onVipSlot, onShop, onSetting, onReplay, onVIP, onStarter, onNoAds;

    Engine::Text* levelText = nullptr;
    ::StageUI* stageUI = nullptr;
    Engine::Node* objButtonStarterEnjoyPack = nullptr;
    Engine::Node* objButtonNoAdsPack = nullptr;
    Engine::Node* objButtonVIPSlotPack = nullptr;
    Engine::CanvasGroup* fadeCanvas = nullptr;
    Engine::Node* hardIcon = nullptr;
    Engine::RectTransform* rectBtnGroup = nullptr;
    Engine::RectTransform* rectBottons_UseBanner = nullptr;
    Engine::RectTransform* rectBottons_NotUseBanner = nullptr;
    Engine::Text* coinText = nullptr;
    CoinValidate* coinCounter = nullptr;   // shows the balance in coinText
    std::array<Engine::Text*, 3> boosterCounts{};  // Sort, Shuffle, VIP parking stocks ("+" for none)

protected:
    void AddListener() override;
    void RemoveListener() override;
    void OnDisable() override;

private:
    void SubscribePackages();
    void UnsubscribePackages();
    void OnAcceptShowBanner() { UpdateBanner(); }
    void OnBoosters(BoosterType, int) { ShowStocks(); }
    // The booster stocks as stored (the coin counter follows the balance itself).
    void ShowStocks();
    void Fade(float to, bool input);
    void SetControls(float alpha, bool input);

    bool packagesSubscribed = false;
};
