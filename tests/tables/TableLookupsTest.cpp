// The tables' lookups: a hit, a miss with its message and the row it falls back to, and a miss whose
// fallback row is gone too; the price and interval rules of the rows.
#include <functional>

#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "tables/TableSet.h"

namespace {

// Keeps only the text of each captured line, in logged order, so that a test can compare the whole
// log at once.
std::vector<std::string> Texts(const Engine::Log::Capture& log) {
    std::vector<std::string> texts;
    for (const Engine::Log::Capture::Line& line : log.lines) texts.push_back(line.text);
    return texts;
}

class TableLookupsTest : public ::testing::Test {
protected:
    // Every test gets a new fixture and so freshly loaded tables, which is why tests may erase
    // rows without affecting each other. EXPECT is used because a fatal assertion cannot stand in
    // a constructor.
    TableLookupsTest() { EXPECT_TRUE(tables.Load(Engine::Assets::Path("DB")).empty()); }
    TableSet tables;
};

// The rows of the tables have different types, so both lookups give untyped addresses; equal
// addresses mean the very row inside the table.
struct MissCase {
    const char* name;
    std::function<const void*(const TableSet&)> lookup;
    std::function<const void*(const TableSet&)> expected;  // the row it must give (nullptr: none)
    const char* message;                                   // the logged line
};

TEST_F(TableLookupsTest, AMissLogsItsMessageAndGivesTheDefaultRowOrNothing) {
    // The fallback key differs by table: 0 for the shop, pack and pass steps, 1 for pass levels
    // and coin rewards, Shuffle for popups. The messages differ too, some ending in the key and
    // some not, and they are compared in full, so a changed wording fails here.
    const MissCase cases[] = {
        {"shop", [](const TableSet& t) { return t.DB_Shop.GetModel(40); },
         [](const TableSet& t) { return t.DB_Shop.Find(0); }, "Cant Find Item DB_Shop_Model: 40"},
        {"shop, check null", [](const TableSet& t) { return t.DB_Shop.GetModelCheckNull(40); }, nullptr,
         "Cant Find Item DB_Shop_Model"},
        {"pack", [](const TableSet& t) { return t.DB_Pack.GetModel(40); },
         [](const TableSet& t) { return t.DB_Pack.Find(0); }, "Cant Find Item DB_Shop_Model"},
        {"pack, check null", [](const TableSet& t) { return t.DB_Pack.GetModelCheckNull(40); }, nullptr,
         "Cant Find Item DB_Shop_Model"},
        {"popup", [](const TableSet& t) { return t.DB_PopupConfig_IAP.GetModel(PopupConfigType::Revival); },
         [](const TableSet& t) { return t.DB_PopupConfig_IAP.Find(PopupConfigType::Shuffle); },
         "Cant Find Item DB_PopupConfig_Model: Revival"},
        {"pass step", [](const TableSet& t) { return t.DB_BusPass_Free.GetModel(30); },
         [](const TableSet& t) { return t.DB_BusPass_Free.Find(0); }, "Cant Find Item DB_BusPass_Model: 30"},
        {"pass step, check null", [](const TableSet& t) { return t.DB_BusPass_IAP.GetModelCheckNull(30); }, nullptr,
         "Cant Find Item DB_BusPass_Model: 30"},
        {"pass level", [](const TableSet& t) { return t.DB_BusPassLevel.GetModel(31); },
         [](const TableSet& t) { return t.DB_BusPassLevel.Find(1); }, "Cant Find Item DB_BusPassLevel_Model: 31"},
        {"hard level", [](const TableSet& t) { return t.DB_HardLevel.GetModel(8); },
         [](const TableSet& t) { return t.DB_HardLevel.Find(t.DB_HardLevel.keyDefault); },
         "Cant Find Item DB_HardLevel_Model: 8"},
        {"coin reward", [](const TableSet& t) { return t.DB_CoinReward.GetModel(900); },
         [](const TableSet& t) { return t.DB_CoinReward.Find(1); }, "Cant Find Item DB_CoinReward_Model"},
        {"theme, check null", [](const TableSet& t) { return t.DB_Theme.GetModelCheckNull(999); }, nullptr,
         "Cant Find Item DB_Theme_Model"},
    };
    // Removed so that the popup case misses. The lambdas read the tables only when called in the
    // loop, so erasing after the cases are built is in time.
    tables.DB_PopupConfig_IAP.dbs.erase(PopupConfigType::Revival);
    for (const MissCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the count below covers this lookup alone.
        Engine::Log::Capture log;
        const void* found = c.lookup(tables);
        EXPECT_EQ(found, c.expected ? c.expected(tables) : nullptr);
        // Guards against a fallback row that is itself missing: both sides above would then be
        // null and compare equal, proving nothing.
        EXPECT_NE(found == nullptr, c.expected != nullptr);
        // The expected side has called Find by now, so a single line also shows that Find logs
        // nothing.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].text, c.message);
    }
}

TEST_F(TableLookupsTest, TheNamedPackLookupsSayWhichMessageTheyLog) {
    tables.DB_Pack.dbs.erase(DB_Pack::StarterPack);
    tables.DB_Pack.dbs.erase(DB_Pack::BusPass);
    // With no row under the default key, the lookups that normally fall back give null as well,
    // and only their messages tell them apart.
    tables.DB_Pack.keyDefault = 99;  // no fallback row either
    Engine::Log::Capture log;
    EXPECT_EQ(tables.DB_Pack.GetModel_StarterPack_CheckNull(), nullptr);
    EXPECT_EQ(tables.DB_Pack.GetModel_BusPass_CheckNull(), nullptr);
    EXPECT_EQ(tables.DB_Pack.GetModel_BusPass(), nullptr);
    EXPECT_EQ(tables.DB_Pack.GetModel_StarterPack(), nullptr);
    // The messages stand in the order of the four calls. Both bus pass lookups log the key 6,
    // while the two starter pack lookups log different texts, neither with a key.
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"Cant Find Item DB_Pack", "Cant Find Item DB_Shop_Model: 6",
                                                     "Cant Find Item DB_Shop_Model: 6", "Cant Find Item DB_Shop_Model"}));
    EXPECT_EQ(tables.DB_Pack.GetModel_LuckyGift()->id, DB_Pack::LuckyGift);
    EXPECT_EQ(tables.DB_Pack.GetModel_BonusPig()->id, DB_Pack::BonusPig);
}

