/*
 * Turns campaign flags into the offering id, event name and log text of one request. An empty
 * result means there is nothing to request.
 */
#include "monetisation/purchases/OfferingChoice.h"

#include "monetisation/acquisition/CampaignData.h"

namespace {

std::optional<int> FirstTier(bool t0, bool t1, bool t2, bool t3) {
    if (t0) return 0;
    if (t1) return 1;
    if (t2) return 2;
    if (t3) return 3;
    return std::nullopt;
}

}  // namespace

std::optional<OfferingChoice> ChooseOfferingIAA(bool _offertier0, bool _offertier1, bool _offertier2, bool _offertier3,
                                                bool _typeiaa) {
    const std::optional<int> tier = FirstTier(_offertier0, _offertier1, _offertier2, _offertier3);
    if (!tier) return std::nullopt;
    const std::string type = _typeiaa ? "roasd0" : "roasd7";
    const std::string id = "offer_" + type + "_tier_" + std::to_string(*tier);
    // Tier 2 with `_typeiaa` true gives "offer_roasd0_tier_2" and "user_roasd0_tier2".
    return OfferingChoice{id, "user_" + type + "_tier" + std::to_string(*tier), id};
}

std::optional<OfferingChoice> ChooseOffering(const CampaignData& data) {
    // An IAP install without a tier flag ends here with nothing, even when its IAA flags are set.
    if (data.IAP) {
        const std::optional<int> tier = FirstTier(data.Tier0, data.Tier1, data.Tier2, data.Tier3);
        if (!tier) return std::nullopt;
        const std::string n = std::to_string(*tier);
        return OfferingChoice{"offer_iap_tier_" + n, "user_iap_tier" + n, "iap offer_tier_" + n};
    }
    // The guard lets RoasD0 alone pick the type: when it is false, RoasD7 must be set.
    if (data.IAA && (data.RoasD0 || data.RoasD7))
        return ChooseOfferingIAA(data.Tier0, data.Tier1, data.Tier2, data.Tier3, data.RoasD0);
    return std::nullopt;
}
