// The main menu's home page: the player's level, the big play button, the coin counter, and the
// settings, season pass and pack buttons whose screens the layers above bring.
#pragma once

#include <functional>

#include "playerdata/economy/Enums.h"
#include "screens/popup/PopupClass.h"
#include "screens/shell/PackButtons.h"

namespace Engine {
class Button;
class Text;
}

class CoinValidate;

class PopupMainMenu : public Corvan::Framework::PopupClass<PopupMainMenu> {
public:
    using Action = std::function<void()>;

    static PopupMainMenu* Show(Action onSetting, Action onVIP, Action onStarter, Action onNoAds, Action onBusPass,
                               Action onCollectRewardComplete);

    Engine::Text* txtLevel = nullptr;
    Engine::Text* txtCoin = nullptr;
    CoinValidate* coinCounter = nullptr;  // shows the balance in txtCoin
    Engine::Node* objButtonStarterEnjoyPack = nullptr;
    Engine::Node* objButtonNoAdsPack = nullptr;
    Engine::Node* objButtonVIPSlotPack = nullptr;
    Engine::Button* ButtonPlay = nullptr;
    Engine::Button* ButtonBusPass = nullptr;
    Engine::Button* ButtonSetting = nullptr;
    Engine::Button* ButtonVIP = nullptr;
    Engine::Button* ButtonStarter = nullptr;
    Engine::Button* ButtonNoAds = nullptr;
    Engine::Button* ButtonCoin = nullptr;
    Engine::Node* rewardStart = nullptr;     // where the queued coins fly from
    Engine::Node* pumpkinIcon = nullptr;     // the season pass button's pumpkin
    Engine::Node* pumpkinCollect = nullptr;  // the big pumpkin shown as the queued pumpkins are paid
    Action onSetting, onVIP, onStarter, onNoAds, onBusPass, onCollectRewardComplete;

    void Init() override;
    void Bind(Corvan::Framework::PopupBinder& binder) override;

    // Each pack's button shows while the pack is not owned.
    PackButtons PackButtonsOfPage() const;

protected:
    // A pack bought while the page exists hides its button at once.
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnPackageChanged(PackageType pack);
    // The win rewards queued since the page last showed: the coins fly in, then the pumpkins go to the
    // season pass; then the page's arrival work ends.
    Engine::Task CollectWinRewards();
};
