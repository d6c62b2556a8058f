// The board state: taps select buses only while Playing.
#pragma once

enum class GameState : int {
    Playing = 0,
    Booster_Sort = 1,
    Booster_Shuffle = 2,
    Booster_VIP = 3,
    CheckingFail = 4,  // defined; nothing enters it
};
