// The offer sequencer: when the home screen opens or a level follows another, it decides which single
// pack or prompt popup opens (if any), opens it, and runs the continuation once it closes. Its state
// lasts for one run of the application; the decisions themselves are the pure functions of OfferChoice.h.
#pragma once

#include <functional>

#include "framework/singleton/SingletonDontDestroy.h"
#include "monetisation/OfferChoice.h"
#include "platform/coroutine/Task.h"

// How the sequencer reaches the screens above it: the input-blocking overlay and the offer popups.
class OfferScreens {
public:
    virtual ~OfferScreens() = default;
    virtual void BlockInput(float seconds) = 0;
    virtual void UnblockInput() = 0;
    // Opens the popup of `offer` as an automatic offer (the popup logs its own "iap_show") and calls
    // `onClosed` when it closes; false when it cannot open it (the sequencer then goes on at once).
    virtual bool OpenOffer(PackageType offer, std::function<void()> onClosed) = 0;
};

class UserPackageManager : public Corvan::Framework::SingletonDontDestroy<UserPackageManager> {
public:
    UserPackageSessionFlags session;  // the once-per-run flags and this run's loss count
    OfferSequence lstUserPackageData;
    OfferSequence lstCheck;
    OfferSequence lstPack;
    int max_popup_show_start_session = 1;
    int max_popup_show_back_to_home = 1;
    bool isStartSession = true;
    PackPos packPos = PackPos::Replay;
    double startTime = 0;  // game time the application started, for "load_time"

    // Shows zero or one offer popup, then calls `onComplete` (if given).
    void CheckShowPackOnStartGame(std::function<void()> onComplete);

    void SetShowPopupStarterEnjoyOneTimesCompleted() { session.showPopupStarterEnjoyOneTimesCompleted = true; }
    void SetShowPopupVIPSlotOneTimesCompleted() { session.showPopupVIPSlotOneTimesCompleted = true; }
    void SetShowPopupRatingOneTimesCompleted() { session.showPopupRatingOneTimesCompleted = true; }
    void SetCountTimesShowPopupStarterEnjoyFail();
    void ResetCountTimesShowPopupStarterEnjoyFail() { session.countTimesShowPopupStarterEnjoyFail = 0; }
    void SetPackPos(PackPos value) { packPos = value; }

    // The screens that open the offers; without them each offer is logged as "would open <key>" and the
    // sequence goes on. Not owned: the caller clears it before the screens go.
    void SetScreens(OfferScreens* value) { screens = value; }

protected:
    void Awake() override;

private:
    void CheckShowPack(std::function<void()> onComplete);
    void OnShowPack(UserPackageData entry, std::function<void()> next);
    Engine::Task ShowAfterOverlay(UserPackageData entry, std::function<void()> next);
    // The bookkeeping of an entry that opens: appeared, and the flag or counter of its kind.
    void MarkOpened(const UserPackageData& shown);

    OfferScreens* screens = nullptr;
};
