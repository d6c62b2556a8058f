// What a won level earns and when it is paid. The earnings are queued (Manager::lstWinReward, stored
// with the level advance) the moment the level is won; the win dialog pays them below level 5, the main
// menu from level 5 on, and a start after a game that ended before paying them pays them at once.
#pragma once

#include "playerdata/economy/Enums.h"

namespace WinRewards {

inline constexpr int PumpkinReward = 1;

// The dialog returns to the main menu from the level before the season pass unlocks (5) on.
bool IsBackToHome(int level);
// The pumpkin row shows: the season pass is collecting pumpkins, or the level won unlocks it next.
bool ShowsPumpkin(int level);
// The Win row's coins (the popup-config table's row for the player's booster setting).
int WinCoins();
// The Win row allows the doubling by video (never on level 1).
bool OffersDouble(int level);

// The earnings of a level won now (the doubling a video earns is the same once more): the Win row's
// coins, and from level 5 on the pumpkin when its row shows.
void QueueEarned(int level);
// Pays what is still queued at once, without flights: a run that ended before paying it.
void PayLeftovers();

}  // namespace WinRewards
