/*
 * Maps a campaign name to a user type and a country to a price tier. Classify looks for fixed
 * markers in the upper-cased name and, only when one matches, rewrites the flags and calls
 * SetTiers. SetTiers searches tier1Local and tier2Local, which ApplyRemoteTiers may replace, so a
 * list change after a classification does not alter its result.
 */
#include "monetisation/acquisition/CampaignData.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/text/Excerpt.h"
#include "platform/text/JsonRecord.h"

namespace {

std::string Cased(std::string text, int (*change)(int)) {
    // The cast to unsigned char is needed because toupper and tolower are undefined for negative
    // char values other than EOF.
    for (char& c : text) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return text;
}
std::string Upper(std::string text) { return Cased(std::move(text), ::toupper); }
std::string Lower(std::string text) { return Cased(std::move(text), ::tolower); }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Lowers only the list entries, so the caller must pass a country already in lower case.
bool Lists(const std::vector<std::string>& list, const std::string& lowerCountry) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& entry) { return Lower(entry) == lowerCountry; });
}

}  // namespace

bool CampaignData::CheckIsIAP(const std::string& _camp) {
    const std::string camp = Upper(_camp);
    return Contains(camp, "IAP") || Contains(camp, "CPA");
}

bool CampaignData::CheckIsIAAROASD7(const std::string& _camp) {
    const std::string camp = Upper(_camp);
    return Contains(camp, "ROASD7") || Contains(camp, "ORGANIC");
}

bool CampaignData::CheckIsIAAROASD0(const std::string& _camp) {
    const std::string camp = Upper(_camp);
    return Contains(camp, "ROASD0") || Contains(camp, "CPI");
}

void CampaignData::ResetCampaign() { IAP = IAA = Tier0 = Tier1 = Tier2 = Tier3 = RoasD7 = RoasD0 = false; }

bool CampaignData::ApplyRemoteTiers(const std::string& jsonConfig) {
    if (!jsonConfig.empty()) {
        Engine::Outcome<Engine::Json::Value> json = Engine::Json::Parse(jsonConfig);
        // Entries gather here first, so one bad entry ends the loop and leaves the previous tiers
        // whole.
        std::vector<Tier> read;
        bool sound = json && json->is_array();
        for (std::size_t i = 0; sound && i < json->size(); ++i) {
            Engine::Outcome<Tier> tier = Engine::Json::ReadStrict<Tier>((*json)[i]);
            sound = static_cast<bool>(tier);
            if (sound) read.push_back(std::move(*tier));
        }
        if (sound) tiers = std::move(read);
        else Engine::Log::Error("TierCountry {} is not a list of tier1 and tier2 lists; the lists stay",
                                Engine::Strings::Quote(jsonConfig));
    }
    // Position matters: tier1 is taken from the first entry and tier2 from the second. A single
    // entry with a filled tier1 is adopted, yet the answer is false and LoadRemoteTiers checks
    // again.
    if (!tiers.empty() && !tiers[0].tier1.empty()) tier1Local = tiers[0].tier1;
    if (tiers.size() >= 2 && !tiers[1].tier2.empty()) {
        tier2Local = tiers[1].tier2;
        return true;
    }
    return false;
}

std::optional<CampaignData::Classified> CampaignData::Classify(const std::string& _campaign) {
    // An empty name becomes a free user with RoasD0 set.
    const std::string campaign = _campaign.empty() ? "ROASD0" : _campaign;
    const std::string place = country.empty() ? "vn" : country;
    const bool iap = CheckIsIAP(campaign);
    // The first match wins: "iap_roasd7" is IAP alone, with RoasD7 and IAA left false.
    const bool d7 = !iap && CheckIsIAAROASD7(campaign);
    const bool d0 = !iap && !d7 && CheckIsIAAROASD0(campaign);
    if (!iap && !d7 && !d0) return std::nullopt;
    ResetCampaign();
    IAP = iap;
    IAA = d7 || d0;
    RoasD7 = d7;
    RoasD0 = d0;
    return Classified{iap ? UserType::IAP : UserType::Free, SetTiers(place)};
}

TierType CampaignData::SetTiers(const std::string& _country) {
    const std::string place = Lower(_country);
    TierType tier = TierType::Tier_3;
    // These two are tested before the lists, so no remote list can move them; a country found
    // nowhere stays Tier_3.
    if (place == "us" || place == "jp") tier = TierType::Tier_0;
    else if (Lists(tier1Local, place)) tier = TierType::Tier_1;
    else if (Lists(tier2Local, place)) tier = TierType::Tier_2;
    Tier0 = tier == TierType::Tier_0;
    Tier1 = tier == TierType::Tier_1;
    Tier2 = tier == TierType::Tier_2;
    Tier3 = tier == TierType::Tier_3;
    IsLoadSuccessed = true;
    return tier;
}
