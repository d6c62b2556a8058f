// The reward routing: what each currency credits, at once, what it shows flying, and what it refuses.
#include <gtest/gtest.h>

#include "framework/events/Server.h"
#include "monetisation/RewardRouting.h"
#include "platform/core/Log.h"
#include "playerdata/data/GameData.h"

namespace {

using Corvan::Framework::Server;

// Records the flights raised while it lives.
class Flights {
public:
    Flights() { Server::Get<OnRewardFlight>().AddListener({this, &Flights::Add}); }
    ~Flights() { Server::Get<OnRewardFlight>().RemoveListener({this, &Flights::Add}); }
    std::vector<RewardFlight> seen;

private:
    void Add(RewardFlight flight) { seen.push_back(flight); }
};

struct Stocks {
    int coin = 0, shuffle = 0, sort = 0, vip = 0, pumpkin = 0;
    bool operator==(const Stocks&) const = default;
};

Stocks Of(const GameData& data) {
    const GameCurrencyPrefs& c = data.GameCurrencyPrefs;
    return {c.coin, c.shuffle, c.sort, c.vip, data.BusPassPrefs.pumpkin};
}

struct LineCase {
    RewardInfo reward;
    Stocks after;  // from 10 of each
    bool flies;
};

class RewardLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(RewardLines, AreCreditedWhenGranted) {
    GameData data;
    data.GameCurrencyPrefs.coin = data.GameCurrencyPrefs.shuffle = data.GameCurrencyPrefs.sort = data.GameCurrencyPrefs.vip = 10;
    data.BusPassPrefs.pumpkin = 10;
    Flights flights;
    Engine::Log::Capture log;
    EXPECT_TRUE(RewardRouting::ClaimReward(data, GetParam().reward, CoinInPoint::win));
    EXPECT_EQ(Of(data), GetParam().after);
    ASSERT_EQ(flights.seen.size(), GetParam().flies ? 1u : 0u);
    if (GetParam().flies) EXPECT_EQ(flights.seen[0].reward, GetParam().reward);
    EXPECT_EQ(log.Contains("Analytics event \"material_in\" amount=500 from_m=win"),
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
    for (const RewardInfo reward : {RewardInfo{CurrencyType::Coin, -500}, RewardInfo{CurrencyType::Pumpkin, -1},
                                    RewardInfo{static_cast<CurrencyType>(42), 5}}) {
        GameData data;
        data.GameCurrencyPrefs.coin = 100;
        const Stocks before = Of(data);
        Flights flights;
        Engine::Log::Capture log;
        EXPECT_FALSE(RewardRouting::ClaimReward(data, reward, CoinInPoint::shop_coin));
        EXPECT_EQ(Of(data), before);
        EXPECT_TRUE(flights.seen.empty());
        ASSERT_EQ(log.Count(Engine::Log::Level::Error), 1);
        EXPECT_TRUE(log.Contains("Reward refused at shop_coin")) << log.lines[0].text;
    }
}

TEST(RewardRouting, PumpkinsGoThroughTheSeasonPassGainOnceOneIsSet) {
    GameData data;
    int gained = 0;
    RewardRouting::SetPumpkinGain([&](GameData&, int number) { gained += number; });
    EXPECT_TRUE(RewardRouting::ClaimReward(data, {CurrencyType::Pumpkin, 3}, CoinInPoint::win));
    RewardRouting::SetPumpkinGain(nullptr);
    EXPECT_EQ(gained, 3);
    EXPECT_EQ(data.BusPassPrefs.pumpkin, 0);
}

}  // namespace
