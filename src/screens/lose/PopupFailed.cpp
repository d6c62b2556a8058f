/*
 * Shows the level-failed dialog and passes on the player's wish to try again. Show stores the
 * level and the callback through Open's setup step, and Init builds the text from that level, so
 * the setup has to come before Init. Only the try-again button runs the callback.
 */
#include "screens/lose/PopupFailed.h"

#include <utility>

#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "playerdata/data/DataManager.h"
#include "screens/popup/PopupBinder.h"
#include "screens/shell/Manager.h"

PopupFailed* PopupFailed::Show(int levelIndex, std::function<void()> onTryAgain) {
    return Open([&](PopupFailed& popup) {
        popup.levelIndex = levelIndex;
        popup.onTryAgain = std::move(onTryAgain);
    });
}

void PopupFailed::Bind(Corvan::Framework::PopupBinder& binder) {
    binder.Bind("Panel/txtDes", txtDes);
    binder.Bind("Panel/ButtonTryAgain", ButtonTryAgain);
    binder.Bind("Panel/ButtonClose", ButtonClose);
    if (!binder.Ok()) return;
    ButtonTryAgain->onClick.AddListener([this] { OnTryAgain(); });
    // Closing just dismisses: the stored callback is not run, so the caller gets no report of it.
    ButtonClose->onClick.AddListener(&Dismiss);
}

void PopupFailed::Init() {
    BasePopup::Init();
    txtDes->text = Engine::Localize("Failed/txt_des_1", levelIndex + 1);
    DataManager& data = *DataManager::Instance();
    // The interstitial is requested only when the player's data allows one at the fail position,
    // and nothing in Init waits for it.
    if (data.UserInfoPrefs().IsShowInterstitial_Position(data.GameData(), IntersititialPos::Fail, false))
        Manager::Instance()->ShowInterstitialAd(InterPoint::fail, {}, {});
}

void PopupFailed::OnTryAgain() {
    Dismiss();
    // Taken first: the replay replaces the scene, and a second tap must not replay twice.
    std::function<void()> tryAgain = std::move(onTryAgain);
    onTryAgain = nullptr;
    if (tryAgain) tryAgain();
}
