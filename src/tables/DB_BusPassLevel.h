// The pumpkins each season-pass level takes from the one before.
#pragma once

#include "tables/DB_Base.h"
#include "tables/TableRows.h"

class DB_BusPassLevel : public DB_Base<DB_BusPassLevel_Model, &DB_BusPassLevel_Model::level> {
public:
    DB_BusPassLevel() {
        sheetName = "DB_BusPassLevel";
        keyDefault = 1;
    }

    // The row of `level`; a miss logs "Cant Find Item DB_BusPassLevel_Model: " and the level and gives
    // the keyDefault row.
    const DB_BusPassLevel_Model* GetModel(int level) const;
};
