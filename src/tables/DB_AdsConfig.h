// Interstitial settings per acquisition tier (loaded, not consulted by the game in this version).
#pragma once

#include "tables/DB_Base.h"
#include "tables/TableRows.h"

class DB_AdsConfig : public DB_Base<DB_AdsConfig_Model, &DB_AdsConfig_Model::id> {
public:
    DB_AdsConfig() {
        sheetName = "DB_AdsConfig";
        keyDefault = 1;
    }

    // The row of `tier`; a miss logs "Cant Find Item DB_AdsConfig_Model: " and the tier's name and gives
    // the keyDefault row.
    const DB_AdsConfig_Model* GetModel(TierType tier) const;
};
