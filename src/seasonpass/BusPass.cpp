// The season pass bound to the game's player data and tables.
#include "seasonpass/BusPass.h"

#include "playerdata/data/DataManager.h"
#include "tables/DataConnector.h"

namespace {

int LevelReal() { return DataManager::Instance()->GameInfoPrefs().LevelReal(); }
// The time comes from DataManager, so the state and both countdowns are measured on the same
// clock.
Engine::DateTime Now() { return DataManager::Instance()->GetTimeNow(); }
const DB_BusPassLevel& Levels() { return DataConnector::Instance()->DB_BusPassLevel; }

}  // namespace

BusPassPrefs& BusPass::Prefs() { return DataManager::Instance()->BusPassPrefs(); }

BusPassEventState BusPass::GetStateBusPassEvent() { return Prefs().GetStateBusPassEvent(Now(), LevelReal()); }

int BusPass::GetSecEndEvent() { return Prefs().GetSecEndEvent(Now()); }

int BusPass::GetSecCloseEvent() { return Prefs().GetSecCloseEvent(Now()); }

// Uses the state it is given and does not query it again, so pass one just read: with an old
// Unlocked, the result would still count to the end and not to the close.
int BusPass::SecondsLeft(BusPassEventState state) {
    switch (state) {
        case BusPassEventState::Unlocked: return GetSecEndEvent();
        case BusPassEventState::Ended: return GetSecCloseEvent();
        // Listed without a default, so that a compiler can point out a newly added state.
        case BusPassEventState::Lock:
        case BusPassEventState::Closed: break;
    }
    return 0;
}

void BusPass::AddPumpkin(int number) { Prefs().AddPumpkin(number, Levels()); }

bool BusPass::IsClaimPumpkin() { return Prefs().IsClaimPumpkin(Now(), LevelReal(), Levels()); }

bool BusPass::IsActiveBonusPig() { return Prefs().IsActiveBonusPig(Levels()); }
