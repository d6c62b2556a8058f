// The reward routing: what each currency credits, at once, what it shows flying, and what it refuses.
#include <gtest/gtest.h>

#include "framework/events/Server.h"
#include "monetisation/RewardRouting.h"
#include "platform/core/Log.h"
#include "playerdata/data/GameData.h"
#include "tables/TableSet.h"
#include "tables/analytics/FirebaseManager.h"

namespace {

using Corvan::Framework::Server;

// Records the flights raised while it lives.
class Flights {
public:
    // The event is reached through a static Get and outlives this object, so the destructor must
    // remove the same object and method pair. Otherwise the next flight raised would call into a
    // destroyed recorder.
    Flights() { Server::Get<OnRewardFlight>().AddListener({this, &Flights::Add}); }
    ~Flights() { Server::Get<OnRewardFlight>().RemoveListener({this, &Flights::Add}); }
    std::vector<RewardFlight> seen;

private:
    void Add(RewardFlight flight) { seen.push_back(flight); }
};

// Comparing all five stocks at once means that a credit to the wrong currency fails a test as
// surely as a missing one. Fields left out are zero, so Stocks{} stands for a player with nothing.
struct Stocks {
    int coin = 0, shuffle = 0, sort = 0, vip = 0, pumpkin = 0;
    bool operator==(const Stocks&) const = default;
};

// Pumpkins are kept with the bus pass, apart from the other currencies. The result is a copy, so
// one taken before a claim can be compared with one taken after it.
Stocks Of(const GameData& data) {
    const GameCurrencyPrefs& c = data.GameCurrencyPrefs;
    return {c.coin, c.shuffle, c.sort, c.vip, data.BusPassPrefs.pumpkin};
}

struct LineCase {
    RewardInfo reward;
    Stocks after;  // from 10 of each
    // The packs, VIPSlot and NoAds, are accepted by ClaimReward but change none of the five stocks
    // and raise no flight.
    bool flies;
};

// Whether the analytics queue holds `event` (as "name a=1 b=2").
bool Queued(const std::string& event) {
    // The whole description is compared, name and parameters together, so an event with another
    // amount or source does not match.
    for (const auto& item : FirebaseManager::Instance()->Queued())
        if (item->Describe() == event) return true;
    return false;
}

class RewardLines : public ::testing::TestWithParam<LineCase> {
protected:
    Engine::World world;
};

TEST_P(RewardLines, AreCreditedWhenGranted) {
    GameData data;
    // Starting from 10 tells adding from overwriting: a claim of 500 coins has to end at 510, not
    // at 500.
    data.GameCurrencyPrefs.coin = data.GameCurrencyPrefs.shuffle = data.GameCurrencyPrefs.sort = data.GameCurrencyPrefs.vip = 10;
    data.BusPassPrefs.pumpkin = 10;
    Flights flights;
    EXPECT_TRUE(RewardRouting::ClaimReward(data, GetParam().reward, CoinInPoint::win));
    EXPECT_EQ(Of(data), GetParam().after);
    // This check is fatal because seen[0] is read next.
    ASSERT_EQ(flights.seen.size(), GetParam().flies ? 1u : 0u);
    if (GetParam().flies) EXPECT_EQ(flights.seen[0].reward, GetParam().reward);
    // Only the coin row may report a coin income. The rows after it expect this very event to be
    // absent, so the analytics queue must not carry over from one row to the next.
    EXPECT_EQ(Queued("material_in amount=500 from_m=win"),
              GetParam().reward.rewardType == CurrencyType::Coin);
}

INSTANTIATE_TEST_SUITE_P(Currencies, RewardLines,
                         ::testing::Values(LineCase{{CurrencyType::Coin, 500}, {510, 10, 10, 10, 10}, true},
                                           LineCase{{CurrencyType::Shuffle, 3}, {10, 13, 10, 10, 10}, true},
                                           LineCase{{CurrencyType::Sort, 2}, {10, 10, 12, 10, 10}, true},
                                           LineCase{{CurrencyType::VIP, 1}, {10, 10, 10, 11, 10}, true},
                                           LineCase{{CurrencyType::Pumpkin, 4}, {10, 10, 10, 10, 14}, true},
                                           LineCase{{CurrencyType::VIPSlot, 1}, {10, 10, 10, 10, 10}, false},
                                           LineCase{{CurrencyType::NoAds, 1}, {10, 10, 10, 10, 10}, false}));

TEST(RewardRouting, RefusesNegativeAmountsAndUnknownCurrenciesWithADiagnostic) {
    // The 42 is cast to a value outside the named currencies, so the routing has to refuse it
    // itself; the type system does not keep it out.
    for (const RewardInfo reward : {RewardInfo{CurrencyType::Coin, -500}, RewardInfo{CurrencyType::Pumpkin, -1},
                                    RewardInfo{static_cast<CurrencyType>(42), 5}}) {
        GameData data;
        data.GameCurrencyPrefs.coin = 100;
        const Stocks before = Of(data);
        Flights flights;
        // The capture and the recorder are created anew for each reward, which is what makes
        // exactly one error the right count every time.
        Engine::Log::Capture log;
        // A refusal has three sides, checked together: the result is false, the stocks stay as
        // they were, and no flight is raised. Taking -500 as a plain addition would move 100 coins
        // to -400.
        EXPECT_FALSE(RewardRouting::ClaimReward(data, reward, CoinInPoint::shop_coin));
        EXPECT_EQ(Of(data), before);
        EXPECT_TRUE(flights.seen.empty());
        ASSERT_EQ(log.Count(Engine::Log::Level::Error), 1);
        EXPECT_TRUE(log.Contains("Reward refused at shop_coin")) << log.lines[0].text;
    }
}

using Lines = std::vector<RewardInfo>;

// Keeps the order in which the flights were raised, so a comparison with a list also checks their
// sequence.
std::vector<CurrencyType> Flown(const Flights& flights) {
    std::vector<CurrencyType> currencies;
    for (const RewardFlight& flight : flights.seen) currencies.push_back(flight.reward.rewardType);
    return currencies;
}

// A line that this kind of row may not give is skipped and does not fail the claim: the pumpkins
// and NoAds add nothing, yet the result is true. Sort is credited without a flight, whereas a
// single Sort claim does raise one.
TEST(RewardRouting, AShopRowCreditsEveryLineAtOnceAndFliesOnlyItsCoins) {
    Engine::World world;
    GameData data;
    DB_Shop_Model row;
    row.rewards = {{CurrencyType::Coin, 500}, {CurrencyType::Sort, 2}, {CurrencyType::Pumpkin, 5}, {CurrencyType::NoAds, 1}};
    Flights flights;
    EXPECT_TRUE(RewardRouting::ClaimReward(data, row, CoinInPoint::shop_starter_pack));
    EXPECT_EQ(Of(data), (Stocks{500, 0, 2, 0, 0})) << "pumpkins and packs are not a shop row's to give";
    EXPECT_EQ(Flown(flights), std::vector{CurrencyType::Coin});
}

// The bus pass claim flies more than the shop claim does: VIP flies here next to the coins, in row
// order. The two pumpkins are skipped, and the result is still true.
TEST(RewardRouting, APassStepFliesItsCoinsAndBoostersAndSkipsTheRest) {
    Engine::World world;
    GameData data;
    DB_BusPass_Model row;
    row.rewards = {{CurrencyType::VIP, 1}, {CurrencyType::Coin, 80}, {CurrencyType::Pumpkin, 2}};
    Flights flights;
    EXPECT_TRUE(RewardRouting::ClaimReward_BusPass(data, row, CoinInPoint::bus_pass));
    EXPECT_EQ(Of(data), (Stocks{80, 0, 0, 1, 0}));
    EXPECT_EQ(Flown(flights), (std::vector{CurrencyType::VIP, CurrencyType::Coin}));
}

TEST(RewardRouting, APopupRowGivesItsCoins) {
    Engine::World world;
    GameData data;
    EXPECT_TRUE(RewardRouting::ClaimReward(data, DB_PopupConfig_Model{PopupConfigType::Win, 40, 1}, CoinInPoint::win));
    EXPECT_EQ(data.GameCurrencyPrefs.coin, 40);
    EXPECT_TRUE(Queued("material_in amount=40 from_m=win"));
    // The refused claim comes after a good one, so the 40 coins already held show that a negative
    // row takes nothing back.
    EXPECT_FALSE(RewardRouting::ClaimReward(data, DB_PopupConfig_Model{PopupConfigType::Win, -40, 1}, CoinInPoint::win));
    EXPECT_EQ(data.GameCurrencyPrefs.coin, 40);
}

TEST(RewardRouting, ARowWithOneBadLineGrantsNothing) {
    GameData data;
    DB_Shop_Model row;
    // The good line stands before the bad one. Crediting line by line would leave 500 coins behind
    // before reaching -2, so the row has to be checked in full before its first credit.
    row.rewards = {{CurrencyType::Coin, 500}, {CurrencyType::Sort, -2}};
    Flights flights;
    EXPECT_FALSE(RewardRouting::ClaimReward(data, row, CoinInPoint::shop_coin));
    EXPECT_EQ(Of(data), Stocks{});
    EXPECT_TRUE(flights.seen.empty());
}

// A missed row must not be answered with the default row: that would grant another product's goods.
TEST(RewardRouting, GrantsByKeyRefuseARowTheTableLacks) {
    Engine::World world;
    TableSet tables;
    DB_Shop_Model coins;
    coins.rewards = {{CurrencyType::Coin, 500}};
    // The tables hold a row under key 0 and no other, so keys 3, 1 and 9 miss, while key 0 serves
    // the two successful grants at the end.
    tables.DB_Shop.dbs[0] = coins;
    tables.DB_Pack.dbs[0] = coins;
    DB_BusPass_Model step;
    step.rewards = {{CurrencyType::Sort, 1}};
    tables.DB_BusPass_Free.dbs[0] = step;
    tables.DB_BusPass_IAP.dbs[0] = step;

    GameData data;
    Engine::Log::Capture log;
    EXPECT_FALSE(RewardRouting::GrantShopRow(data, tables, 3, CoinInPoint::shop_coin));
    EXPECT_FALSE(RewardRouting::GrantPackRow(data, tables, 1, CoinInPoint::enjoy_pack));
    // The flag picks the table: true reads DB_BusPass_IAP, as the log text below confirms, and
    // false reads DB_BusPass_Free.
    EXPECT_FALSE(RewardRouting::GrantBusPassStep(data, tables, true, 9));
    EXPECT_EQ(Of(data), Stocks{});
    // Two messages are expected for a miss: one that names the model the lookup failed for, and
    // one from the grant with the table and the key.
    EXPECT_TRUE(log.Contains("Cant Find Item DB_Shop_Model"));
    EXPECT_TRUE(log.Contains("Grant refused: DB_Shop has no row 3"));
    EXPECT_TRUE(log.Contains("Grant refused: DB_Pack has no row 1"));
    EXPECT_TRUE(log.Contains("Grant refused: DB_BusPass_IAP has no row 9"));

    EXPECT_TRUE(RewardRouting::GrantShopRow(data, tables, 0, CoinInPoint::shop_coin));
    EXPECT_TRUE(RewardRouting::GrantBusPassStep(data, tables, false, 0));
    // The sum of both grants, 500 coins and one Sort, also shows that the three refused ones
    // before them added nothing.
    EXPECT_EQ(Of(data), (Stocks{500, 0, 1, 0, 0}));
}

TEST(RewardRouting, PumpkinsGoThroughTheSeasonPassGainOnceOneIsSet) {
    GameData data;
    int gained = 0;
    // The gain function replaces the direct credit: it receives the 3 and the stock stays at 0, so
    // whoever sets it has to add the pumpkins.
    RewardRouting::SetPumpkinGain([&](GameData&, int number) { gained += number; });
    EXPECT_TRUE(RewardRouting::ClaimReward(data, {CurrencyType::Pumpkin, 3}, CoinInPoint::win));
    // The function is shared by all claims and captures a local by reference. Left in place, it
    // would be called after `gained` is gone, and the direct pumpkin credit of other tests would
    // not happen.
    RewardRouting::SetPumpkinGain(nullptr);
    EXPECT_EQ(gained, 3);
    EXPECT_EQ(data.BusPassPrefs.pumpkin, 0);
}

}  // namespace
