#include "screens/shell/SceneControllers.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "playerdata/data/DataManager.h"
#include "screens/popup/PopupLoading.h"
#include "screens/shell/Manager.h"
#include "screens/shell/PopupFirstLoading.h"
#include "screens/shell/PopupGameLoading.h"
#include "screens/shell/PopupMainMenu.h"
#include "monetisation/UserPackageManager.h"

namespace {

void AllowActivation(const std::shared_ptr<Engine::AsyncOperation>& load) { load->allowSceneActivation = true; }

// Without its loading screen (its template is missing, which was logged) the scene still opens.
void LoadWithoutScreen(const std::string& sceneKey) { Engine::World::Current().scenes.LoadScene(sceneKey); }

// The home page's buttons whose screens come with later work.
PopupMainMenu::Action NotYet(const char* what) {
    return [what] { Engine::Log::Info("Main menu: {} comes later", what); };
}

// Until the offers exist, a pack button goes straight to the check its purchase needs.
PopupMainMenu::Action PackStandIn(const char* pack) {
    return [pack] {
        Manager::Instance()->InternetConnected([pack] {
            Corvan::Framework::PopupLoading::Dismiss();
            Engine::Log::Info("Main menu: buying {} comes with the shop", pack);
        });
    };
}

}  // namespace

void UIFirstScene::Start() {
    Manager::Instance()->SetFromScene(SceneType::FirstScene);
    const bool toBoard = DataManager::Instance()->GameInfoPrefs().LevelReal() < LevelUnlockBusPassEvent;
    const std::string next = toBoard ? SceneKeys::GamePlay : SceneKeys::MainMenu;
    if (!PopupFirstLoading::Show(next, &AllowActivation, {})) LoadWithoutScreen(next);
}

void GameLoading::Start() {
    const std::string& next = Manager::Instance()->currentSceneName;
    if (!PopupGameLoading::Show(next, {})) LoadWithoutScreen(next);
}

void MainMenu::Start() {
    Manager::Instance()->HideBanner();
    // Once the reward collection is over, the offer sequencer opens zero or one offer.
    PopupMainMenu::Show(NotYet("the settings"), PackStandIn("the VIP slot pack"), PackStandIn("the starter pack"),
                        PackStandIn("the No Ads pack"), [this] { OnBusPass(); },
                        [] { UserPackageManager::Instance()->CheckShowPackOnStartGame({}); });
}

void MainMenu::OnBusPass() {
    if (DataManager::Instance()->GameInfoPrefs().LevelReal() >= LevelUnlockBusPassEvent) {
        Engine::Log::Info("Main menu: the season pass comes later");
        return;
    }
    Engine::Log::Info("Main menu: {}", Engine::Localize("Notification/txt_unlock_level", LevelUnlockBusPassEvent));
}
