// A reward cell: reward lines "Currency,amount" separated by ";", maybe wrapped in "[" "]", spaces around
// parts ignored ("[Coin,500;Sort,2]"). An empty cell or "@null" holds no lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Outcome.h"
#include "playerdata/economy/RewardInfo.h"

// The lines of `cell`, or why it is not a reward cell (an unknown currency, an amount that is not a
// whole number, or a negative one: a negative grant would take goods away).
Engine::Outcome<std::vector<RewardInfo>> ParseRewardCell(std::string_view cell);

// The canonical cell of `rewards`: "[Coin,500;Sort,2]", or "" with no lines. ParseRewardCell reads it back.
std::string RewardCellText(const std::vector<RewardInfo>& rewards);
