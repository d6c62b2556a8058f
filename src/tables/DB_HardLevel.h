// The levels marked hard, keyed by level number.
#pragma once

#include "tables/DB_Base.h"
#include "tables/TableRows.h"

class DB_HardLevel : public DB_Base<DB_HardLevel_Model, &DB_HardLevel_Model::hard_level> {
public:
    DB_HardLevel() { sheetName = "DB_HardLevel"; }

    // The row of `level`; a miss logs "Cant Find Item DB_HardLevel_Model: " and the level and gives the
    // keyDefault row.
    const DB_HardLevel_Model* GetModel(int level) const;
    // Whether `level` is marked hard; a level not listed is simply not hard, so nothing is logged.
    bool IsHard(int level) const { return Find(level) != nullptr; }
};
