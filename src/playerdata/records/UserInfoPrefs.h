// The user's segment and the counters that drive offers and advertisements, with the offer decisions.
#pragma once

#include "playerdata/economy/Enums.h"
#include "playerdata/economy/UserPackageSessionFlags.h"
#include "playerdata/records/BasePrefs.h"

struct GameData;

class UserInfoPrefs : public BasePrefs {
public:
    UserType userType = UserType::Free;     // segment from acquisition
    TierType tierType = TierType::Tier_3;   // acquisition tier
    int countInterstitial = 0;              // interstitials requested since the last No Ads offer
    int countRewarded = 0;                  // kept; not advanced
    int countUnlockSlot = 0;                // bays opened by a rewarded video since the last offer check
    int countVipParking = 0;                // VIP parking uses
    bool isClaimLuckyGift = false;          // the Lucky gift was taken
    bool isShowRatingCompleted = false;     // the player rated the game from the prompt
    int countFail = 0;                      // levels lost over the life of the install

    void OnLoad(const PrefsLoadContext&) override {}

    void SetCountInterstitial();
    void ResetCountInterstitial() { countInterstitial = 0; }
    void SetCountRewarded();
    void SetCountUnlockSlot();
    void ResetCountUnlockSlot() { countUnlockSlot = 0; }
    void SetCountVipParking();
    void ResetCountVipParking() { countVipParking = 0; }
    void SetClaimLuckyGift() { isClaimLuckyGift = true; }
    void SetShowRatingCompleted() { isShowRatingCompleted = true; }
    void SetCountFail();
    void SetUserType(UserType value) { userType = value; }
    void SetTierType(TierType value) { tierType = value; }

    // The decisions read the other records of `data` (L is its LevelReal()) and the offer sequencer's
    // once-per-run flags.
    // Whether an interstitial may show at this point of the level flow.
    bool IsShowInterstitial_Position(const GameData& data, IntersititialPos intersititialPos, bool isWin) const;
    // Seconds between interstitials.
    int GetTimeShowInterstitial(const GameData& data) const;
    PackageType GetPackageShow_NoAds(const GameData& data) const;
    PackageType GetPackageShow_VipSlot(const GameData& data, const UserPackageSessionFlags& session, PackPos packPos) const;
    PackageType GetPackageShow_Rating(const GameData& data, const UserPackageSessionFlags& session, PackPos packPos) const;
    PackageType GetPackageShow_LuckyGift(PackPos packPos) const;
    PackageType GetPackageShow_Starter_Enjoy(const GameData& data, const UserPackageSessionFlags& session, PackPos packPos,
                                             bool isSessionStart) const;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("userType", self.userType);
        v("tierType", self.tierType);
        v("countInterstitial", self.countInterstitial);
        v("countRewarded", self.countRewarded);
        v("countUnlockSlot", self.countUnlockSlot);
        v("countVipParking", self.countVipParking);
        v("isClaimLuckyGift", self.isClaimLuckyGift);
        v("isShowRatingCompleted", self.isShowRatingCompleted);
        v("countFail", self.countFail);
    }
    bool operator==(const UserInfoPrefs&) const = default;
};
