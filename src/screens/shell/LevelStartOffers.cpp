#include "screens/shell/LevelStartOffers.h"

#include "board/gameplay/Gameplay.h"
#include "framework/events/Server.h"
#include "monetisation/UserPackageManager.h"
#include "platform/core/Log.h"
#include "playerdata/data/DataManager.h"
#include "playerdata/events/PlayerEvents.h"
#include "screens/lose/PopupHardLevel.h"
#include "screens/shell/Manager.h"

namespace LevelStartOffers {

namespace {

// Levels that never open the No-Ads introduction: the sequencer's own check runs there.
constexpr int LastLevelWithoutBannerOffer = 2;

// Only a level from the list: an authored layout in the scene is never warned about.
void ShowHardLevelNotice() {
    const Gameplay* board = Gameplay::Instance();
    if (board && board->isHardLevel && board->levelWapper) PopupHardLevel::Show();
}

void OnNoAdsOfferClosed() {
    ShowHardLevelNotice();
    Corvan::Framework::Server::Get<OnAcceptShowBannerChanged>().Dispatch();
    Manager& shell = *Manager::Instance();
    shell.ShowInterstitialAd(InterPoint::banner_point, "", {});
    shell.ShowBanner();
}

}  // namespace

void OnOpeningOffers(Gameplay& board) {
    Manager& shell = *Manager::Instance();
    UserPackageManager& offers = *UserPackageManager::Instance();
    DataManager& data = *DataManager::Instance();
    if (shell.fromScene != SceneType::GamePlay) {
        ShowHardLevelNotice();
    } else if (board.playingLevel <= LastLevelWithoutBannerOffer || data.GameInfoPrefs().acceptShowBanner ||
               data.GamePackagePrefs().noAdsPackUnlocked) {
        offers.CheckShowPackOnStartGame(&ShowHardLevelNotice);
        if (data.GamePackagePrefs().noAdsPackUnlocked)
            shell.HideBanner();
        else if (data.GameInfoPrefs().acceptShowBanner)
            shell.ShowBanner();
    } else {
        data.GameInfoPrefs().SetAcceptShowBanner();
        board.OnNoAdsPack(&OnNoAdsOfferClosed, true);
    }
    // After the check: the offers at a level start use the previous level's outcome.
    offers.SetPackPos(PackPos::None);
}

void Install() { Gameplay::OnOpeningOffers.AddListener(&OnOpeningOffers); }

}  // namespace LevelStartOffers
