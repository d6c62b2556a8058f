// The one routing every grant goes through. The records are credited when the grant is made, so the
// DataManager stores them at the end of that frame; the coin and item flights the screens draw only show
// what has already been credited. A grant that is refused changes nothing and says why in the log.
#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "framework/events/BaseEvent.h"
#include "playerdata/economy/RewardInfo.h"

struct GameData;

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

// Pumpkins go to the season pass through this gain (its level rule); until one is set they are added to
// the pass record's pumpkin count, which the pass levels up from at its next gain.
void SetPumpkinGain(std::function<void(GameData&, int)> gain);

}  // namespace RewardRouting
