// The row records of the shipped tables. Each lists its worksheet columns once (`Columns`), for the asset
// reader and writer and for the import tool alike; `Derived` lists the fields the import works out
// (a row's price texts) that the asset keeps beside the authored columns.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "playerdata/economy/Enums.h"
#include "playerdata/economy/RewardInfo.h"
#include "tables/ThemeType.h"

// The popups whose costs the popup configuration holds.
enum class PopupConfigType { Shuffle = 0, Sort = 1, VIPParking = 2, Revival = 3, Win = 4, FreeGem = 5 };

template <>
struct EnumNames<PopupConfigType> {
    static constexpr auto names =
        std::to_array<std::string_view>({"Shuffle", "Sort", "VIPParking", "Revival", "Win", "FreeGem"});
};

// What a column's number may hold beyond its type. Prices, coin amounts and counts are never negative:
// a negative price would make a purchase pay the player.
// Level numbers start at 1.
enum class ColumnRule { Any, NotNegative, AtLeastOne };

// The first reward line; with none, logs "Reward Error" and gives 1 Coin.
RewardInfo FirstReward(const std::vector<RewardInfo>& rewards);

// A shop or pack row.
struct DB_Shop_Model {
    int id = 0;
    std::string name;
    std::vector<RewardInfo> rewards;
    float price = 0;  // US dollars as authored; the store's price once the products arrive
    PriceType priceType = PriceType::Money;
    std::string priceUI;     // the buy button's text
    std::string priceUIOld;  // the crossed-out former price
    std::string packageID;   // the row's store product identifier
    std::string currencyCode = "USD";

    RewardInfo GetReward() const { return FirstReward(rewards); }

    template <class Self, class V>
    static void Columns(Self& self, V&& v) {
        v("id", self.id);
        v("name", self.name);
        v("price", self.price, ColumnRule::NotNegative);
        v("price_type", self.priceType);
        v("package_id", self.packageID);
        v("reward", self.rewards);
    }
    template <class Self, class V>
    static void Derived(Self& self, V&& v) {
        v("price_ui", self.priceUI);
        v("price_ui_old", self.priceUIOld);
        v("currency_code", self.currencyCode);
    }
};

struct DB_PopupConfig_Model {
    PopupConfigType popupConfigType = PopupConfigType::Shuffle;
    int coin = 0;    // price of one use; for Win the coins won; for FreeGem the shop's daily gift
    int number = 0;  // uses per level by advertisement (negative: no limit, 0: none); for Win, non-zero enables x2

    template <class Self, class V>
    static void Columns(Self& self, V&& v) {
        v("popup_config_type", self.popupConfigType);
        v("coin", self.coin, ColumnRule::NotNegative);
        v("number", self.number);
    }
};

// One step of a season-pass track.
struct DB_BusPass_Model {
    int id = 0;
    std::string name;
    std::vector<RewardInfo> rewards;

    RewardInfo GetReward() const { return FirstReward(rewards); }

    template <class Self, class V>
    static void Columns(Self& self, V&& v) {
        v("id", self.id);
        v("name", self.name);
        v("reward", self.rewards);
    }
};

struct DB_BusPassLevel_Model {
    int level = 0;   // the pass level to reach
    int number = 0;  // pumpkins needed to reach it from the level before

    template <class Self, class V>
    static void Columns(Self& self, V&& v) {
        v("level", self.level, ColumnRule::AtLeastOne);
        v("number", self.number, ColumnRule::NotNegative);
    }
};

struct DB_Theme_Model {
    int level = 0;
    ThemeType themeType = ThemeType::Paris;  // authored as an integer; one that names no scenery is Paris

    template <class Self, class V>
    static void Columns(Self& self, V&& v) {
        v("level", self.level, ColumnRule::AtLeastOne);
        v("theme", self.themeType);
    }
};

struct DB_HardLevel_Model {
    int id = 0;
    int hard_level = 0;  // a level number marked hard

    template <class Self, class V>
    static void Columns(Self& self, V&& v) {
        v("id", self.id);
        v("hard_level", self.hard_level, ColumnRule::AtLeastOne);
    }
};

struct DB_CoinReward_Model {
    int level = 0;
    int coin = 0;

    template <class Self, class V>
    static void Columns(Self& self, V&& v) {
        v("level", self.level, ColumnRule::AtLeastOne);
        v("coin", self.coin, ColumnRule::NotNegative);
    }
};

struct DB_AdsConfig_Model {
    int id = 0;  // a TierType value
    bool show_inter_next_stage = false;
    bool show_inter_popup_fail = false;
    bool show_inter_popup_win = false;
    std::array<int, 8> time_inter_day{};  // seconds between interstitials on day 0..6, and from day 7 on

    // The interval of `day`: days 0..6 their own, any other day (7 on, or negative) the last.
    int GetTime(int day) const { return day >= 0 && day < 7 ? time_inter_day[day] : time_inter_day[7]; }

    template <class Self, class V>
    static void Columns(Self& self, V&& v) {
        v("id", self.id);
        v("show_inter_next_stage", self.show_inter_next_stage);
        v("show_inter_popup_fail", self.show_inter_popup_fail);
        v("show_inter_popup_win", self.show_inter_popup_win);
        static constexpr std::array<const char*, 8> days = {"time_inter_day_0", "time_inter_day_1", "time_inter_day_2",
                                                            "time_inter_day_3", "time_inter_day_4", "time_inter_day_5",
                                                            "time_inter_day_6", "time_inter_day_7"};
        for (std::size_t d = 0; d < days.size(); ++d) v(days[d], self.time_inter_day[d], ColumnRule::NotNegative);
    }
};
