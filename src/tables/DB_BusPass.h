// One season-pass reward track (free or premium), a row per step.
#pragma once

#include "tables/DB_Base.h"
#include "tables/TableRows.h"

class DB_BusPass : public DB_Base<DB_BusPass_Model, &DB_BusPass_Model::id> {
public:
    DB_BusPass() { sheetName = "DB_BusPass"; }

    // The row of `id`; a miss logs "Cant Find Item DB_BusPass_Model: " and the id and gives the keyDefault row.
    const DB_BusPass_Model* GetModel(int id) const;
    // The row of `id`, or nullptr with the same message.
    const DB_BusPass_Model* GetModelCheckNull(int id) const;
};
