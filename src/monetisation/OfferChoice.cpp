/*
 * Decides which offers a check shows and what each one opens as. ChooseOffers picks a path by
 * level, day and the first flag: StartSessionChoice only reads the sequence, while
 * BackToHomeChoice edits it before choosing. Both return copies, so whoever shows an entry has to
 * mark it in the sequence itself. OfferToOpen and OfferPopupKey then turn one chosen entry into a
 * pack and its popup key.
 */
#include "monetisation/OfferChoice.h"

#include <algorithm>

#include "playerdata/data/GameData.h"

OfferSequence InitialOfferSequence() {
    return {{PackageType::StarterPack, true}, {PackageType::VIPSlot, true},  {PackageType::NoAds, true},
            {PackageType::Rating, false},     {PackageType::NoAds, false},   {PackageType::VIPSlot, false},
            {PackageType::StarterPack, false}};
}

OfferSequence StartSessionChoice(const OfferSequence& sequence, int max) {
    OfferSequence chosen;
    for (const UserPackageData& entry : sequence) {
        // The size is compared as an int so that a max of zero or below gives an empty list;
        // compared unsigned, a negative max would never stop the loop.
        if (static_cast<int>(chosen.size()) >= max) break;
        if (entry.isStartSession) chosen.push_back(entry);
    }
    return chosen;
}

namespace {

bool IsEligible(PackageType type, const OfferCheck& check) {
    const UserInfoPrefs& user = check.data.UserInfoPrefs;
    switch (type) {
        case PackageType::NoAds: return user.GetPackageShow_NoAds(check.data) == PackageType::NoAds;
        case PackageType::VIPSlot:
            return user.GetPackageShow_VipSlot(check.data, check.session, check.packPos) == PackageType::VIPSlot;
        case PackageType::Rating:
            return user.GetPackageShow_Rating(check.data, check.session, check.packPos) == PackageType::Rating;
        case PackageType::StarterPack:
        case PackageType::EnjoyPack: {
            // Both packs share one decision and either answer admits the entry, so a StarterPack
            // entry passes on an EnjoyPack answer; OfferToOpen settles later which of the two
            // opens.
            const PackageType pack = user.GetPackageShow_Starter_Enjoy(check.data, check.session, check.packPos, false);
            return pack == PackageType::StarterPack || pack == PackageType::EnjoyPack;
        }
        case PackageType::LuckyGift: return false;
        case PackageType::None: return true;
    }
    return false;
}

bool IsStartSessionPack(const UserPackageData& entry) {
    return entry.isStartSession && (entry.packageType == PackageType::StarterPack ||
                                    entry.packageType == PackageType::NoAds || entry.packageType == PackageType::VIPSlot);
}

}  // namespace

OfferSequence BackToHomeChoice(OfferSequence& sequence, const OfferCheck& check, int max) {
    std::erase_if(sequence, IsStartSessionPack);
    // Eligibility is worked out afresh at each check. Without this reset an entry refused once
    // would stay out for the rest of the run.
    for (UserPackageData& entry : sequence) entry.ResetIsBreak();
    for (UserPackageData& entry : sequence)
        if (!entry.hasAppeared && !IsEligible(entry.packageType, check)) entry.SetIsBreak();
    // From the initial sequence Rating, NoAds, VIPSlot and StarterPack are left here; with max 1,
    // Rating ineligible and NoAds eligible, the result is NoAds alone.
    OfferSequence chosen;
    for (const UserPackageData& entry : sequence) {
        if (static_cast<int>(chosen.size()) >= max) break;
        if (!entry.hasAppeared && !entry.isBreak) chosen.push_back(entry);
    }
    return chosen;
}

OfferSequence ChooseOffers(OfferSequence& sequence, const OfferCheck& check) {
    const int level = check.data.GameInfoPrefs.LevelReal();
    // Returns before the sequence is touched, so the start-session entries are still in it after a
    // check below level 2.
    if (level < 2) return {};
    if (check.data.DayPrefs.day >= 1 && check.first) return StartSessionChoice(sequence, check.maxStartSession);
    // On the very first calendar day the session start shows nothing.
    if (check.first) return {};
    return BackToHomeChoice(sequence, check, check.maxBackToHome);
}

std::optional<PackageType> OfferToOpen(PackageType entry, const GamePackagePrefs& packs) {
    switch (entry) {
        case PackageType::None: return std::nullopt;
        case PackageType::StarterPack:
        case PackageType::EnjoyPack:
            // Ownership alone decides, not which of the two was asked for: with Starter unlocked
            // and Enjoy not, a StarterPack entry opens as EnjoyPack.
            if (!packs.starterPackUnlocked) return PackageType::StarterPack;
            if (!packs.enjoyPackUnlocked) return PackageType::EnjoyPack;
            return std::nullopt;
        default: return entry;
    }
}

std::string_view OfferPopupKey(PackageType offer) {
    switch (offer) {
        case PackageType::NoAds: return "PopupNoAds";
        case PackageType::StarterPack: return "PopupStarterPack";
        case PackageType::EnjoyPack: return "PopupEnjoyPack";
        case PackageType::VIPSlot: return "PopupSlotPark";
        case PackageType::LuckyGift: return "PopupLuckyGift";
        case PackageType::Rating: return "PopupRating";
        case PackageType::None: break;
    }
    return {};
}
