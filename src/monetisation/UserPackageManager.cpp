/*
 * Runs the offer checks and shows the chosen offers one after another. CheckShowPackOnStartGame
 * fills lstPack, CheckShowPack takes its front entry, and ShowAfterOverlay opens it with a
 * continuation that leads back to CheckShowPack; once the list is empty, onComplete runs.
 * lstUserPackageData lasts across checks and remembers what has appeared, so Awake has to fill it
 * before the first check.
 */
#include "monetisation/UserPackageManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "playerdata/data/DataManager.h"
#include "playerdata/records/Saturating.h"
#include "tables/analytics/FirebaseManager.h"

void UserPackageManager::Awake() {
    SingletonDontDestroy<UserPackageManager>::Awake();
    if (!IsInstance()) return;
    // Built at creation rather than at the first frame, so a check made in the same frame sees it.
    lstUserPackageData = InitialOfferSequence();
}

void UserPackageManager::SetCountTimesShowPopupStarterEnjoyFail() {
    session.countTimesShowPopupStarterEnjoyFail = SaturatingAdd(session.countTimesShowPopupStarterEnjoyFail, 1);
}

void UserPackageManager::CheckShowPackOnStartGame(std::function<void()> onComplete) {
    // Copied before the flag is cleared, because ChooseOffers below still needs to know that this
    // is the first check.
    const bool first = isStartSession;
    if (first) {
        isStartSession = false;
        const double seconds = Engine::World::Current().time.time - startTime;
        // Whole seconds, rounded down and never negative: a start at 1.5 and a check at 6.2 log 4.
        FirebaseManager::Instance()->LogEvent_load_time(static_cast<long long>(std::max(0.0, std::floor(seconds))));
    }
    GameData& data = DataManager::Instance()->GameData();
    lstCheck = ChooseOffers(lstUserPackageData, OfferCheck{data, session, packPos, first, max_popup_show_start_session,
                                                           max_popup_show_back_to_home});
    // The choice has been made with the old count.
    data.UserInfoPrefs.ResetCountUnlockSlot();
    // CheckShowPack empties lstPack as it goes, while lstCheck keeps the full choice.
    lstPack = lstCheck;
    CheckShowPack(std::move(onComplete));
}

void UserPackageManager::CheckShowPack(std::function<void()> onComplete) {
    if (lstPack.empty()) {
        if (onComplete) onComplete();
        return;
    }
    const UserPackageData entry = lstPack.front();
    lstPack.erase(lstPack.begin());
    // The continuation is mutable so it can move onComplete onwards. It is good for one call: a
    // second would take another entry and no longer hold the callback.
    OnShowPack(entry, [this, onComplete = std::move(onComplete)]() mutable { CheckShowPack(std::move(onComplete)); });
}

void UserPackageManager::OnShowPack(UserPackageData entry, std::function<void()> next) {
    if (entry.packageType == PackageType::None) {
        next();
        return;
    }
    StartCoroutine(ShowAfterOverlay(entry, std::move(next)));
}

// The entry and the continuation are taken by value, since the coroutine is still using them after
// its caller has returned.
Engine::Task UserPackageManager::ShowAfterOverlay(UserPackageData entry, std::function<void()> next) {
    if (screens) screens->BlockInput(2.0f);
    co_await Engine::Seconds(0.25f);
    if (screens) screens->UnblockInput();
    // Marked before the offer is resolved, so an entry that opens nothing still counts as appeared
    // and later back-to-home checks pass it over.
    MarkOpened(entry);
    const std::optional<PackageType> offer = OfferToOpen(entry.packageType, DataManager::Instance()->GamePackagePrefs());
    if (!offer) {
        next();
        co_return;
    }
    // The continuation is passed without a move because the lines below still call it when
    // OpenOffer returns false.
    if (screens && screens->OpenOffer(*offer, next)) co_return;
    Engine::Log::Info("Offer sequencer: would open {}", OfferPopupKey(*offer));
    next();
}

void UserPackageManager::MarkOpened(const UserPackageData& shown) {
    // The shown entry is a copy, so its original is looked up here. NoAds, VIPSlot and StarterPack
    // each start out twice in the sequence, and isStartSession tells the two apart.
    const auto entry = std::find_if(lstUserPackageData.begin(), lstUserPackageData.end(), [&](const UserPackageData& e) {
        return e.packageType == shown.packageType && e.isStartSession == shown.isStartSession && !e.hasAppeared;
    });
    if (entry != lstUserPackageData.end()) entry->UpdateHasAppeared();
    UserInfoPrefs& user = DataManager::Instance()->UserInfoPrefs();
    switch (shown.packageType) {
        case PackageType::NoAds: user.ResetCountInterstitial(); break;
        case PackageType::StarterPack:
        case PackageType::EnjoyPack: SetShowPopupStarterEnjoyOneTimesCompleted(); break;
        case PackageType::VIPSlot: SetShowPopupVIPSlotOneTimesCompleted(); break;
        case PackageType::LuckyGift: user.SetClaimLuckyGift(); break;
        case PackageType::Rating: SetShowPopupRatingOneTimesCompleted(); break;
        case PackageType::None: break;
    }
}
