// Coin and booster arithmetic with its change events.
#include "playerdata/records/GameCurrencyPrefs.h"

#include "framework/events/Server.h"
#include "playerdata/events/PlayerEvents.h"
#include "playerdata/records/Saturating.h"

using Corvan::Framework::Server;

void GameCurrencyPrefs::RaiseCoinAndBoosters() const {
    Server::Get<OnCoinChanged>().Dispatch(coin);
    Server::Get<OnBoosterChanged>().Dispatch(BoosterType::Sort, sort);
    Server::Get<OnBoosterChanged>().Dispatch(BoosterType::Shuffle, shuffle);
    Server::Get<OnBoosterChanged>().Dispatch(BoosterType::VIP, vip);
}

void GameCurrencyPrefs::AddCoin(int number) {
    coin = SaturatingAdd(coin, number);
    RaiseCoinAndBoosters();
}

bool GameCurrencyPrefs::SubCoin(int number) {
    if (coin < number) return false;
    coin = SaturatingSub(coin, number);
    RaiseCoinAndBoosters();
    return true;
}

void GameCurrencyPrefs::AddBooster(int& stock, BoosterType booster, int number) {
    stock = SaturatingAdd(stock, number);
    Server::Get<OnBoosterChanged>().Dispatch(booster, stock);
}

bool GameCurrencyPrefs::SubBooster(int& stock, BoosterType booster, int number) {
    if (stock < number) return false;
    stock = SaturatingSub(stock, number);
    Server::Get<OnBoosterChanged>().Dispatch(booster, stock);
    return true;
}

void GameCurrencyPrefs::AddShuffle(int number) { AddBooster(shuffle, BoosterType::Shuffle, number); }
void GameCurrencyPrefs::AddSort(int number) { AddBooster(sort, BoosterType::Sort, number); }
void GameCurrencyPrefs::AddVIP(int number) { AddBooster(vip, BoosterType::VIP, number); }
bool GameCurrencyPrefs::SubShuffle(int number) { return SubBooster(shuffle, BoosterType::Shuffle, number); }
bool GameCurrencyPrefs::SubSort(int number) { return SubBooster(sort, BoosterType::Sort, number); }
bool GameCurrencyPrefs::SubVIP(int number) { return SubBooster(vip, BoosterType::VIP, number); }
