// The economy's shared enumerations. Values are persisted and sent to analytics by number or by name, so
// both the numbers and the value names are part of the formats.
#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class CurrencyType { Coin = 0, Shuffle = 1, Sort = 2, VIP = 3, VIPSlot = 4, NoAds = 5, Pumpkin = 6 };
enum class BoosterType { Sort = 0, Shuffle = 1, VIP = 2 };
enum class PackageType { None = 0, NoAds = 1, StarterPack = 2, EnjoyPack = 3, VIPSlot = 4, LuckyGift = 5, Rating = 6 };
enum class ProductType { Coin1, Coin2, Coin3, Coin4, Coin5, Coin6, StarterPack, EnjoyPack, Vipslot, NoAds, BusPass };
enum class PriceType { Video = 0, Money = 1, Free = 2 };
enum class PackPos { Replay = 0, Fail = 1, Win = 2, None = 3 };
enum class IntersititialPos { Replay = 0, Fail = 1, Win = 2 };
enum class UserType { Free = 0, IAP = 1 };
enum class TierType { Tier_0 = 0, Tier_1 = 1, Tier_2 = 2, Tier_3 = 3 };

// The season pass's event state and the state of one of its reward lines.
enum class BusPassEventState { Lock = 0, Unlocked = 1, Ended = 2, Closed = 3 };
enum class ItemState { LOCKED = 0, CAN_CLAIM = 1, CLAIMED = 2 };

// Analytics vocabularies: the value names are sent as text.
enum class CoinInPoint {
    none, win, win_x2_reward, enjoy_pack, restore_pack, lucky_gift, vip_slot_pack, starter_pack, shop_coin,
    shop_starter_pack, shop_enjoy_pack, shop_vip_slot_pack, shop_free_coin, bus_pass
};
enum class CoinOutPoint { none, revival_1, revival_2, shuffle, sort, vip_parking };
enum class RewardPoint { sort, shuffle, vip_parking, shop_free_gold, win_reward, place_area, revival_1, revival_2 };
enum class InterPoint { fail, next_stage, win, banner_point };
enum class IAPPoint { enjoy_pack, vip_slot_pack, shop, no_ads_pack, starter_pack, bus_pass };
enum class IAPStatusShow { click, auto_ };
enum class StatusType { success, fail };
enum class AdsAction { click_ad, ad_show, claim_success, ad_impression };
enum class BoosterName { shuffle, sort, vip_parking };
enum class PriceStatus { coin, ad_reward };
enum class RateAction { not_now, submit };

// The value names of each enumeration, indexed by value (every one runs 0, 1, 2, ...).
template <class E>
struct EnumNames;

#define BUSYARD_ENUM_NAMES(E, ...)                                                   \
    template <>                                                                      \
    struct EnumNames<E> {                                                            \
        static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__}); \
    }

BUSYARD_ENUM_NAMES(CurrencyType, "Coin", "Shuffle", "Sort", "VIP", "VIPSlot", "NoAds", "Pumpkin");
BUSYARD_ENUM_NAMES(BoosterType, "Sort", "Shuffle", "VIP");
BUSYARD_ENUM_NAMES(PackageType, "None", "NoAds", "StarterPack", "EnjoyPack", "VIPSlot", "LuckyGift", "Rating");
BUSYARD_ENUM_NAMES(ProductType, "Coin1", "Coin2", "Coin3", "Coin4", "Coin5", "Coin6", "StarterPack", "EnjoyPack",
                   "Vipslot", "NoAds", "BusPass");
BUSYARD_ENUM_NAMES(PriceType, "Video", "Money", "Free");
BUSYARD_ENUM_NAMES(PackPos, "Replay", "Fail", "Win", "None");
BUSYARD_ENUM_NAMES(IntersititialPos, "Replay", "Fail", "Win");
BUSYARD_ENUM_NAMES(UserType, "Free", "IAP");
BUSYARD_ENUM_NAMES(TierType, "Tier_0", "Tier_1", "Tier_2", "Tier_3");
BUSYARD_ENUM_NAMES(BusPassEventState, "Lock", "Unlocked", "Ended", "Closed");
BUSYARD_ENUM_NAMES(ItemState, "LOCKED", "CAN_CLAIM", "CLAIMED");
BUSYARD_ENUM_NAMES(CoinInPoint, "none", "win", "win_x2_reward", "enjoy_pack", "restore_pack", "lucky_gift",
                   "vip_slot_pack", "starter_pack", "shop_coin", "shop_starter_pack", "shop_enjoy_pack",
                   "shop_vip_slot_pack", "shop_free_coin", "bus_pass");
BUSYARD_ENUM_NAMES(CoinOutPoint, "none", "revival_1", "revival_2", "shuffle", "sort", "vip_parking");
BUSYARD_ENUM_NAMES(RewardPoint, "sort", "shuffle", "vip_parking", "shop_free_gold", "win_reward", "place_area",
                   "revival_1", "revival_2");
BUSYARD_ENUM_NAMES(InterPoint, "fail", "next_stage", "win", "banner_point");
BUSYARD_ENUM_NAMES(IAPPoint, "enjoy_pack", "vip_slot_pack", "shop", "no_ads_pack", "starter_pack", "bus_pass");
// "auto" is a C++ keyword, so the value is spelt auto_ in code; its name stays "auto".
BUSYARD_ENUM_NAMES(IAPStatusShow, "click", "auto");
BUSYARD_ENUM_NAMES(StatusType, "success", "fail");
BUSYARD_ENUM_NAMES(AdsAction, "click_ad", "ad_show", "claim_success", "ad_impression");
BUSYARD_ENUM_NAMES(BoosterName, "shuffle", "sort", "vip_parking");
BUSYARD_ENUM_NAMES(PriceStatus, "coin", "ad_reward");
BUSYARD_ENUM_NAMES(RateAction, "not_now", "submit");

#undef BUSYARD_ENUM_NAMES

template <class E>
constexpr bool IsDefined(E value) {
    const auto n = static_cast<long long>(value);
    return n >= 0 && n < static_cast<long long>(EnumNames<E>::names.size());
}

// The value name, or "" for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
    return IsDefined(value) ? EnumNames<E>::names[static_cast<std::size_t>(value)] : std::string_view{};
}

// The value with this exact name, or nothing.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
        if (EnumNames<E>::names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}
