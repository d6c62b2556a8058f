// What the booster, revival, win and free-coin popups cost or give, one row per popup.
#pragma once

#include "tables/DB_Base.h"
#include "tables/TableRows.h"

class DB_PopupConfig : public DB_Base<DB_PopupConfig_Model, &DB_PopupConfig_Model::popupConfigType> {
public:
    DB_PopupConfig() { sheetName = "DB_PopupConfig"; }

    // The row of `type`; a miss logs "Cant Find Item DB_PopupConfig_Model: " and the type's name and
    // gives the keyDefault row.
    const DB_PopupConfig_Model* GetModel(PopupConfigType type) const;
};
