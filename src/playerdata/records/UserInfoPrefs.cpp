// User counters and the offer and interstitial decisions.
#include "playerdata/records/UserInfoPrefs.h"

#include "playerdata/data/GameData.h"
#include "playerdata/records/Saturating.h"

// The counters below stop at INT_MAX; a wrap to a negative value would fail the minimum counts
// that the offer checks compare against.
void UserInfoPrefs::SetCountInterstitial() { countInterstitial = SaturatingAdd(countInterstitial, 1); }
void UserInfoPrefs::SetCountRewarded() { countRewarded = SaturatingAdd(countRewarded, 1); }
void UserInfoPrefs::SetCountUnlockSlot() { countUnlockSlot = SaturatingAdd(countUnlockSlot, 1); }
void UserInfoPrefs::SetCountVipParking() { countVipParking = SaturatingAdd(countVipParking, 1); }
void UserInfoPrefs::SetCountFail() { countFail = SaturatingAdd(countFail, 1); }

bool UserInfoPrefs::IsShowInterstitial_Position(const GameData& data, IntersititialPos intersititialPos, bool isWin) const {
    const int level = data.GameInfoPrefs.LevelReal();
    // The remote limit is inclusive: with the default of 2, levels 1 and 2 are refused and level 3
    // is the first to pass.
    if (level <= data.RemotePrefs.level_show_interstitial) return false;
    // A win ignores the position; only the level counts.
    if (isWin) return level > 2;
    // This matters only when the remote limit is below 2. With a limit of 1, a level 2 that was
    // not won passes once countFail reaches 20, while a win there is still refused above.
    if (level <= 2 && countFail < 20) return false;
    return intersititialPos == IntersititialPos::Replay || intersititialPos == IntersititialPos::Fail;
}

int UserInfoPrefs::GetTimeShowInterstitial(const GameData& data) const {
    return data.RemotePrefs.time_delay_show_interstitial;
}

PackageType UserInfoPrefs::GetPackageShow_NoAds(const GameData& data) const {
    const bool show = data.GameInfoPrefs.LevelReal() >= 3 && countInterstitial >= 3 &&
                      !data.GamePackagePrefs.noAdsPackUnlocked;
    return show ? PackageType::NoAds : PackageType::None;
}

PackageType UserInfoPrefs::GetPackageShow_VipSlot(const GameData& data, const UserPackageSessionFlags& session,
                                                  PackPos packPos) const {
    // The session flag limits the offer to once per run, and the two unlocked bays show interest
    // in more parking. Replay never offers it, whatever the counters say.
    const bool show = packPos != PackPos::Replay && !session.showPopupVIPSlotOneTimesCompleted &&
                      data.GameInfoPrefs.LevelReal() >= 4 && countUnlockSlot >= 2 &&
                      !data.GamePackagePrefs.vipSlotPackUnlocked;
    return show ? PackageType::VIPSlot : PackageType::None;
}

PackageType UserInfoPrefs::GetPackageShow_Rating(const GameData& data, const UserPackageSessionFlags& session,
                                                 PackPos packPos) const {
    const int level = data.GameInfoPrefs.LevelReal();
    // Gives levels 5, 7, 10, 13 and so on: level 7 passes because (7 - 4) % 3 is 0, while level 6
    // leaves 2 and is skipped.
    const bool ratingLevel = level == 5 || (level >= 6 && (level - 4) % 3 == 0);
    const bool show = !isShowRatingCompleted && !session.showPopupRatingOneTimesCompleted && packPos == PackPos::Win &&
                      ratingLevel;
    return show ? PackageType::Rating : PackageType::None;
}

PackageType UserInfoPrefs::GetPackageShow_LuckyGift(PackPos) const { return PackageType::None; }

PackageType UserInfoPrefs::GetPackageShow_Starter_Enjoy(const GameData& data, const UserPackageSessionFlags& session,
                                                        PackPos packPos, bool isSessionStart) const {
    // Day 0 has no offer at session start, but the win and fail offers below can still appear on
    // that day.
    if (isSessionStart && data.DayPrefs.day < 1) return PackageType::None;
    if (data.GameInfoPrefs.LevelReal() < 4) return PackageType::None;
    if (!isSessionStart) {
        const bool shown = session.showPopupStarterEnjoyOneTimesCompleted;
        // After a loss the offer needs an even fail count, so 0 and 2 pass and 1 does not. A win
        // ignores that count. The shown flag blocks both, but a session start skips this whole
        // test.
        const bool eligible = (packPos == PackPos::Fail && !shown && session.countTimesShowPopupStarterEnjoyFail % 2 == 0) ||
                              (packPos == PackPos::Win && !shown);
        if (!eligible) return PackageType::None;
    }
    // Starter comes first; Enjoy is offered only once Starter is unlocked, and nothing once both
    // are.
    if (!data.GamePackagePrefs.starterPackUnlocked) return PackageType::StarterPack;
    if (!data.GamePackagePrefs.enjoyPackUnlocked) return PackageType::EnjoyPack;
    return PackageType::None;
}
