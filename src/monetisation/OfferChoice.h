// The offer sequencer's decisions as pure functions of the player's records, the sequencer's once-per-run
// flags and the outcome of the last level, so that each can be checked case by case without a screen.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "monetisation/UserPackageData.h"
#include "playerdata/economy/UserPackageSessionFlags.h"

struct GameData;
class GamePackagePrefs;

using OfferSequence = std::vector<UserPackageData>;

// The sequence a run starts with: Starter, VIP slot and No Ads for the session start, then Rating,
// No Ads, VIP slot and Starter for the returns to home.
OfferSequence InitialOfferSequence();

// What one check sees: the records, the run's flags, the last level's outcome and whether it is the
// first check of the run.
struct OfferCheck {
    const GameData& data;
    const UserPackageSessionFlags& session;
    PackPos packPos = PackPos::Replay;
    bool first = false;
    int maxStartSession = 1;
    int maxBackToHome = 1;
};

// The entries to show, in order (empty: none, the continuation runs at once). `sequence` carries the
// run's state: a back-to-home check drops the start-session entries for good and marks the ineligible
// ones; nothing here marks an entry as appeared (showing it does).
OfferSequence ChooseOffers(OfferSequence& sequence, const OfferCheck& check);

// The first `max` start-session entries, with no eligibility test.
OfferSequence StartSessionChoice(const OfferSequence& sequence, int max);
// The first `max` entries that have not appeared and whose decision says yes (see ChooseOffers).
OfferSequence BackToHomeChoice(OfferSequence& sequence, const OfferCheck& check, int max);

// The pack an entry opens as: the Starter/Enjoy entry resolves to the first of those packs not owned, or
// to nothing when both are; other types open as themselves, None as nothing.
std::optional<PackageType> OfferToOpen(PackageType entry, const GamePackagePrefs& packs);
// The popup key of an offer that opens ("PopupStarterPack", ...); empty for None.
std::string_view OfferPopupKey(PackageType offer);
