// Level number and booster introduction flags.
#include "playerdata/records/GameInfoPrefs.h"

#include "playerdata/records/Saturating.h"

// At INT_MAX the sum stays at INT_MAX; a wrap would give a negative level number, which falls
// below every level threshold compared against it.
int GameInfoPrefs::LevelReal() const { return SaturatingAdd(level, 1); }

void GameInfoPrefs::SetFirstTimeOpenBoosterComplete(BoosterType boosterType) {
    switch (boosterType) {
        case BoosterType::Sort: firstTimeOpenComplete_Sort = true; break;
        case BoosterType::Shuffle: firstTimeOpenComplete_Shuffle = true; break;
        default: firstTimeOpenComplete_Vip = true; break;
    }
}
