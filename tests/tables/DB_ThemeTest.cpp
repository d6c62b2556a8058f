// The theme table: the shipped file, row values that name no scenery, and damaged files.
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tables/DB_Theme.h"

namespace {

std::filesystem::path WriteTable(const std::string& name, const std::string& text) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / name;
    // The temporary stream closes at the end of this statement, so the text is fully written
    // before the caller loads the file.
    std::ofstream(file) << text;
    return file;
}

TEST(DB_ThemeTest, TheShippedTableGivesEveryShippedLevelAScenery) {
    const Engine::Outcome<DB_Theme> table = DB_Theme::Load(DB_Theme::ShippedPath());
    ASSERT_TRUE(table) << table.error;
    EXPECT_TRUE(table->CheckDatabase());
    const ThemeType expected[] = {ThemeType::Paris, ThemeType::Boat, ThemeType::Market};
    // The sceneries repeat every three levels: level 3 has index 2, Market, and level 4 has index
    // 3 % 3 = 0, Paris again.
    for (int level = 1; level <= 7; ++level) EXPECT_EQ(table->GetModel(level).themeType, expected[(level - 1) % 3]);
}

TEST(DB_ThemeTest, AValueThatNamesNoSceneryBecomesParisAndAMissIsLogged) {
    // The numbers 0 and 7 name no scenery and load as Paris without failing the table, while 4 is
    // kept as Hallowen.
    const auto table = DB_Theme::Load(WriteTable("themes-values.json", R"({"dbs": [{"level": 1, "theme": 0},
        {"level": 2, "theme": 7}, {"level": 3, "theme": 4}]})"));
    ASSERT_TRUE(table) << table.error;
    EXPECT_EQ(table->GetModel(1).themeType, ThemeType::Paris);
    EXPECT_EQ(table->GetModel(2).themeType, ThemeType::Paris);
    EXPECT_EQ(table->GetModel(3).themeType, ThemeType::Hallowen);
    // The capture opens after the three hits, so the message it holds comes from the lookup of
    // level 40. That miss still gives a row, carrying the level asked for and Paris.
    Engine::Log::Capture log;
    const DB_Theme_Model missing = table->GetModel(40);
    EXPECT_EQ(missing.level, 40);
    EXPECT_EQ(missing.themeType, ThemeType::Paris);
    EXPECT_TRUE(log.Contains("Cant Find Item DB_Theme_Model: 40"));
    EXPECT_FALSE(table->GetModelCheckNull(40));
}

TEST(DB_ThemeTest, DamagedFilesFailWithTheReason) {
    // The reason is a part of the error text that must appear. An empty one is found in any
    // string, so the broken JSON case checks only that loading fails.
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"not JSON", "{\"dbs\": [", ""},
        {"a text theme", R"({"dbs": [{"level": 1, "theme": "Boat"}]})", "theme"},
        {"level zero", R"({"dbs": [{"level": 0, "theme": 1}]})", "level"},
        {"a level twice", R"({"dbs": [{"level": 2, "theme": 1}, {"level": 2, "theme": 3}]})", "column \"level\": key 2 is given twice"},
        {"rows not a list", R"({"dbs": 5})", "dbs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = DB_Theme::Load(WriteTable("themes-damaged.json", c.text));
        ASSERT_FALSE(table);
        EXPECT_NE(table.error.find(c.reason), std::string::npos) << table.error;
    }
    EXPECT_FALSE(DB_Theme::Load(std::filesystem::path(::testing::TempDir()) / "no-such-table.json"));
}

}  // namespace
