/*
 * Answers the board's requests for loss and replay dialogs by forwarding each one to a popup.
 * Install puts an instance into the world's BoardContext, which is where the board finds it.
 * Callbacks are moved on to the popups, so this class keeps no state of its own and takes no part
 * in the answer.
 */
#include "screens/lose/LoseHooks.h"

#include <memory>
#include <utility>

#include "board/scene/BoardContext.h"
#include "monetisation/UserPackageManager.h"
#include "platform/core/Log.h"
#include "screens/lose/PopupFailed.h"
#include "screens/lose/PopupOutOfSpace.h"
#include "screens/lose/PopupReplay.h"
#include "screens/lose/PopupRevival.h"
#include "screens/lose/PopupRevival_2.h"
#include "screens/popup/PopupBlockOperation.h"

void LoseHooks::Install(Engine::World& world) { BoardContext::Of(world).loseScreens = std::make_shared<LoseHooks>(); }

// Opens the popup that UnblockInput dismisses, so a caller that blocks has to unblock later.
void LoseHooks::BlockInput() { Corvan::Framework::PopupBlockOperation::Show(0); }

void LoseHooks::UnblockInput() { Corvan::Framework::PopupBlockOperation::Dismiss(); }

void LoseHooks::ShowOutOfSpace(std::function<void()> onComplete) { PopupOutOfSpace::Show(std::move(onComplete)); }

// No dialog opens here, so the callback runs at once; without that call a sequence waiting for it
// would stop.
void LoseHooks::ShowLuckyGift(std::function<void()> onClosed) {
    Engine::Log::Info("Lucky gift offer: the offer screen comes with the shop");
    if (onClosed) onClosed();
}

void LoseHooks::ShowRevival(int countTimesUsed, const DB_PopupConfig_Model& row, OnRevival onRevival) {
    PopupRevival::Show(countTimesUsed, row, std::move(onRevival));
}

void LoseHooks::ShowRevival_2(int percent, int countTimesUsed, const DB_PopupConfig_Model& row, OnRevival onRevival) {
    PopupRevival_2::Show(percent, countTimesUsed, row, std::move(onRevival));
}

void LoseHooks::ShowFailed(int levelIndex, std::function<void()> onTryAgain) {
    UserPackageManager* offers = UserPackageManager::Instance();
    // The offer position and the fail count are updated before the popup opens, and they stay
    // updated even if it cannot open.
    offers->SetPackPos(PackPos::Fail);
    offers->SetCountTimesShowPopupStarterEnjoyFail();
    PopupFailed::Show(levelIndex, std::move(onTryAgain));
}

void LoseHooks::ShowReplay(std::function<void()> onReplay) { PopupReplay::Show(std::move(onReplay)); }
