// Values received from outside, kept between runs.
#pragma once

#include <string>

#include "playerdata/records/BasePrefs.h"

class RemotePrefs : public BasePrefs {
public:
    bool enable_booster_iap = false;         // true: purchaser popup table, false: reward table
    int level_show_interstitial = 2;         // interstitials only on levels numbered above this
    int time_delay_show_interstitial = 90;   // minimum seconds between interstitials
    std::string jsonConfig;                  // JSON list of acquisition tiers ("TierCountry")
    std::string campaign;                    // kept; not read by the game
    std::string country;                     // kept; not read by the game
    bool enable_banner = false;              // banner advertisements allowed at all

    void OnLoad(const PrefsLoadContext&) override {}

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("enable_booster_iap", self.enable_booster_iap);
        v("level_show_interstitial", self.level_show_interstitial);
        v("time_delay_show_interstitial", self.time_delay_show_interstitial);
        v("jsonConfig", self.jsonConfig);
        v("campaign", self.campaign);
        v("country", self.country);
        v("enable_banner", self.enable_banner);
    }
    bool operator==(const RemotePrefs&) const = default;
};
