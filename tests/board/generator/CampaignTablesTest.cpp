// The tables that go with the shipped levels: a scenery row for every level, and a hard-level table in
// the table shape whose rows name shipped levels.
#include <set>

#include <gtest/gtest.h>

#include "board/level/LevelListSo.h"
#include "platform/core/Assets.h"
#include "platform/text/Json.h"
#include "tables/DB_Theme.h"

namespace {

// A list that fails to load counts as 0 levels. Callers must guard against that, as a loop up to 0
// checks nothing.
int ShippedLevels() {
    const auto list = LevelListSo::Load(LevelListSo::ShippedPath());
    return list ? static_cast<int>(list->WapperList.size()) : 0;
}

TEST(CampaignTables, TheThemeTableHasARowForEveryShippedLevel) {
    const auto themes = DB_Theme::Load(DB_Theme::ShippedPath());
    ASSERT_TRUE(themes) << themes.error;
    // Stops the test when the level list is empty or did not load; otherwise the loop below would
    // pass without looking at a row.
    ASSERT_GT(ShippedLevels(), 0);
    for (int level = 1; level <= ShippedLevels(); ++level) EXPECT_TRUE(themes->GetModelCheckNull(level)) << "level " << level;
}

TEST(CampaignTables, TheHardLevelTableNamesShippedLevelsOnceEach) {
    const auto json = Engine::Json::ParseFile(Engine::Assets::Path("DB/DB_HardLevel.json"));
    ASSERT_TRUE(json) << json.error;
    EXPECT_EQ(json->at("sheetName"), "DB_HardLevel");
    const auto& rows = json->at("dbs");
    ASSERT_FALSE(rows.empty());
    std::set<int> levels;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Ids follow the row order from 1, so row 0 has id 1 and a gap or swap fails here.
        EXPECT_EQ(rows[i].at("id"), static_cast<int>(i) + 1);
        const int level = rows[i].at("hard_level");
        EXPECT_TRUE(level >= 1 && level <= ShippedLevels()) << "hard level " << level;
        // Inserting into the set reports false for a value already there, which reveals a repeated
        // level.
        EXPECT_TRUE(levels.insert(level).second) << "hard level " << level << " twice";
    }
    // The default key is matched against the level numbers, not the row ids: with a first row of
    // id 1 and hard level 3, a key of 3 is found and a key of 1 is not.
    EXPECT_TRUE(levels.count(json->at("keyDefault").get<int>())) << "keyDefault names no row";
}

}  // namespace
