// The acquisition step of a start through the real game: a first run with no campaign known takes the
// default after 7 s and loads its offering, whose prices reach the shop's tables; a campaign from the
// attribution service decides instead; a later run classifies with the stored campaign at once, and an
// empty campaign reported after it changes nothing.
#include <fstream>

#include <gtest/gtest.h>

#include "StoreScenario.h"
#include "app/GameStartup.h"
#include "app/ScratchDataDir.h"
#include "monetisation/purchases/QOnController.h"
#include "platform/core/World.h"
#include "playerdata/data/DataManager.h"
#include "support/BoardHarness.h"
#include "tables/DataConnector.h"

namespace {

constexpr int Second = 60;

class CampaignStart : public ::testing::Test {
protected:
    void Start(const std::string& sandbox = "{}") {
        GameStartOptions options = OneBusGame(data.Path());
        options.sandbox = data.Path() / "sandbox.json";
        std::ofstream(*options.sandbox) << sandbox;
        options.level = 1;
        std::string error;
        ASSERT_TRUE(StartGame(world, options, error)) << error;
    }
    bool OfferingLoaded() { return QOnController::Instance()->qOnData->Price(ProductType::Coin1).has_value(); }
    ScratchDataDir data;
    Engine::World world;
};

TEST_F(CampaignStart, AFirstRunTakesTheDefaultCampaignAfterSevenSeconds) {
    Start();
    StoreScenario::Play(world, "", 7 * Second - 10);
    EXPECT_FALSE(OfferingLoaded()) << "no campaign before 7 s";
    EXPECT_NE(DataManager::Instance()->Prefs().GetInt("First_Open"), 1);
    StoreScenario::Play(world, "", Second);
    ASSERT_TRUE(OfferingLoaded());
    EXPECT_EQ(QOnController::Instance()->qOnData->Price(ProductType::Coin1)->identifier,
              "com.busyard.coin1.offer_roasd0_tier_3");
    EXPECT_EQ(DataConnector::Instance()->DB_Shop.GetModelCheckNull(0)->currencyCode, "VND") << "the price refresh ran";
    EXPECT_EQ(DataManager::Instance()->Prefs().GetInt("First_Open"), 1);
    EXPECT_EQ(DataManager::Instance()->UserInfoPrefs().userType, UserType::Free);
    EXPECT_EQ(DataManager::Instance()->UserInfoPrefs().tierType, TierType::Tier_3);
}

// The attribution service reports the campaign after 2 s: its offering, and no default at 7 s.
TEST_F(CampaignStart, TheAttributionServicesCampaignDecides) {
    Start(R"({"attribution": {"campaign": "spring_cpa", "delaySeconds": 2}})");
    StoreScenario::Play(world, "", 8 * Second);
    ASSERT_TRUE(OfferingLoaded());
    EXPECT_EQ(QOnController::Instance()->qOnData->Price(ProductType::Coin1)->identifier,
              "com.busyard.coin1.offer_iap_tier_3");
    EXPECT_EQ(DataManager::Instance()->UserInfoPrefs().userType, UserType::IAP);
    EXPECT_EQ(DataManager::Instance()->Prefs().GetInt("First_Open"), 1);
}

TEST_F(CampaignStart, ALaterRunClassifiesWithTheStoredCampaign) {
    Start();
    DataManager::Instance()->Prefs().SetInt("First_Open", 1);
    DataManager::Instance()->Prefs().SetString("Key_Campaign", "winter_cpa");
    DataManager::Instance()->RemotePrefs().jsonConfig = R"([{"tier1": ["vn"], "tier2": []}, {"tier1": [], "tier2": ["es"]}])";
    StoreScenario::Play(world, "", 3 * Second);  // past the attribution service's empty campaign at 2 s
    ASSERT_TRUE(OfferingLoaded());
    EXPECT_EQ(QOnController::Instance()->qOnData->Price(ProductType::Coin1)->identifier,
              "com.busyard.coin1.offer_iap_tier_1");
    EXPECT_EQ(DataManager::Instance()->UserInfoPrefs().userType, UserType::IAP);
}

}  // namespace
