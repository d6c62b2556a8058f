// Segment and tier, case by case: the campaign names in the order they arrive, the network country and
// the remote "TierCountry" decide the offering the store is asked for, or none.
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monetisation/acquisition/CampaignData.h"
#include "monetisation/purchases/OfferingChoice.h"

namespace {

// Each row of the table fills a CampaignData with a country and a stored remote value, then
// classifies the row's campaign names one after another and asks ChooseOffering for the result.
// The country and the remote lists go in before the first Classify, whose result already carries a
// tier type. An offering name is the segment and the tier joined, so iap for a tier 1 country
// reads offer_iap_tier_1. The separate tests after the table look at the return values the table
// run ignores, and at ChooseOfferingIAA.
struct TierCase {
    const char* name;
    std::vector<std::string> campaigns;  // classified in this order
    const char* country;
    const char* tierCountry;  // the stored remote value, "" for none
    const char* offering;     // "" for no request
};

// Tier 1 is taken from the first element and tier 2 from the second. "de" is in neither list, so
// with these lists it drops from tier 1 to tier 3.
constexpr const char* NewLists = R"([{"tier1": ["GB"], "tier2": []}, {"tier1": [], "tier2": ["ES", "Pt"]}])";

// Where a row has several campaigns, a later recognised name replaces the earlier segment: ""
// gives roasd0, then "roasd7_meta" turns it into roasd7, and vn makes that offer_roasd7_tier_3.
const TierCase Cases[] = {
    {"cpa in lower case from DE in capitals", {"summer_cpa"}, "DE", "", "offer_iap_tier_1"},
    {"nothing known: ROASD0 from vn", {""}, "", "", "offer_roasd0_tier_3"},
    {"Organic is D7", {"Organic"}, "fr", "", "offer_roasd7_tier_1"},
    {"cpi is D0; JP in capitals is tier 0", {"cpi_launch"}, "JP", "", "offer_roasd0_tier_0"},
    {"IAP before every other match", {"iap_roasd7"}, "us", "", "offer_iap_tier_0"},
    {"a name of no segment asks for nothing", {"brand_video"}, "us", "", ""},
    {"the built-in tier 2 list", {"iap"}, "lu", "", "offer_iap_tier_2"},
    {"a built-in entry in mixed case matches in lower case", {"iap"}, "iral", "", "offer_iap_tier_2"},
    {"remote lists replace the built-in ones", {"iap"}, "de", NewLists, "offer_iap_tier_3"},
    {"a remote tier 1 country", {"iap"}, "gb", NewLists, "offer_iap_tier_1"},
    {"a remote entry in capitals matches a lower-case country", {"iap"}, "es", NewLists, "offer_iap_tier_2"},
    {"a remote entry in mixed case", {"iap"}, "PT", NewLists, "offer_iap_tier_2"},
    {"empty remote lists keep the built-in ones", {"iap"}, "de", R"([{"tier1": [], "tier2": []}, {"tier1": [], "tier2": []}])",
     "offer_iap_tier_1"},
    {"a remote value that is no list keeps the built-in ones", {"iap"}, "de", R"({"tier1": 3})", "offer_iap_tier_1"},
    {"a late real campaign is not masked by the start-up default", {"", "roasd7_meta"}, "vn", "", "offer_roasd7_tier_3"},
    {"a late paying campaign after the default", {"", "cpa_x"}, "de", "", "offer_iap_tier_1"},
    {"a late name of no segment keeps the earlier one", {"", "brand"}, "vn", "", "offer_roasd0_tier_3"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TierCase; without it a failing row prints as raw bytes.
void PrintTo(const TierCase& c, std::ostream* os) { *os << c.name; }

class CampaignTiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(CampaignTiers, ChooseTheOffering) {
    const TierCase& c = GetParam();
    CampaignData data;
    data.country = c.country;
    data.ApplyRemoteTiers(c.tierCountry);
    for (const std::string& campaign : c.campaigns) data.Classify(campaign);
    const std::optional<OfferingChoice> choice = ChooseOffering(data);
    EXPECT_EQ(choice ? choice->offerId : "", c.offering);
}

INSTANTIATE_TEST_SUITE_P(Cases, CampaignTiers, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores here, and the names must still
    // differ after the replacement. The cast matters because isalnum is undefined for a negative
    // char.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(CampaignTiers, AClassificationGivesTheRecordsTheirUserAndTierTypes) {
    CampaignData data;
    data.country = "DE";
    const auto classified = data.Classify("summer_cpa");
    ASSERT_TRUE(classified);
    EXPECT_EQ(classified->userType, UserType::IAP);
    EXPECT_EQ(classified->tierType, TierType::Tier_1);
    EXPECT_TRUE(data.IsLoadSuccessed);
    // An empty result speaks for this call alone; as the last table row shows, the segment found
    // earlier stays in the data.
    EXPECT_FALSE(data.Classify("brand")) << "no segment: nothing for the records";
}

TEST(CampaignTiers, TheRemoteListsAreFinalOnlyWithASecondElementsTier2List) {
    CampaignData data;
    // The lists can be taken over while the result is false: this value has one element, its tier
    // 1 list is stored, yet it does not count as final.
    EXPECT_FALSE(data.ApplyRemoteTiers(R"([{"tier1": ["gb"], "tier2": ["es"]}])"));
    EXPECT_EQ(data.tier1Local, std::vector<std::string>{"gb"});
    EXPECT_TRUE(data.ApplyRemoteTiers(NewLists));
}

TEST(CampaignTiers, TheIaaRowsOfTheOfferingTable) {
    const auto d0 = ChooseOfferingIAA(false, false, true, true, true);
    ASSERT_TRUE(d0);
    EXPECT_EQ(d0->offerId, "offer_roasd0_tier_2");
    // The event name writes the tier without the underscore that the offer id has: tier2 against
    // tier_2.
    EXPECT_EQ(d0->event, "user_roasd0_tier2");
    const auto d7 = ChooseOfferingIAA(true, false, false, false, false);
    ASSERT_TRUE(d7);
    EXPECT_EQ(d7->event, "user_roasd7_tier0");
    EXPECT_FALSE(ChooseOfferingIAA(false, false, false, false, true));
}

}  // namespace
