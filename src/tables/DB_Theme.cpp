/*
 * Loads the theme table from its JSON asset through the shared table reader and answers which
 * scenery a level has.
 */
#include "tables/DB_Theme.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "tables/TableAssets.h"

Engine::Outcome<DB_Theme> DB_Theme::Load(const std::filesystem::path& file) {
    return TableAsset::LoadTable<DB_Theme>(file);
}

std::filesystem::path DB_Theme::ShippedPath() { return Engine::Assets::Path("DB/DB_Theme.json"); }

// Returned by value because a miss is answered with a row built here; keyDefault plays no part.
DB_Theme_Model DB_Theme::GetModel(int level) const {
    if (const DB_Theme_Model* row = Find(level)) return *row;
    Engine::Log::Error("Cant Find Item DB_Theme_Model: {}", level);
    return {level, ThemeType::Paris};
}

const DB_Theme_Model* DB_Theme::GetModelCheckNull(int level) const {
    return FindOrNull(level, [] { Engine::Log::Error("Cant Find Item DB_Theme_Model"); });
}
