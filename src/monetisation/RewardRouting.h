// The one routing every grant goes through. The records are credited when the grant is made, so the
// DataManager stores them at the end of that frame; the coin and item flights the screens draw only show
// what has already been credited. A grant that is refused changes nothing and says why in the log.
#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "framework/events/BaseEvent.h"
#include "playerdata/economy/RewardInfo.h"

struct DB_BusPass_Model;
struct DB_PopupConfig_Model;
struct DB_Shop_Model;
struct GameData;
struct TableSet;

// A credited reward for the screens to show flying from `from` to `to` (none: the registered coin
// counter, or the item's own button).
struct RewardFlight {
    RewardInfo reward;
    CoinInPoint point = CoinInPoint::none;
    glm::vec2 from{0.0f};
    std::optional<glm::vec2> to;
};
struct OnRewardFlight : Corvan::Framework::BaseEvent<RewardFlight> {};

// Where a reward starts and ends on screen.
struct RewardPath {
    glm::vec2 from{0.0f};
    std::optional<glm::vec2> to;
};

namespace RewardRouting {

// One reward line: Coin is credited with "material_in" and a coin flight; Shuffle, Sort, VIP and Pumpkin
// with an item flight; VIPSlot and NoAds (unlocked by purchases, never by a line) are skipped. False when
// refused: a negative amount or a currency outside the enumeration.
bool ClaimReward(GameData& data, const RewardInfo& reward, CoinInPoint point, const RewardPath& path = {});

// A row is credited whole or not at all: one negative line or unknown currency refuses every line.
// A shop or pack row, line by line: coins as above; Shuffle, Sort and VIP added at once, with no flight;
// other currencies skipped.
bool ClaimReward(GameData& data, const DB_Shop_Model& row, CoinInPoint point, const RewardPath& path = {});
// A season-pass step, line by line: coins as above; Shuffle, Sort and VIP with an item flight; other
// currencies skipped.
bool ClaimReward_BusPass(GameData& data, const DB_BusPass_Model& row, CoinInPoint point, const RewardPath& path = {});
// A popup's row: its `coin` amount as a coin line.
bool ClaimReward(GameData& data, const DB_PopupConfig_Model& row, CoinInPoint point, const RewardPath& path = {});

// The granting paths by key. The row must be there: a miss is refused with "Grant refused: ..." (after
// the table's own "Cant Find Item ..."), never answered with the default row's goods.
bool GrantShopRow(GameData& data, const TableSet& tables, int id, CoinInPoint point, const RewardPath& path = {});
bool GrantPackRow(GameData& data, const TableSet& tables, int id, CoinInPoint point, const RewardPath& path = {});
// A step of the free track, or of the premium one with `premium`, from the point bus_pass.
bool GrantBusPassStep(GameData& data, const TableSet& tables, bool premium, int id, const RewardPath& path = {});

// Pumpkins go to the season pass through this gain (its level rule); until one is set they are added to
// the pass record's pumpkin count, which the pass levels up from at its next gain.
void SetPumpkinGain(std::function<void(GameData&, int)> gain);

}  // namespace RewardRouting
