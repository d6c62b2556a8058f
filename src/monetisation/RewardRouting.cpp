/*
 * Turns reward lines into changes of the player's records and flight events for the screens. The
 * claim forms all end in ClaimLines, which first checks every line, then credits those the form's
 * rule does not skip and dispatches a flight where the rule asks for one. The grant forms find
 * their row by id and go on to a claim only when it exists. The one piece of shared state is the
 * pumpkin gain, which has to be set before the first pumpkin claim meant to pass through it.
 */
#include "monetisation/RewardRouting.h"

#include <span>

#include "framework/events/Server.h"
#include "platform/core/Log.h"
#include "playerdata/data/GameData.h"
#include "playerdata/records/Saturating.h"
#include "tables/TableSet.h"
#include "tables/analytics/FirebaseManager.h"

namespace RewardRouting {

namespace {

// A static inside the function is built on first use, so the gain can be set or read at any point
// of start-up. The reference lets SetPumpkinGain replace it.
std::function<void(GameData&, int)>& PumpkinGain() {
    static std::function<void(GameData&, int)> gain;
    return gain;
}

// With a gain set, the whole amount is handed to it and the count is not touched here; doing both
// could count the pumpkins twice.
void AddPumpkin(GameData& data, int number) {
    if (PumpkinGain()) {
        PumpkinGain()(data, number);
        return;
    }
    data.BusPassPrefs.pumpkin = SaturatingAdd(data.BusPassPrefs.pumpkin, number);
}

// The currency is tested first so that the amount message can name it; an unknown one is logged as
// its raw number. Zero is accepted and goes on like a positive amount.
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

// How a routing form treats a line of each currency.
enum class Handling { Skip, AtOnce, Flight };

using Rule = Handling (*)(CurrencyType);

Handling LineRule(CurrencyType currency) {
    return currency == CurrencyType::VIPSlot || currency == CurrencyType::NoAds ? Handling::Skip : Handling::Flight;
}

// Pumpkin, VIPSlot and NoAds fall to the default: such a line adds nothing, yet the claim still
// returns true.
Handling ShopRule(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Coin: return Handling::Flight;
        case CurrencyType::Shuffle:
        case CurrencyType::Sort:
        case CurrencyType::VIP: return Handling::AtOnce;
        default: return Handling::Skip;
    }
}

// Takes the same currencies as ShopRule and differs only in sending the items on a flight too.
Handling BusPassRule(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Coin:
        case CurrencyType::Shuffle:
        case CurrencyType::Sort:
        case CurrencyType::VIP: return Handling::Flight;
        default: return Handling::Skip;
    }
}

// Expects a line that has passed Refused. Only Coin is reported to analytics.
void Credit(GameData& data, const RewardInfo& reward, CoinInPoint point) {
    GameCurrencyPrefs& stock = data.GameCurrencyPrefs;
    switch (reward.rewardType) {
        case CurrencyType::Coin:
            stock.AddCoin(reward.number);
            FirebaseManager::Instance()->LogEvent_material_in(reward.number, point);
            break;
        case CurrencyType::Shuffle: stock.AddShuffle(reward.number); break;
        case CurrencyType::Sort: stock.AddSort(reward.number); break;
        case CurrencyType::VIP: stock.AddVIP(reward.number); break;
        case CurrencyType::Pumpkin: AddPumpkin(data, reward.number); break;
        // Every rule above skips these two, so ClaimLines never brings them here.
        case CurrencyType::VIPSlot:
        case CurrencyType::NoAds: break;
    }
}

bool ClaimLines(GameData& data, std::span<const RewardInfo> lines, CoinInPoint point, const RewardPath& path, Rule rule) {
    // A separate pass over all lines before any credit: with Coin 100 and Sort -1, a single loop
    // would have added the coins before meeting the bad line. Lines the rule would skip are
    // checked as well, and a row without lines succeeds.
    for (const RewardInfo& line : lines)
        if (Refused(line, point)) return false;
    for (const RewardInfo& line : lines) {
        const Handling handling = rule(line.rewardType);
        if (handling == Handling::Skip) continue;
        // Credit comes before the flight, so a listener reading the records already finds this
        // line's amount in them.
        Credit(data, line, point);
        if (handling == Handling::Flight) Fly(line, point, path);
    }
    return true;
}

// Takes the row as an untyped pointer so that one check serves both the shop and the pass models.
bool Missing(const void* row, const char* table, int id) {
    if (row) return false;
    Engine::Log::Error("Grant refused: {} has no row {}", table, id);
    return true;
}

}  // namespace

bool ClaimReward(GameData& data, const RewardInfo& reward, CoinInPoint point, const RewardPath& path) {
    return ClaimLines(data, std::span(&reward, 1), point, path, &LineRule);
}

bool ClaimReward(GameData& data, const DB_Shop_Model& row, CoinInPoint point, const RewardPath& path) {
    return ClaimLines(data, row.rewards, point, path, &ShopRule);
}

bool ClaimReward_BusPass(GameData& data, const DB_BusPass_Model& row, CoinInPoint point, const RewardPath& path) {
    return ClaimLines(data, row.rewards, point, path, &BusPassRule);
}

bool ClaimReward(GameData& data, const DB_PopupConfig_Model& row, CoinInPoint point, const RewardPath& path) {
    // A named local because the span only points at it; it has to live until ClaimLines returns.
    const RewardInfo coins(CurrencyType::Coin, row.coin);
    return ClaimLines(data, std::span(&coins, 1), point, path, &LineRule);
}

bool GrantShopRow(GameData& data, const TableSet& tables, int id, CoinInPoint point, const RewardPath& path) {
    const DB_Shop_Model* row = tables.DB_Shop.GetModelCheckNull(id);
    // The && keeps a null row from being dereferenced: ClaimReward runs only when Missing has
    // returned false.
    return !Missing(row, "DB_Shop", id) && ClaimReward(data, *row, point, path);
}

bool GrantPackRow(GameData& data, const TableSet& tables, int id, CoinInPoint point, const RewardPath& path) {
    const DB_Shop_Model* row = tables.DB_Pack.GetModelCheckNull(id);
    return !Missing(row, "DB_Pack", id) && ClaimReward(data, *row, point, path);
}

bool GrantBusPassStep(GameData& data, const TableSet& tables, bool premium, int id, const RewardPath& path) {
    // Bound by reference, so no table is copied. The same flag picks the table name for the log
    // below, and the two choices must stay in step.
    const DB_BusPass& track = premium ? tables.DB_BusPass_IAP : tables.DB_BusPass_Free;
    const DB_BusPass_Model* row = track.GetModelCheckNull(id);
    return !Missing(row, premium ? "DB_BusPass_IAP" : "DB_BusPass_Free", id) &&
           ClaimReward_BusPass(data, *row, CoinInPoint::bus_pass, path);
}

// Replaces any earlier gain; an empty function brings back the direct addition to the record.
void SetPumpkinGain(std::function<void(GameData&, int)> gain) { PumpkinGain() = std::move(gain); }

}  // namespace RewardRouting
