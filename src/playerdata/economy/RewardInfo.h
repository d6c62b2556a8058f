// One reward line and one booster line of the economy.
#pragma once

#include "playerdata/economy/Enums.h"

// Pairs an amount with a currency or a booster type as plain values: both structs compare field by
// field, default to zero of enumerator 0, and keep the number as given.
struct RewardInfo {
    CurrencyType rewardType = CurrencyType::Coin;
    int number = 0;
    RewardInfo() = default;
    RewardInfo(CurrencyType rewardType, int number) : rewardType(rewardType), number(number) {}
    bool operator==(const RewardInfo&) const = default;
};

struct ItemData {
    BoosterType boosterType = BoosterType::Sort;
    int number = 0;
    ItemData() = default;
    ItemData(BoosterType boosterType, int number) : boosterType(boosterType), number(number) {}
    bool operator==(const ItemData&) const = default;
};
