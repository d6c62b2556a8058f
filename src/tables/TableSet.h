// Every shipped table, one instance each, under the names of their assets (assets/DB/<name>.json).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tables/DB_AdsConfig.h"
#include "tables/DB_BusPass.h"
#include "tables/DB_BusPassLevel.h"
#include "tables/DB_CoinReward.h"
#include "tables/DB_HardLevel.h"
#include "tables/DB_Pack.h"
#include "tables/DB_PopupConfig.h"
#include "tables/DB_Shop.h"
#include "tables/DB_Theme.h"

struct TableSet {
    ::DB_Shop DB_Shop;
    ::DB_Pack DB_Pack;
    ::DB_CoinReward DB_CoinReward;
    ::DB_AdsConfig DB_AdsConfig_UserFree;
    ::DB_AdsConfig DB_AdsConfig_UserIAP;
    ::DB_PopupConfig DB_PopupConfig_Reward;  // while remote enable_booster_iap is false (the default)
    ::DB_PopupConfig DB_PopupConfig_IAP;     // while it is true
    ::DB_BusPass DB_BusPass_Free;            // the season pass's free track
    ::DB_BusPass DB_BusPass_IAP;             // its premium track
    ::DB_BusPassLevel DB_BusPassLevel;
    ::DB_Theme DB_Theme;
    ::DB_HardLevel DB_HardLevel;

    // The variants' worksheets are named after their assets.
    TableSet();

    // Calls v(name, table) for every table, in the order above.
    template <class Self, class V>
    static void ForEach(Self& self, V&& v) {
        v("DB_Shop", self.DB_Shop);
        v("DB_Pack", self.DB_Pack);
        v("DB_CoinReward", self.DB_CoinReward);
        v("DB_AdsConfig_UserFree", self.DB_AdsConfig_UserFree);
        v("DB_AdsConfig_UserIAP", self.DB_AdsConfig_UserIAP);
        v("DB_PopupConfig_Reward", self.DB_PopupConfig_Reward);
        v("DB_PopupConfig_IAP", self.DB_PopupConfig_IAP);
        v("DB_BusPass_Free", self.DB_BusPass_Free);
        v("DB_BusPass_IAP", self.DB_BusPass_IAP);
        v("DB_BusPassLevel", self.DB_BusPassLevel);
        v("DB_Theme", self.DB_Theme);
        v("DB_HardLevel", self.DB_HardLevel);
    }

    // Loads every table from `folder`/<name>.json. A table whose file is missing or damaged stays empty
    // (its lookups then report their misses and fall back); the answer lists each such file and why.
    std::vector<std::string> Load(const std::filesystem::path& folder);

    // The rows the game looks up by fixed key that a table lacks ("DB_Pack: no row 6"), empty when
    // every one is there; and reward lines of an unknown currency.
    std::vector<std::string> MissingRows() const;
};
