// The reward flights over a live board with its HUD: a coin grant is in the balance at once and ten
// coins fly to the counter whatever the amount, raising it over the popups until a second after the
// last one lands; items fly only to a given point; every flyer goes back to its pool, also when the
// scene goes mid-flight.
#include <algorithm>

#include <gtest/gtest.h>

#include "board/gameplay/Gameplay.h"
#include "framework/pool/PoolKeys.h"
#include "platform/core/World.h"
#include "playerdata/data/DataManager.h"
#include "screens/flight/FlightHooks.h"
#include "screens/flight/FlightPools.h"
#include "screens/flight/PopupCollectCoin.h"
#include "screens/flight/PopupCollectItem.h"
#include "screens/hud/CoinValidate.h"
#include "screens/hud/PopupGamePlay.h"
#include "screens/shell/Manager.h"
#include "support/BoardHarness.h"
#include "support/GameSounds.h"

namespace {

namespace Keys = Corvan::Framework::PoolKeys;

class RewardFlight : public BoardHarness {
protected:
    void SetUp() override {
        WithHud();
        InstallGameSounds(world);
        FlightPools::Create(world);
        FlightHooks::Install();
        Manager::Instance();
        Boot(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}));
        Step();
    }
    CoinValidate& Counter() const { return *PopupGamePlay::Instance()->coinCounter; }
    int Coins() const { return DataManager::Instance()->GameCurrencyPrefs().coin; }
    int CountPlayed(const std::string& sound) const {
        const auto played = PlayedSounds();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }
};

TEST_F(RewardFlight, TenCoinsFlyToTheRaisedCounterWhateverTheAmount) {
    for (const int amount : {1, 1000}) {
        SCOPED_TRACE(amount);
        const int before = Coins();
        const int pulsesBefore = CountPlayed("CoinReward");
        Manager::Instance()->ClaimReward(RewardInfo(CurrencyType::Coin, amount), CoinInPoint::win, {540, 960}, std::nullopt);
        EXPECT_EQ(Coins(), before + amount) << "credited at the grant";
        Step(55);  // the last coin has spawned; none has landed
        ASSERT_NE(PopupCollectCoin::Instance(), nullptr);
        EXPECT_EQ(PopupCollectCoin::Instance()->Flying(), PopupCollectCoin::FlyerCount);
        EXPECT_TRUE(Counter().IsShownInTop());
        EXPECT_EQ(Counter().currencyValue, before) << "the counter holds its count until the first coin lands";
        Step(75);  // every coin has landed (the last 2.1 s after the grant)
        EXPECT_EQ(PopupCollectCoin::Instance()->Flying(), 0);
        EXPECT_EQ(CountPlayed("CoinReward") - pulsesBefore, PopupCollectCoin::FlyerCount);
        EXPECT_EQ(world.spawnPools.CountFree(Keys::coin), FlightPools::PreparedCoins);
        Step(62);  // a second after the last landing
        EXPECT_FALSE(Counter().IsShownInTop());
        EXPECT_EQ(Counter().currencyValue, before + amount);
    }
}

TEST_F(RewardFlight, ItemsFlyOnlyToAGivenPointAndAreCreditedAtOnce) {
    Manager::Instance()->ClaimReward(RewardInfo(CurrencyType::Sort, 3), CoinInPoint::win, {540, 960}, std::nullopt);
    EXPECT_EQ(DataManager::Instance()->GameCurrencyPrefs().sort, 3);
    Step(30);
    ASSERT_NE(PopupCollectItem::Instance(), nullptr);
    EXPECT_EQ(PopupCollectItem::Instance()->Flying(), 0) << "no point to fly to: no icons";

    Manager::Instance()->ClaimReward(RewardInfo(CurrencyType::Shuffle, 3), CoinInPoint::win, {540, 960}, glm::vec2(100, 1800));
    Step(25);
    EXPECT_EQ(PopupCollectItem::Instance()->Flying(), 3);
    Step(90);
    EXPECT_EQ(PopupCollectItem::Instance()->Flying(), 0);
    EXPECT_EQ(world.spawnPools.CountFree(Keys::item), FlightPools::PreparedItems);
}

TEST_F(RewardFlight, FlyersGoBackToTheirPoolsWhenTheSceneGoesMidFlight) {
    Manager::Instance()->ClaimReward(RewardInfo(CurrencyType::Coin, 50), CoinInPoint::win, {540, 960}, std::nullopt);
    Step(40);
    ASSERT_GT(PopupCollectCoin::Instance()->Flying(), 0);
    const Engine::Handle<Gameplay> before(&Board());  // by handle: the new board may take the old one's address
    Gameplay::LoadBoardScene();
    ASSERT_TRUE(StepUntil([&] { return Gameplay::Instance() && Engine::Handle<Gameplay>(Gameplay::Instance()) != before; }, 10));
    EXPECT_EQ(world.spawnPools.CountFree(Keys::coin), FlightPools::PreparedCoins);
    EXPECT_EQ(world.spawnPools.CountFree(Keys::coin_impart), FlightPools::PreparedImpacts);
    EXPECT_EQ(Coins(), 50);
    Step(120);  // nothing of the old flight runs on
    EXPECT_EQ(Coins(), 50);
}

}  // namespace
