// Level progress and one-time flags.
#pragma once

#include <vector>

#include "playerdata/economy/Enums.h"
#include "playerdata/economy/WinReward.h"
#include "playerdata/records/BasePrefs.h"

class GameInfoPrefs : public BasePrefs {
public:
    int level = 0;                               // index of the current level, from 0
    bool firstTimeOpenComplete_Sort = false;     // the Sort introduction was completed
    bool firstTimeOpenComplete_Shuffle = false;  // the Shuffle introduction was completed
    bool firstTimeOpenComplete_Vip = false;      // the VIP parking introduction was completed
    bool acceptShowBanner = false;               // banner advertisements may show
    std::vector<WinReward> lstWinReward;         // won and not paid yet, oldest first

    void OnLoad(const PrefsLoadContext&) override {}

    // The level number shown to the player, level + 1; every level threshold compares against it.
    int LevelReal() const;
    // Sort and Shuffle set their own flag; any other value sets the VIP flag.
    void SetFirstTimeOpenBoosterComplete(BoosterType boosterType);
    void SetAcceptShowBanner() { acceptShowBanner = true; }

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("level", self.level, FieldRule::NonNegative);
        v("firstTimeOpenComplete_Sort", self.firstTimeOpenComplete_Sort);
        v("firstTimeOpenComplete_Shuffle", self.firstTimeOpenComplete_Shuffle);
        v("firstTimeOpenComplete_Vip", self.firstTimeOpenComplete_Vip);
        v("acceptShowBanner", self.acceptShowBanner);
        v("lstWinReward", self.lstWinReward);
    }
    bool operator==(const GameInfoPrefs&) const = default;
};
