/*
 * Asks for confirmation before a level is replayed: yes runs the stored callback, no only
 * dismisses. OnYes takes the callback first and treats an empty one as already confirmed, so a
 * second tap repeats neither the ad request nor the replay.
 */
#include "screens/lose/PopupReplay.h"

#include <utility>

#include "monetisation/UserPackageManager.h"
#include "platform/ui/Button.h"
#include "playerdata/data/DataManager.h"
#include "screens/popup/PopupBinder.h"
#include "screens/shell/Manager.h"

PopupReplay* PopupReplay::Show(std::function<void()> onReplay) {
    return Open([&](PopupReplay& popup) { popup.onReplay = std::move(onReplay); });
}

void PopupReplay::Bind(Corvan::Framework::PopupBinder& binder) {
    binder.Bind("Panel/ButtonYes", ButtonYes);
    binder.Bind("Panel/ButtonNo", ButtonNo);
    if (!binder.Ok()) return;
    ButtonYes->onClick.AddListener([this] { OnYes(); });
    ButtonNo->onClick.AddListener(&Dismiss);
}

void PopupReplay::OnYes() {
    std::function<void()> replay = std::move(onReplay);
    onReplay = nullptr;
    if (!replay) return;  // confirmed already: the replay is under way
    DataManager& data = *DataManager::Instance();
    if (data.UserInfoPrefs().IsShowInterstitial_Position(data.GameData(), IntersititialPos::Replay, false))
        Manager::Instance()->ShowInterstitialAd(InterPoint::fail, {}, {});
    UserPackageManager::Instance()->SetPackPos(PackPos::Replay);
    // The replay comes last, once the offer position is set and the popup dismissed, since the
    // callback may lead to a new scene.
    Dismiss();
    replay();
}
