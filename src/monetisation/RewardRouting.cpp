#include "monetisation/RewardRouting.h"

#include "framework/events/Server.h"
#include "monetisation/Analytics.h"
#include "platform/core/Log.h"
#include "playerdata/data/GameData.h"
#include "playerdata/records/Saturating.h"

namespace RewardRouting {

namespace {

std::function<void(GameData&, int)>& PumpkinGain() {
    static std::function<void(GameData&, int)> gain;
    return gain;
}

void AddPumpkin(GameData& data, int number) {
    if (PumpkinGain()) {
        PumpkinGain()(data, number);
        return;
    }
    data.BusPassPrefs.pumpkin = SaturatingAdd(data.BusPassPrefs.pumpkin, number);
}

bool Refused(const RewardInfo& reward, CoinInPoint point) {
    if (!IsDefined(reward.rewardType)) {
        Engine::Log::Error("Reward refused at {}: currency {} is unknown", EnumName(point),
                           static_cast<int>(reward.rewardType));
        return true;
    }
    if (reward.number < 0) {
        Engine::Log::Error("Reward refused at {}: {} {} is a negative amount", EnumName(point), EnumName(reward.rewardType),
                           reward.number);
        return true;
    }
    return false;
}

void Fly(const RewardInfo& reward, CoinInPoint point, const RewardPath& path) {
    Corvan::Framework::Server::Get<OnRewardFlight>().Dispatch(RewardFlight{reward, point, path.from, path.to});
}

}  // namespace

bool ClaimReward(GameData& data, const RewardInfo& reward, CoinInPoint point, const RewardPath& path) {
    if (Refused(reward, point)) return false;
    GameCurrencyPrefs& stock = data.GameCurrencyPrefs;
    switch (reward.rewardType) {
        case CurrencyType::Coin:
            stock.AddCoin(reward.number);
            Analytics::LogEvent_material_in(reward.number, point);
            break;
        case CurrencyType::Shuffle: stock.AddShuffle(reward.number); break;
        case CurrencyType::Sort: stock.AddSort(reward.number); break;
        case CurrencyType::VIP: stock.AddVIP(reward.number); break;
        case CurrencyType::Pumpkin: AddPumpkin(data, reward.number); break;
        case CurrencyType::VIPSlot:
        case CurrencyType::NoAds: return true;
    }
    Fly(reward, point, path);
    return true;
}

void SetPumpkinGain(std::function<void(GameData&, int)> gain) { PumpkinGain() = std::move(gain); }

}  // namespace RewardRouting