TEST_F(TableLookupsTest, AHitGivesTheRowOfItsKey) {
    EXPECT_EQ(tables.DB_Shop.GetModel(5)->id, 5);
    EXPECT_EQ(tables.DB_PopupConfig_Reward.GetModel(PopupConfigType::Win)->coin, 40);
    EXPECT_EQ(tables.DB_PopupConfig_Reward.GetModel(PopupConfigType::FreeGem)->coin, 50);
    EXPECT_EQ(tables.DB_AdsConfig_UserIAP.GetModel(TierType::Tier_3)->id, 3);
    EXPECT_TRUE(tables.DB_HardLevel.IsHard(7));
    EXPECT_FALSE(tables.DB_HardLevel.IsHard(8));
    Engine::Log::Capture log;
    // With row 3 gone the lookup falls back to row 1, and the message gives the tier by name, not
    // by number.
    tables.DB_AdsConfig_UserFree.dbs.erase(3);
    EXPECT_EQ(tables.DB_AdsConfig_UserFree.GetModel(TierType::Tier_3)->id, 1);
    EXPECT_TRUE(log.Contains("Cant Find Item DB_AdsConfig_Model: Tier_3"));
}

TEST(TableRowsTest, GetPriceTurnsANinetyNinePriceIntoANinetyNineFormerPrice) {
    // A plain product would be 4.975 here and 7.485 below. The expected values agree with adding a
    // cent, multiplying and taking the cent off again: 2.00 × 2.5 − 0.01 = 4.99 and 5.00 × 1.5 −
    // 0.01 = 7.49.
    EXPECT_FLOAT_EQ(DB_Pack::GetPrice(1.99f, 2.5f), 4.99f);
    EXPECT_FLOAT_EQ(DB_Pack::GetPrice(4.99f, 1.5f), 7.49f);
    EXPECT_FLOAT_EQ(DB_Pack::GetPrice(0.99f, 1.0f), 0.99f);
}

TEST(TableRowsTest, AnIntervalPastTheLastDayOrBeforeTheFirstIsTheLastDays) {
    DB_AdsConfig_Model row;
    // Each value is 10 plus its index, so the result shows which entry was used: day 6 gives 16,
    // while days 7, 30 and -1 all give the last entry, 17.
    row.time_inter_day = {10, 11, 12, 13, 14, 15, 16, 17};
    const std::pair<int, int> cases[] = {{0, 10}, {6, 16}, {7, 17}, {30, 17}, {-1, 17}};
    for (const auto& [day, seconds] : cases) EXPECT_EQ(row.GetTime(day), seconds) << "day " << day;
}

TEST(TableRowsTest, GetRewardIsTheFirstLineOrOneCoinWithAnError) {
    DB_BusPass_Model step;
    // Coin stands second on purpose, so the result shows that position decides and not the
    // currency.
    step.rewards = {{CurrencyType::Sort, 2}, {CurrencyType::Coin, 500}};
    EXPECT_EQ(step.GetReward(), RewardInfo(CurrencyType::Sort, 2));
    Engine::Log::Capture log;
    EXPECT_EQ(DB_Shop_Model{}.GetReward(), RewardInfo(CurrencyType::Coin, 1));
    EXPECT_TRUE(log.Contains("Reward Error"));
}

TEST(TableRowsTest, TheImportPriceTextsTakeTheFormerPriceOfTheFirstTwoPackRowsByPosition) {
    DB_Pack pack;
    // The keys 3, 5 and 9 rise with position, and the multiplied former price goes to the first
    // two rows: 1.99 gives 4.99 and 4.99 gives 7.49. The third row's former price is its own
    // price, 2.99.
    for (const auto& [id, price] : {std::pair{3, 1.99f}, {5, 4.99f}, {9, 2.99f}}) {
        DB_Shop_Model row;
        row.id = id;
        row.price = price;
        // Emptied so that the USD checked at the end must have been filled in by
        // SetAuthoredPrices.
        row.currencyCode.clear();
        pack.dbs.emplace(id, row);
    }
    pack.SetAuthoredPrices();
    EXPECT_EQ(pack.dbs[3].priceUI, "$1.99");
    EXPECT_EQ(pack.dbs[3].priceUIOld, "$4.99");
    EXPECT_EQ(pack.dbs[5].priceUIOld, "$7.49");
    EXPECT_EQ(pack.dbs[9].priceUIOld, "$2.99");
    EXPECT_EQ(pack.dbs[9].currencyCode, "USD");
}

}  // namespace
