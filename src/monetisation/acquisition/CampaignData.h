// The install's acquisition segment and price tier: the segment from the campaign name the attribution
// service reports, the tier from the network country and the country lists (built in, or the remote
// "TierCountry"). Engine-free; CampaignController runs its timed steps.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playerdata/economy/Enums.h"

struct Tier {
    std::vector<std::string> tier1;
    std::vector<std::string> tier2;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("tier1", self.tier1);
        v("tier2", self.tier2);
    }
};

class CampaignData {
public:
    bool IAP = false;
    bool IAA = false;
    bool Tier0 = false;
    bool Tier1 = false;
    bool Tier2 = false;
    bool Tier3 = false;
    bool RoasD7 = false;
    bool RoasD0 = false;
    std::string country;
    bool IsLoadSuccessed = false;
    bool isLoadTierDone = false;
    std::vector<std::string> tier1Local{"hk", "au", "ca", "sw", "sd", "de", "fr", "be"};
    std::vector<std::string> tier2Local{"es", "pt", "lu", "Iral"};
    std::vector<Tier> tiers;

    static bool CheckIsIAP(const std::string& _camp);
    static bool CheckIsIAAROASD7(const std::string& _camp);
    static bool CheckIsIAAROASD0(const std::string& _camp);
    void ResetCampaign();

    // One check of the remote lists (`jsonConfig`, the stored "TierCountry"): true when they are final.
    // A value that is not a list of {tier1, tier2} is logged and supplies nothing.
    bool ApplyRemoteTiers(const std::string& jsonConfig);

    // Classifies campaign `_campaign` (the country lists must be final). A name of no segment changes
    // nothing and answers nothing; otherwise the flags of this classification alone are set (an earlier
    // one, such as the start-up default, cannot mask a later real campaign) and the user and tier types
    // come back for the player's records.
    struct Classified {
        UserType userType;
        TierType tierType;
    };
    std::optional<Classified> Classify(const std::string& _campaign);

    // The tier of `_country` (compared in lower case with the lists, whose entries may be in any case).
    TierType SetTiers(const std::string& _country);
};
