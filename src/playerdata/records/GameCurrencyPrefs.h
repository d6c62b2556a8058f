// Coins and booster stocks.
#pragma once

#include "playerdata/economy/Enums.h"
#include "playerdata/records/BasePrefs.h"

class GameCurrencyPrefs : public BasePrefs {
public:
    int coin = 0;     // coin balance
    int shuffle = 0;  // Shuffle boosters owned
    int sort = 0;     // Sort boosters owned
    int vip = 0;      // VIP parking boosters owned

    void OnLoad(const PrefsLoadContext&) override {}

    // Every operation refuses a negative `number` (false, an error line, nothing changed or raised), so
    // no amount from a table or a remote value can turn a spend into a gain or push a stock below 0.
    // Raise OnCoinChanged(coin), then OnBoosterChanged for Sort, Shuffle and VIP in that order.
    bool AddCoin(int number);
    // False, changing nothing and raising nothing, when the balance is below `number`.
    bool SubCoin(int number);
    // Each raises OnBoosterChanged(booster, new stock); the subtracts refuse, silently, a stock below `number`.
    bool AddShuffle(int number);
    bool AddSort(int number);
    bool AddVIP(int number);
    bool SubShuffle(int number);
    bool SubSort(int number);
    bool SubVIP(int number);

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("coin", self.coin);
        v("shuffle", self.shuffle);
        v("sort", self.sort);
        v("vip", self.vip);
    }
    bool operator==(const GameCurrencyPrefs&) const = default;

private:
    void RaiseCoinAndBoosters() const;
    static bool AddBooster(int& stock, BoosterType booster, int number);
    static bool SubBooster(int& stock, BoosterType booster, int number);
};
