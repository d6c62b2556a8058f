// Reward cells and the table asset reader: what each accepts, what it refuses and how the refusal names
// the row and column.
#include <gtest/gtest.h>

#include "tables/RewardCell.h"
#include "tables/TableAssets.h"
#include "tables/TableSet.h"

namespace {

using Lines = std::vector<RewardInfo>;

// Brackets are optional, spaces around any part are ignored, and an empty cell, empty brackets and
// @null all mean no rewards, which is not an error.
TEST(RewardCellTest, TheCellRulesGiveTheLinesInOrder) {
    const std::pair<const char*, Lines> cases[] = {
        {"[Coin,500;Sort,2]", {{CurrencyType::Coin, 500}, {CurrencyType::Sort, 2}}},
        {" [ Coin , 500 ; Sort , 2 ] ", {{CurrencyType::Coin, 500}, {CurrencyType::Sort, 2}}},
        {"Pumpkin,3", {{CurrencyType::Pumpkin, 3}}},
        {"[NoAds,1]", {{CurrencyType::NoAds, 1}}},
        {"@null", {}},
        {" [@null] ", {}},
        {"", {}},
        {"[]", {}},
    };
    for (const auto& [cell, lines] : cases) {
        const auto parsed = ParseRewardCell(cell);
        ASSERT_TRUE(parsed) << cell << ": " << parsed.error;
        EXPECT_EQ(*parsed, lines) << cell;
        // The round trip compares the lines and not the text, since the writer gives one form
        // whatever the input looked like: the spaced cell comes back as [Coin,500;Sort,2].
        EXPECT_EQ(*ParseRewardCell(RewardCellText(*parsed)), lines) << cell;
    }
    EXPECT_EQ(RewardCellText({{CurrencyType::Coin, 500}, {CurrencyType::Sort, 2}}), "[Coin,500;Sort,2]");
}

TEST(RewardCellTest, AnUnknownCurrencyABadOrNegativeAmountIsRefusedWithTheReason) {
    // Currency names are case-sensitive, so coin is refused where Coin is accepted. 99999999999 is
    // beyond a 32-bit integer and is refused instead of wrapping round. A semicolon at the end
    // leaves an empty entry behind it, which is refused although a wholly empty cell is allowed.
    const std::pair<const char*, const char*> cases[] = {
        {"[Gold,5]", "\"Gold\" is no currency"},
        {"[coin,5]", "\"coin\" is no currency"},
        {"[Coin,five]", "amount \"five\" of Coin is not a whole number"},
        {"[Coin,5x]", "not a whole number"},
        {"[Coin,]", "not a whole number"},
        {"[Coin,99999999999]", "not a whole number"},
        {"[Coin,-500]", "amount -500 of Coin is negative"},
        {"[Coin 500]", "is not a currency and an amount"},
        {"[Coin,5;]", "is not a currency and an amount"},
    };
    for (const auto& [cell, reason] : cases) {
        const auto parsed = ParseRewardCell(cell);
        ASSERT_FALSE(parsed) << cell;
        EXPECT_NE(parsed.error.find(reason), std::string::npos) << cell << ": " << parsed.error;
    }
}

// A valid first row with key 0. It puts the faulty row second, which shows that errors count rows
// from 1, and gives the duplicate key case something to clash with.
constexpr const char* ShopRow1 =
    R"({"id": 0, "name": "a", "price": 0.99, "price_type": "Money", "package_id": "p", "reward": "[Coin,5]"})";

std::string Shop(const std::string& secondRow) {
    return std::string(R"({"sheetName": "DB_Shop", "keyDefault": 0, "dbs": [)") + ShopRow1 + ", " + secondRow + "]}";
}

TEST(TableAssetReaderTest, ABadCellIsRefusedNamingItsRowAndColumn) {
    // Each faulty row differs from a valid one in a single cell, so the error can only come from
    // that cell. The price 1e300 fits a double but not a float, whose largest value is about
    // 3.4e38, and the id 1.5 is refused instead of being cut to 1. Faults outside the rows are
    // reported without a row number, and the last case, cut-off JSON, has an empty reason because
    // only the failure matters.
    const std::pair<std::string, const char*> cases[] = {
        {Shop(R"({"id": 1, "name": "b", "price": -1, "price_type": "Money", "package_id": "", "reward": ""})"),
         "row 2, column \"price\": expected at least 0, found -1"},
        {Shop(R"({"id": 1, "name": "b", "price": "4.99", "price_type": "Money", "package_id": "", "reward": ""})"),
         "row 2, column \"price\": expected a number, found \"4.99\""},
        {Shop(R"({"id": 1, "name": "b", "price": 1e300, "price_type": "Money", "package_id": "", "reward": ""})"),
         "row 2, column \"price\": expected a number in single precision"},
        {Shop(R"({"id": 1, "name": "b", "price": 1, "price_type": "Gems", "package_id": "", "reward": ""})"),
         "row 2, column \"price_type\": \"Gems\" is no value of the enumeration"},
        {Shop(R"({"id": 1, "name": "b", "price": 1, "price_type": 1, "package_id": "", "reward": ""})"),
         "row 2, column \"price_type\": expected a value name"},
        {Shop(R"({"id": 1, "name": "b", "price": 1, "price_type": "Money", "package_id": "", "reward": "[Gold,1]"})"),
         "row 2, column \"reward\": \"Gold\" is no currency"},
        {Shop(R"({"id": 1, "name": "b", "price": 1, "price_type": "Money", "reward": ""})"),
         "row 2, column \"package_id\": missing"},
        {Shop(R"({"id": 0, "name": "b", "price": 1, "price_type": "Money", "package_id": "", "reward": ""})"),
         "row 2, column \"id\": key 0 is given twice"},
        {Shop(R"({"id": 1.5, "name": "b", "price": 1, "price_type": "Money", "package_id": "", "reward": ""})"),
         "row 2, column \"id\": expected a 32-bit integer"},
        {Shop("7"), "row 2: expected an object"},
        {R"({"keyDefault": "zero", "dbs": []})", "setting \"keyDefault\": expected a 32-bit integer"},
        {R"({"dbs": {}})", "\"dbs\" is not an array of rows"},
        {R"([1, 2])", "expected an object of settings"},
        {R"({"dbs": [)", ""},
    };
    for (const auto& [text, reason] : cases) {
        const Engine::Outcome<DB_Shop> table = TableAsset::ReadTable<DB_Shop>(text);
        ASSERT_FALSE(table) << text;
        EXPECT_NE(table.error.find(reason), std::string::npos) << table.error;
    }
}

// The sign rule belongs to the column of a particular table and not to its name: number may be -1
// in the popup table, where it stands for no limit, but -3 is refused in the bus pass level table.
// Coin amounts are refused below 0 in both tables tried here.
TEST(TableAssetReaderTest, NegativeCoinAmountsAreRefusedButAnUnlimitedAdvertisementCountIsNot) {
    const auto refused = TableAsset::ReadTable<DB_PopupConfig>(
        R"({"dbs": [{"popup_config_type": "Sort", "coin": -150, "number": 1}]})");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error.find("row 1, column \"coin\": expected at least 0"), std::string::npos) << refused.error;
    const auto unlimited = TableAsset::ReadTable<DB_PopupConfig>(
        R"({"dbs": [{"popup_config_type": "Sort", "coin": 150, "number": -1}]})");
    ASSERT_TRUE(unlimited) << unlimited.error;
    EXPECT_EQ(unlimited->GetModel(PopupConfigType::Sort)->number, -1);
    EXPECT_FALSE(TableAsset::ReadTable<DB_CoinReward>(R"({"dbs": [{"level": 1, "coin": -40}]})"));
    EXPECT_FALSE(TableAsset::ReadTable<DB_BusPassLevel>(R"({"dbs": [{"level": 1, "number": -3}]})"));
}

