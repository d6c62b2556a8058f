// Coins per level as authored (loaded, not consulted by the game in this version).
#pragma once

#include "tables/DB_Base.h"
#include "tables/TableRows.h"

class DB_CoinReward : public DB_Base<DB_CoinReward_Model, &DB_CoinReward_Model::level> {
public:
    DB_CoinReward() {
        sheetName = "DB_CoinReward";
        keyDefault = 1;
    }

    // The row of `level`; a miss logs "Cant Find Item DB_CoinReward_Model" and gives the keyDefault row.
    const DB_CoinReward_Model* GetModel(int level) const;
};
