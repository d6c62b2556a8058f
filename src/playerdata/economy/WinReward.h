// A reward earned on a won board and not paid yet. Stored with the level advance, so a game that ends
// before the payment pays it at the next start, once.
#pragma once

#include "playerdata/economy/Enums.h"
#include "playerdata/economy/RewardInfo.h"
#include "platform/text/JsonRecord.h"

struct WinReward {
    RewardInfo rewardInfo;
    CoinInPoint coinInPoint = CoinInPoint::win;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("rewardType", self.rewardInfo.rewardType);
        v("number", self.rewardInfo.number, Engine::Json::FieldRule::AtLeast(0));
        v("coinInPoint", self.coinInPoint);
    }
    bool operator==(const WinReward&) const = default;
};
