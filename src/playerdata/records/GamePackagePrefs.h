// Bought packs and the shop's daily free coin.
#pragma once

#include "playerdata/records/BasePrefs.h"

class GamePackagePrefs : public BasePrefs {
public:
    bool starterPackUnlocked = false;   // Starter pack bought
    bool enjoyPackUnlocked = false;     // Enjoy pack bought
    bool noAdsPackUnlocked = false;     // No Ads bought: no interstitials, no banners
    bool vipSlotPackUnlocked = false;   // VIP slot pack bought: the extra VIP bay is open
    bool freeCoinShopClaimed = false;   // today's free coin gift of the shop was taken

    void OnLoad(const PrefsLoadContext&) override {}

    // Each sets its flag and raises OnPackageChanged with its pack.
    void Unlock_StarterPack();
    void Unlock_EnjoyPack();
    void Unlock_NoAdsPack();
    // Raises OnVipSlotChanged, then OnPackageChanged(VIPSlot).
    void Unlock_VIPSlotPack();
    // Both raise OnShowDotNotifi("shop").
    void Claim_FreeCoinShop();
    void ResetDayFreeCoinShop();

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("starterPackUnlocked", self.starterPackUnlocked);
        v("enjoyPackUnlocked", self.enjoyPackUnlocked);
        v("noAdsPackUnlocked", self.noAdsPackUnlocked);
        v("vipSlotPackUnlocked", self.vipSlotPackUnlocked);
        v("freeCoinShopClaimed", self.freeCoinShopClaimed);
    }
    bool operator==(const GamePackagePrefs&) const = default;
};
