/*
 * Reads a row's first reward by value, leaving the list itself unchanged.
 */
#include "tables/TableRows.h"

#include "platform/core/Log.h"

RewardInfo FirstReward(const std::vector<RewardInfo>& rewards) {
    if (!rewards.empty()) return rewards.front();
    Engine::Log::Error("Reward Error");
    return {CurrencyType::Coin, 1};
}
