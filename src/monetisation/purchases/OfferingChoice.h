// Which offering the store is asked for, from the acquisition flags: IAP before IAA, within IAA RoasD0
// before RoasD7, the lowest tier flag set. Nothing without a tier or a segment (or IAA without a type).
#pragma once

#include <optional>
#include <string>

class CampaignData;

struct OfferingChoice {
    std::string offerId;     // "offer_iap_tier_1"
    std::string event;       // the analytics event of the request: "user_iap_tier1"
    std::string diagnostic;  // the log line: "iap offer_tier_1", or the offering id for IAA
};

std::optional<OfferingChoice> ChooseOffering(const CampaignData& data);
// The IAA rows: `_typeiaa` picks the RoasD0 row, else the RoasD7 one; nothing without a tier.
std::optional<OfferingChoice> ChooseOfferingIAA(bool _offertier0, bool _offertier1, bool _offertier2, bool _offertier3,
                                                bool _typeiaa);
