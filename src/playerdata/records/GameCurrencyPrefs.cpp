// Coin and booster arithmetic with its change events.
#include "playerdata/records/GameCurrencyPrefs.h"

#include "framework/events/Server.h"
#include "platform/core/Log.h"
#include "playerdata/events/PlayerEvents.h"
#include "playerdata/records/Saturating.h"

using Corvan::Framework::Server;

namespace {

// A negative amount would turn a spend into a gain or a gain into a spend past zero.
bool RefusedAsNegative(std::string_view operation, std::string_view stock, int number) {
    // Zero is accepted, so adding or spending 0 succeeds and still raises the change events.
    if (number >= 0) return false;
    Engine::Log::Error("{} {} refused: the amount {} is negative", operation, stock, number);
    return true;
}

}  // namespace

// Sends the current value of all four stocks, so a coin change also refreshes booster listeners
// whose stock did not move.
void GameCurrencyPrefs::RaiseCoinAndBoosters() const {
    Server::Get<OnCoinChanged>().Dispatch(coin);
    Server::Get<OnBoosterChanged>().Dispatch(BoosterType::Sort, sort);
    Server::Get<OnBoosterChanged>().Dispatch(BoosterType::Shuffle, shuffle);
    Server::Get<OnBoosterChanged>().Dispatch(BoosterType::VIP, vip);
}

bool GameCurrencyPrefs::AddCoin(int number) {
    if (RefusedAsNegative("Add", "Coin", number)) return false;
    // The new balance is stored before the events go out, so a listener reading this record sees
    // the same number the event carries.
    coin = SaturatingAdd(coin, number);
    RaiseCoinAndBoosters();
    return true;
}

bool GameCurrencyPrefs::SubCoin(int number) {
    // A negative amount is logged, while too small a balance is refused silently; neither changes
    // the coins or raises an event. With 50 coins, spending 80 returns false and spending 50
    // leaves 0.
    if (RefusedAsNegative("Sub", "Coin", number) || coin < number) return false;
    coin = SaturatingSub(coin, number);
    RaiseCoinAndBoosters();
    return true;
}

// `stock` refers to the member being changed, and `booster` only labels the log line and the
// event, so the two must name the same booster. Unlike coins, only this one stock is announced.
bool GameCurrencyPrefs::AddBooster(int& stock, BoosterType booster, int number) {
    if (RefusedAsNegative("Add", EnumName(booster), number)) return false;
    stock = SaturatingAdd(stock, number);
    Server::Get<OnBoosterChanged>().Dispatch(booster, stock);
    return true;
}

bool GameCurrencyPrefs::SubBooster(int& stock, BoosterType booster, int number) {
    // Same rule as for coins: the whole amount is taken or nothing is.
    if (RefusedAsNegative("Sub", EnumName(booster), number) || stock < number) return false;
    stock = SaturatingSub(stock, number);
    Server::Get<OnBoosterChanged>().Dispatch(booster, stock);
    return true;
}

// These six wrappers fix the pairing of stock and booster type; a new booster needs its own pair
// here and a line in RaiseCoinAndBoosters.
bool GameCurrencyPrefs::AddShuffle(int number) { return AddBooster(shuffle, BoosterType::Shuffle, number); }
bool GameCurrencyPrefs::AddSort(int number) { return AddBooster(sort, BoosterType::Sort, number); }
bool GameCurrencyPrefs::AddVIP(int number) { return AddBooster(vip, BoosterType::VIP, number); }
bool GameCurrencyPrefs::SubShuffle(int number) { return SubBooster(shuffle, BoosterType::Shuffle, number); }
bool GameCurrencyPrefs::SubSort(int number) { return SubBooster(sort, BoosterType::Sort, number); }
bool GameCurrencyPrefs::SubVIP(int number) { return SubBooster(vip, BoosterType::VIP, number); }
