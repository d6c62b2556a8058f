// Bought packs and the shop's daily free coin.
#pragma once

#include <string>
#include <vector>

#include "playerdata/economy/Enums.h"
#include "playerdata/records/BasePrefs.h"

// What a store product was last bought for, stored before the store is asked, so a charge the store
// hands over after a restart is credited as the screen that sold it would have.
struct PurchaseIntent {
    std::string productId;  // the store's product identifier
    ProductType product = ProductType::Coin1;
    IAPPoint point = IAPPoint::shop;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("productId", self.productId);
        v("product", self.product);
        v("point", self.point);
    }
    bool operator==(const PurchaseIntent&) const = default;
};

class GamePackagePrefs : public BasePrefs {
public:
    bool starterPackUnlocked = false;   // Starter pack bought
    bool enjoyPackUnlocked = false;     // Enjoy pack bought
    bool noAdsPackUnlocked = false;     // No Ads bought: no interstitials, no banners
    bool vipSlotPackUnlocked = false;   // VIP slot pack bought: the extra VIP bay is open
    bool freeCoinShopClaimed = false;   // today's free coin gift of the shop was taken
    std::vector<PurchaseIntent> purchaseIntents;      // one per product identifier bought
    std::vector<std::string> creditedTransactions;    // store transactions whose goods are credited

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
        v("purchaseIntents", self.purchaseIntents);
        v("creditedTransactions", self.creditedTransactions);
    }
    bool operator==(const GamePackagePrefs&) const = default;
};
