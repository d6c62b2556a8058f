// The season pass of the running game: the player's record on the game's clock (DataManager) with the
// shipped level table (DataConnector). The rules themselves are BusPassPrefs'.
#pragma once

#include "playerdata/economy/Enums.h"

class BusPassPrefs;

class BusPass {
public:
    static BusPassPrefs& Prefs();

    // May open the event (see BusPassPrefs::GetStateBusPassEvent).
    static BusPassEventState GetStateBusPassEvent();
    static int GetSecEndEvent();
    static int GetSecCloseEvent();
    // What the state counts down to: the end while Unlocked, the close while Ended; 0 otherwise.
    static int SecondsLeft(BusPassEventState state);

    static void AddPumpkin(int number);
    static bool IsClaimPumpkin();
    static bool IsActiveBonusPig();
};
