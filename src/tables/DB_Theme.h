// The scenery type of each level, as authored in the theme table (assets/DB/DB_Theme.json).
#pragma once

#include <filesystem>

#include "platform/text/Outcome.h"
#include "tables/DB_Base.h"
#include "tables/TableRows.h"

class DB_Theme : public DB_Base<DB_Theme_Model, &DB_Theme_Model::level> {
public:
    DB_Theme() {
        sheetName = "DB_Theme";
        keyDefault = 1;
    }

    // Reads a table file (see TableAssets.h). A damaged file or a level given twice fails with the reason.
    static Engine::Outcome<DB_Theme> Load(const std::filesystem::path& file);
    // assets/DB/DB_Theme.json
    static std::filesystem::path ShippedPath();

    // The row of `level`; a miss logs "Cant Find Item DB_Theme_Model: " and the level, and gives a row
    // of that level with Paris.
    DB_Theme_Model GetModel(int level) const;
    // The row of `level`, or nullptr (with "Cant Find Item DB_Theme_Model").
    const DB_Theme_Model* GetModelCheckNull(int level) const;
};