TEST(TableAssetReaderTest, AMissingFileIsNamed) {
    const auto table = TableAsset::LoadTable<DB_Pack>(std::filesystem::path(::testing::TempDir()) / "no-DB_Pack.json");
    ASSERT_FALSE(table);
    EXPECT_NE(table.error.find("no-DB_Pack.json: no such file"), std::string::npos) << table.error;
}

TEST(TableAssetReaderTest, WhatTheWriterWritesReadsBackTheSame) {
    DB_Pack pack;
    pack.starterPackMultiply = 3.0f;
    DB_Shop_Model row;
    row.id = 4;
    // The quote has to be escaped in JSON, and the two bytes are one UTF-8 character that must
    // come back unchanged.
    row.name = "quote \" and \xc3\xa9";
    // 0.1 has no exact binary form, so the exact comparison below holds only if enough digits are
    // written to restore the same float.
    row.price = 0.1f;
    row.rewards = {{CurrencyType::VIPSlot, 1}};
    row.priceType = PriceType::Video;
    TableAsset::AddRow(pack, row);
    const std::string text = TableAsset::TableJson(pack);
    const auto read = TableAsset::ReadTable<DB_Pack>(text);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read->starterPackMultiply, 3.0f);
    const DB_Shop_Model& back = read->dbs.at(4);
    EXPECT_EQ(back.name, row.name);
    EXPECT_EQ(back.price, 0.1f);
    EXPECT_EQ(back.rewards, row.rewards);
    EXPECT_EQ(back.priceType, PriceType::Video);
    // Writing the table again must give the same text, which also covers the written columns not
    // compared one by one above.
    EXPECT_EQ(TableAsset::TableJson(*read), text);
    // Fixes the layout for a table without rows: two spaces of indentation, the settings before
    // the rows, an empty array on one line and a newline at the end.
    EXPECT_EQ(TableAsset::TableJson(DB_HardLevel{}), "{\n  \"sheetName\": \"DB_HardLevel\",\n  \"keyDefault\": 0,\n  \"dbs\": []\n}\n");
}

}  // namespace
