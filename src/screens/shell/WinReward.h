// A reward earned on a won board and paid when the main menu opens.
#pragma once

#include "playerdata/economy/Enums.h"
#include "playerdata/economy/RewardInfo.h"

struct WinReward {
    RewardInfo rewardInfo;
    CoinInPoint coinInPoint = CoinInPoint::win;
};
