// The DataConnector in a running world: it loads every table at creation (a damaged or missing file is
// an error naming it and leaves that table empty), picks the popup table by the remote switch, and
// refreshes prices from the store's product list.
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/StorageTestFolder.h"
#include "tables/DataConnector.h"

namespace {

// Tests may damage the copied files freely, as the shipped ones are not touched. Files have to be
// changed before Open, because the tables are read when the connector is created; after Open a
// test changes the rows in memory instead.
class DataConnectorTest : public ::testing::Test {
protected:
    // A world whose tables are the shipped ones copied to this fixture's folder.
    DataConnectorTest() {
        for (const auto& entry : std::filesystem::directory_iterator(Engine::Assets::Path("DB")))
            if (entry.path().extension() == ".json") std::filesystem::copy(entry.path(), folder.path / entry.path().filename());
    }
    DataConnector& Open() {
        world = std::make_unique<Engine::World>();
        DataConnector::Configure(*world, folder.path);
        return *DataConnector::Instance();
    }

    // Declared before the world and so destroyed after it, which keeps the table files in place
    // until the world is gone.
    StorageTestFolder folder;
    std::unique_ptr<Engine::World> world;
};

TEST_F(DataConnectorTest, ADamagedOrMissingFileIsNamedAndItsTableIsEmptyWhileTheOthersLoad) {
    // The text breaks off inside the row, so it is not valid JSON and the whole file is refused.
    std::ofstream(folder / "DB_Shop.json") << R"({"dbs": [{"id": 0, "name": "a", "price": -0.99)";
    std::filesystem::remove(folder / "DB_Theme.json");
    Engine::Log::Capture log;
    DataConnector& tables = Open();
    ASSERT_EQ(tables.LoadErrors().size(), 2u);
    // The errors come in a fixed order, the shop table before the theme table, and each gives the
    // full path of its file.
    EXPECT_NE(tables.LoadErrors()[0].find((folder / "DB_Shop.json").string()), std::string::npos);
    EXPECT_NE(tables.LoadErrors()[1].find((folder / "DB_Theme.json").string() + ": no such file"), std::string::npos);
    EXPECT_TRUE(log.Contains("DB_Shop.json"));
    EXPECT_FALSE(tables.DB_Shop.CheckDatabase());
    EXPECT_EQ(tables.DB_Shop.sheetName, "DB_Shop");
    EXPECT_TRUE(tables.DB_Pack.CheckDatabase());

    // The table is empty, so the default row that a miss would fall back to is missing too and the
    // result is null. The theme lookup below needs no row and answers Paris.
    EXPECT_EQ(tables.DB_Shop.GetModel(0), nullptr);
    EXPECT_TRUE(log.Contains("Cant Find Item DB_Shop_Model: 0"));
    EXPECT_EQ(tables.ThemeOf(3), ThemeType::Paris);
    EXPECT_TRUE(log.Contains("Cant Find Item DB_Theme_Model: 3"));
}

TEST_F(DataConnectorTest, ANegativePriceInATableIsRefusedNamingFileRowAndColumn) {
    std::ifstream in(folder / "DB_Pack.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The 13 characters replaced are exactly the text searched for, quotes, colon, space and
    // number. Should the shipped price change, find gives npos and replace throws, so the test
    // cannot pass on an unaltered file.
    text.replace(text.find("\"price\": 4.99"), 13, "\"price\": -4.99");  // the enjoy pack, row 2
    std::ofstream(folder / "DB_Pack.json") << text;
    DataConnector& tables = Open();
    ASSERT_EQ(tables.LoadErrors().size(), 1u);
    EXPECT_EQ(tables.LoadErrors()[0],
              (folder / "DB_Pack.json").string() + ": row 2, column \"price\": expected at least 0, found -4.99");
    EXPECT_EQ(tables.DB_Pack.GetModelCheckNull(DB_Pack::EnjoyPack), nullptr);
}

TEST_F(DataConnectorTest, ThePopupRowComesFromThePurchaserTableOnlyWhenTheSwitchIsOn) {
    DataConnector& tables = Open();
    // The 999 marks the purchaser row, so the two tables cannot be mixed up even if their shipped
    // values are equal. The other checks compare addresses, which shows that the row handed out is
    // the table's own and not a copy.
    tables.DB_PopupConfig_IAP.dbs[PopupConfigType::Sort].coin = 999;
    EXPECT_EQ(tables.GetDB_PopupConfig_Model(PopupConfigType::Sort, false),
              tables.DB_PopupConfig_Reward.Find(PopupConfigType::Sort));
    EXPECT_EQ(tables.GetDB_PopupConfig_Model(PopupConfigType::Sort, true)->coin, 999);
    // No player data (no remote settings) reads as the switch off, its default.
    EXPECT_EQ(tables.GetDB_PopupConfig_Model(PopupConfigType::Sort), tables.DB_PopupConfig_Reward.Find(PopupConfigType::Sort));
    EXPECT_EQ(DataConnector::Instance(), &tables);  // one instance for the world
}

TEST_F(DataConnectorTest, TheHardLevelsAndThemesAreTheTablesOwn) {
    DataConnector& tables = Open();
    EXPECT_TRUE(tables.IsHardLevel(7));
    EXPECT_FALSE(tables.IsHardLevel(6));
    EXPECT_EQ(tables.ThemeOf(2), ThemeType::Boat);
}

StoreProduct Product(ProductType product, float price, std::string text, std::string code, std::string symbol) {
    return {product, price, std::move(text), std::move(code), std::move(symbol)};
}

TEST_F(DataConnectorTest, ThePriceRefreshTakesTheStorePricesAndTextsRowByRow) {
    DataConnector& tables = Open();
    // Counts the notifications: a refresh of many products has to raise the event once, not once
    // per product.
    int raised = 0;
    tables.OnUpdatePrice.AddListener([&] { ++raised; });
    // Both values are copied before the refresh, because it changes the rows in place and a
    // pointer would show the new state.
    const DB_Shop_Model untouched = *tables.DB_Shop.Find(2);
    const std::string vipSlotOld = tables.DB_Pack.Find(DB_Pack::VipSlot)->priceUIOld;
    tables.OnGetProductCompleted({
        Product(ProductType::Coin1, 4.99f, "4,99 €", "EUR", "€"),
        Product(ProductType::Coin2, 25000.0f, "25.000 ₫", "VND", "₫"),
        Product(ProductType::Coin3, 9.99f, "9,99 €", "", "€"),  // no currency code: left as authored
        Product(ProductType::Coin4, 19.99f, "US$19.99", "USD", ""),
        Product(ProductType::Coin5, -49.99f, "-49.99", "USD", "$"),  // refused
        Product(ProductType::StarterPack, 1.99f, "1,99 €", "EUR", "€"),
        Product(ProductType::EnjoyPack, 4.99f, "$4.99", "USD", ""),
        Product(ProductType::Vipslot, 2.49f, "2,49 €", "EUR", "€"),
    });
    EXPECT_EQ(raised, 1);

    const DB_Shop_Model& coin1 = *tables.DB_Shop.Find(0);
    EXPECT_FLOAT_EQ(coin1.price, 4.99f);
    // With a symbol, the text is the symbol followed by the price in whole units, so 4.99 becomes
    // €5 and 25000 becomes ₫25.000. Coin1 has no multiplied former price, so both of its texts are
    // the same.
    EXPECT_EQ(coin1.priceUI, "€5");
    EXPECT_EQ(coin1.priceUIOld, "€5");
    EXPECT_EQ(coin1.currencyCode, "EUR");
    EXPECT_EQ(tables.DB_Shop.Find(1)->priceUI, "₫25.000");
    const DB_Shop_Model& coin3 = *tables.DB_Shop.Find(2);
    EXPECT_EQ(coin3.priceUI, untouched.priceUI);
    EXPECT_EQ(coin3.price, untouched.price);
    const DB_Shop_Model& coin4 = *tables.DB_Shop.Find(3);
    EXPECT_EQ(coin4.priceUI, "US$19.99");  // no symbol: the store's own text
    // The former price is built from the number and not from the store's text, so without a symbol
    // it is the bare 19.99.
    EXPECT_EQ(coin4.priceUIOld, "19.99");
    // The store sent -49.99 for this row, which is refused, so the price remains 49.99.
    EXPECT_FLOAT_EQ(tables.DB_Shop.Find(4)->price, 49.99f);

    const DB_Shop_Model& starter = *tables.DB_Pack.Find(DB_Pack::StarterPack);
    EXPECT_EQ(starter.priceUI, "€2");
    EXPECT_EQ(starter.priceUIOld, "€5");  // 4.99, the multiplied former price, in whole units
    const DB_Shop_Model& enjoy = *tables.DB_Pack.Find(DB_Pack::EnjoyPack);
    EXPECT_EQ(enjoy.priceUI, "$4.99");
    // The former price is the store's 4.99 multiplied, giving 7.49, and with no symbol it stands
    // as a bare number.
    EXPECT_EQ(enjoy.priceUIOld, "7.49");
    const DB_Shop_Model& vipSlot = *tables.DB_Pack.Find(DB_Pack::VipSlot);
    EXPECT_EQ(vipSlot.priceUI, "€2");
    // The price text and currency of this row follow the store, 2.49 becoming €2, but its former
    // price text keeps what it held before the refresh.
    EXPECT_EQ(vipSlot.priceUIOld, vipSlotOld);
    EXPECT_EQ(vipSlot.currencyCode, "EUR");
    EXPECT_EQ(tables.DB_Pack.Find(DB_Pack::NoAds)->currencyCode, "USD");  // not in the list
}

TEST_F(DataConnectorTest, ThePriceRefreshSkipsARowTheTablesLack) {
    DataConnector& tables = Open();
    // The product is known but its row is gone; the refresh must neither fail on the missing row
    // nor add it again.
    tables.DB_Pack.dbs.erase(DB_Pack::BusPass);
    tables.OnGetProductCompleted({Product(ProductType::BusPass, 4.99f, "4,99 €", "EUR", "€")});
    EXPECT_EQ(tables.DB_Pack.Find(DB_Pack::BusPass), nullptr);
}

}  // namespace
