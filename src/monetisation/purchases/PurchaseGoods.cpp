/*
 * Decides what a bought product gives at the screen that sold it, and gives it. A constant table
 * pairs product and point with a coin source, a reward flag and an unlock order. Credit finds the
 * pair, checks that the table row exists, and only then changes the player's data, so a refusal
 * leaves that data untouched. Saving is left to the caller.
 */
#include "monetisation/purchases/PurchaseGoods.h"

#include <array>

#include "monetisation/RewardRouting.h"
#include "platform/core/Log.h"
#include "playerdata/data/GameData.h"
#include "tables/TableSet.h"

namespace {

// When the pack's unlock runs relative to its reward lines; None is for coin packs, which have
// nothing to unlock.
enum class Unlock { None, Before, After };

struct SellingPoint {
    ProductType product;
    IAPPoint point;
    CoinInPoint coinIn;
    // False grants the unlock alone, and Credit then does not require the table row either.
    bool rowRewards;
    Unlock unlock;
};

// The coin pack entry must stay last, because Find takes it with back() for all the coin products.
constexpr std::array<SellingPoint, 10> SellingPoints{{
    {ProductType::StarterPack, IAPPoint::starter_pack, CoinInPoint::starter_pack, true, Unlock::After},
    {ProductType::StarterPack, IAPPoint::shop, CoinInPoint::shop_starter_pack, true, Unlock::Before},
    {ProductType::EnjoyPack, IAPPoint::enjoy_pack, CoinInPoint::enjoy_pack, true, Unlock::Before},
    {ProductType::EnjoyPack, IAPPoint::shop, CoinInPoint::shop_enjoy_pack, true, Unlock::Before},
    {ProductType::Vipslot, IAPPoint::vip_slot_pack, CoinInPoint::vip_slot_pack, true, Unlock::After},
    {ProductType::Vipslot, IAPPoint::shop, CoinInPoint::shop_vip_slot_pack, true, Unlock::Before},
    {ProductType::NoAds, IAPPoint::no_ads_pack, CoinInPoint::none, false, Unlock::Before},
    {ProductType::NoAds, IAPPoint::shop, CoinInPoint::none, true, Unlock::Before},
    // The pass's row, then the premium track (the activation screen's continuation shows it).
    {ProductType::BusPass, IAPPoint::bus_pass, CoinInPoint::bus_pass, true, Unlock::After},
    // Coin packs: matched by the shop point below.
    {ProductType::Coin1, IAPPoint::shop, CoinInPoint::shop_coin, true, Unlock::None},
}};

// Relies on the coin packs holding the lowest ProductType values, up to Coin6; a product inserted
// before Coin6 would be taken for a coin pack.
bool IsCoinPack(ProductType product) { return product <= ProductType::Coin6; }

const SellingPoint* Find(ProductType product, IAPPoint point) {
    // Coin packs share one entry, so Coin4 at the shop resolves to the Coin1 line, while at
    // another point it gives null.
    if (IsCoinPack(product)) return point == IAPPoint::shop ? &SellingPoints.back() : nullptr;
    for (const SellingPoint& selling : SellingPoints)
        if (selling.product == product && selling.point == point) return &selling;
    return nullptr;
}

// Row ids in DB_Pack, which differ from the ProductType values. The restore in QOnController
// passes rows 2 and 3 directly, so a renumbering must reach both places.
int PackRow(ProductType product) {
    switch (product) {
        case ProductType::StarterPack: return 0;
        case ProductType::EnjoyPack: return 1;
        case ProductType::NoAds: return 2;
        case ProductType::Vipslot: return 3;
        case ProductType::BusPass: return 6;
        default: return -1;
    }
}

void UnlockPack(GameData& data, ProductType product) {
    switch (product) {
        case ProductType::StarterPack: data.GamePackagePrefs.Unlock_StarterPack(); break;
        case ProductType::EnjoyPack: data.GamePackagePrefs.Unlock_EnjoyPack(); break;
        case ProductType::NoAds: data.GamePackagePrefs.Unlock_NoAdsPack(); break;
        case ProductType::Vipslot: data.GamePackagePrefs.Unlock_VIPSlotPack(); break;
        case ProductType::BusPass: data.BusPassPrefs.ActivateBussPass(); break;
        default: break;
    }
}

}  // namespace

namespace PurchaseGoods {

std::optional<CoinInPoint> CoinPointOf(ProductType product, IAPPoint point) {
    const SellingPoint* selling = Find(product, point);
    return selling ? std::optional(selling->coinIn) : std::nullopt;
}

IAPPoint DefaultPoint(ProductType product) { return product == ProductType::BusPass ? IAPPoint::bus_pass : IAPPoint::shop; }

const DB_Shop_Model* RowOf(const TableSet& tables, ProductType product) {
    if (IsCoinPack(product)) return tables.DB_Shop.GetModelCheckNull(static_cast<int>(product));
    return tables.DB_Pack.GetModelCheckNull(PackRow(product));
}

bool Credit(GameData& data, const TableSet& tables, ProductType product, IAPPoint point) {
    const SellingPoint* selling = Find(product, point);
    if (!selling) {
        Engine::Log::Error("Purchase of {} at {} not credited: that screen does not sell it", EnumName(product),
                           EnumName(point));
        return false;
    }
    // A missing row refuses the whole grant before anything is unlocked.
    const bool coins = IsCoinPack(product);
    const int id = coins ? static_cast<int>(product) : PackRow(product);
    if (selling->rowRewards && !RowOf(tables, product)) {
        Engine::Log::Error("Purchase of {} not credited: its table row {} is missing", EnumName(product), id);
        return false;
    }
    // At most one of the two UnlockPack calls runs: a StarterPack from the shop unlocks before its
    // rewards, one from its own offer after them.
    if (selling->unlock == Unlock::Before) UnlockPack(data, product);
    if (selling->rowRewards) {
        if (coins) RewardRouting::GrantShopRow(data, tables, id, selling->coinIn);
        else RewardRouting::GrantPackRow(data, tables, id, selling->coinIn);
    }
    if (selling->unlock == Unlock::After) UnlockPack(data, product);
    return true;
}

}  // namespace PurchaseGoods
