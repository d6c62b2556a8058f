#include "screens/shell/PopupMainMenu.h"

#include "platform/core/Log.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "framework/events/Server.h"
#include "playerdata/data/DataManager.h"
#include "playerdata/events/PlayerEvents.h"
#include "screens/hud/CoinValidate.h"
#include "screens/popup/PopupBinder.h"
#include "screens/shell/Manager.h"
#include "screens/shell/PackButtons.h"

namespace {

// With an empty reward queue the page's arrival work ends this long after it opens.
constexpr float EmptyCollectionSeconds = 0.25f;

}  // namespace

PopupMainMenu* PopupMainMenu::Show(Action onSetting, Action onVIP, Action onStarter, Action onNoAds, Action onBusPass,
                                   Action onCollectRewardComplete) {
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
    if (!binder.Ok()) return;
    objButtonStarterEnjoyPack = ButtonStarter->node();
    objButtonNoAdsPack = ButtonNoAds->node();
    objButtonVIPSlotPack = ButtonVIP->node();
    coinCounter = ButtonCoin->node()->AddComponent<CoinValidate>();
    coinCounter->txtValue = txtCoin;
    binder.Bind("Header/ButtonCoin/Icon", coinCounter->coinPoint);
    // Bound once per page: the buttons live as long as it does.
    ButtonPlay->onClick.AddListener([] { Manager::Instance()->LoadScene(SceneKeys::GamePlay, SceneType::MainMenu, true); });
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
    PackButtonsOfPage().RefreshAll();
    DelayCallback(EmptyCollectionSeconds, [this] { RunAction(onCollectRewardComplete); });
}

void PopupMainMenu::AddListener() {
    Corvan::Framework::Server::Get<::OnPackageChanged>().AddListener({this, &PopupMainMenu::OnPackageChanged});
}

void PopupMainMenu::RemoveListener() {
    Corvan::Framework::Server::Get<::OnPackageChanged>().RemoveListener({this, &PopupMainMenu::OnPackageChanged});
}

void PopupMainMenu::OnPackageChanged(PackageType pack) { PackButtonsOfPage().Refresh(pack); }

PackButtons PopupMainMenu::PackButtonsOfPage() const {
    return {objButtonStarterEnjoyPack, objButtonNoAdsPack, objButtonVIPSlotPack};
}
