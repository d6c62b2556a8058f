#include "tables/DB_Theme.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/text/JsonRecord.h"

namespace {

// The file's shape: the table's settings and its rows in authoring order.
struct ThemeRow {
    int level = 0;
    int theme = 0;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("level", self.level, Engine::Json::FieldRule::AtLeast(1));
        v("theme", self.theme);
    }
};

struct ThemeFile {
    std::string sheetName = "DB_Theme";
    int keyDefault = 1;
    std::vector<ThemeRow> dbs;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("sheetName", self.sheetName);
        v("keyDefault", self.keyDefault);
        v("dbs", self.dbs);
    }
};

}  // namespace

Engine::Outcome<DB_Theme> DB_Theme::Load(const std::filesystem::path& file) {
    using Result = Engine::Outcome<DB_Theme>;
    Engine::Outcome<Engine::Json::Value> json = Engine::Json::ParseFile(file);
    if (!json) return Result::Fail(std::move(json.error));
    Engine::Outcome<ThemeFile> read = Engine::Json::ReadStrict<ThemeFile>(*json);
    if (!read) return Result::Fail(std::move(read.error));
    DB_Theme table;
    table.sheetName = read->sheetName;
    table.keyDefault = read->keyDefault;
    for (const ThemeRow& row : read->dbs) {
        const ThemeType type = IsSceneryType(row.theme) ? static_cast<ThemeType>(row.theme) : ThemeType::Paris;
        if (!table.dbs.emplace(row.level, DB_Theme_Model{row.level, type}).second)
            return Result::Fail("level " + std::to_string(row.level) + " is given twice");
    }
    return Result::Ok(std::move(table));
}

std::filesystem::path DB_Theme::ShippedPath() { return Engine::Assets::Path("DB/DB_Theme.json"); }

DB_Theme_Model DB_Theme::GetModel(int level) const {
    if (auto found = dbs.find(level); found != dbs.end()) return found->second;
    Engine::Log::Error("Cant Find Item DB_Theme_Model: {}", level);
    return {level, ThemeType::Paris};
}

std::optional<DB_Theme_Model> DB_Theme::GetModelCheckNull(int level) const {
    if (auto found = dbs.find(level); found != dbs.end()) return found->second;
    Engine::Log::Error("Cant Find Item DB_Theme_Model");
    return std::nullopt;
}
