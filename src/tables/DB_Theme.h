// The scenery type of each level, as authored in the theme table (assets/DB/DB_Theme.json).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/Outcome.h"
#include "tables/ThemeType.h"

struct DB_Theme_Model {
    int level = 0;
    ThemeType themeType = ThemeType::Paris;
};

class DB_Theme {
public:
    std::string sheetName = "DB_Theme";
    int keyDefault = 1;
    std::map<int, DB_Theme_Model> dbs;  // by level number

    // Reads a table file: rows of "level" and "theme" (an integer; one that names no scenery type
    // becomes Paris). A damaged file or a level given twice fails with the reason.
    static Engine::Outcome<DB_Theme> Load(const std::filesystem::path& file);
    // assets/DB/DB_Theme.json
    static std::filesystem::path ShippedPath();

    // The row of `level`; a miss logs "Cant Find Item DB_Theme_Model: " and the level, and gives a row
    // of that level with Paris.
    DB_Theme_Model GetModel(int level) const;
    // The row of `level`, or nothing (with "Cant Find Item DB_Theme_Model").
    std::optional<DB_Theme_Model> GetModelCheckNull(int level) const;

    int Count() const { return static_cast<int>(dbs.size()); }
    bool CheckDatabase() const { return !dbs.empty(); }
};
