// The shipped table assets: each loads, is in the canonical form its writer gives, and holds every row
// the game looks up by a fixed key.
#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/text/TextFile.h"
#include "tables/TableAssets.h"
#include "tables/TableSet.h"

namespace {

TEST(ShippedTablesTest, EveryAssetLoadsAndIsWrittenBackByteForByte) {
    TableSet tables;
    TableSet::ForEach(tables, [](const char* name, auto& table) {
        using Table = std::remove_cvref_t<decltype(table)>;
        const std::filesystem::path file = Engine::Assets::Path("DB/" + std::string(name) + ".json");
        const Engine::Outcome<Table> loaded = TableAsset::LoadTable<Table>(file);
        ASSERT_TRUE(loaded) << loaded.error;
        EXPECT_TRUE(loaded->CheckDatabase()) << name;
        EXPECT_EQ(loaded->sheetName, name);
        EXPECT_EQ(TableAsset::TableJson(*loaded), *Engine::ReadTextFile(file)) << name;
    });
}

TEST(ShippedTablesTest, EveryFixedKeyTheGameLooksUpIsThere) {
    TableSet tables;
    EXPECT_TRUE(tables.Load(Engine::Assets::Path("DB")).empty());
    EXPECT_EQ(tables.MissingRows(), std::vector<std::string>{});
}

}  // namespace
