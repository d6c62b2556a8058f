// The import end to end: fixture workbooks written by libxlsxwriter go through the tool's import
// command into table assets; authoring errors name worksheet, row and column and write nothing.
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "FixtureWorkbook.h"
#include "platform/text/TextFile.h"
#include "tables/import/TableCommands.h"

namespace TableTool {
namespace {

// The text is made a std::string explicitly so that the variant is sure to hold text: a bare
// character pointer can also convert to bool. The number helper likewise lets whole numbers such
// as N(1) become doubles before they reach the variant.
Fixture::Value S(const char* text) { return std::string(text); }
Fixture::Value N(double number) { return number; }
Fixture::Value B(bool flag) { return flag; }

// The tier is the row's id. The flags mix real booleans with the text "True", as both forms must
// import, and the eight day columns run 30, 40, up to 100.
Fixture::Row AdsRow(double tier) {
    Fixture::Row row{N(tier), B(true), B(false), S("True")};
    for (int day = 0; day < 8; ++day) row.push_back(N(30 + 10 * day));
    return row;
}

// One small worksheet per table, with the cell forms authors use.
std::vector<Fixture::SheetRows> BaseBook() {
    // The header is the first entry of a sheet's rows, so rows[1] is row 2 in the spreadsheet and
    // in the tool's messages.
    const Fixture::Row shopHeader{S("id"), S("name"), S("price"), S("price_type"), S("package_id"), S("reward")};
    Fixture::Row adsHeader{S("id"), S("show_inter_next_stage"), S("show_inter_popup_fail"), S("show_inter_popup_win")};
    for (int day = 0; day < 8; ++day) adsHeader.push_back(S(("time_inter_day_" + std::to_string(day)).c_str()));
    // The -1 in the Win row is a legal number and must come through the import unchanged, unlike a
    // negative price or reward.
    const std::vector<Fixture::Row> popups{{S("popup_config_type"), S("coin"), S("number")}, {S("Shuffle"), N(100), N(1)}, {S("Win"), N(20), N(-1)}};
    // "@null" is the way to write a step without a reward; it is expected as an empty text in the
    // asset.
    const std::vector<Fixture::Row> steps{{S("id"), S("name"), S("reward")}, {N(0), S("Step 1"), S("[Coin,50]")}, {N(1), S("Step 2"), S("@null")}};
    // Twelve tables and the settings sheet. Odd forms are there on purpose: a price typed as text,
    // a reward without brackets and with stray spaces, pack rows out of key order, a theme of 9
    // that is expected to become 1, and a theme given as the text "4". Tests that look for missing
    // rows depend on how few rows there are.
    return {
        {"DB_Shop", {shopHeader, {N(0), S("Coins 1"), N(0.99), S("Money"), S("coin1"), S("[Coin,500]")},
                     {N(1), S("Coins 2"), S("1.99"), S("Money"), S("coin2"), S(" Coin , 1200 ; Sort,1 ")}}},
        {"DB_Pack", {shopHeader, {N(1), S("Enjoy"), N(4.99), S("Money"), S("enjoy"), S("[Coin,2000]")},
                     {N(0), S("Starter"), N(1.99), S("Money"), S("starter"), S("[Coin,1000;Sort,2]")},
                     {N(2), S("No Ads"), N(2.99), S("Money"), S("noads"), S("[NoAds,1]")}}},
        {"DB_CoinReward", {{S("level"), S("coin")}, {N(1), N(10)}}},
        {"DB_AdsConfig_UserFree", {adsHeader, AdsRow(0)}},
        {"DB_AdsConfig_UserIAP", {adsHeader, AdsRow(1)}},
        {"DB_PopupConfig_Reward", popups},
        {"DB_PopupConfig_IAP", popups},
        {"DB_BusPass_Free", steps},
        {"DB_BusPass_IAP", steps},
        // Past the counting column a note does not make a row.
        {"DB_BusPassLevel", {{S("level"), S("number")}, {N(1), N(5)}, {N(2), N(10)}, {std::monostate{}, std::monostate{}, S("notes")}}},
        {"DB_Theme", {{S("level"), S("theme")}, {N(1), N(1)}, {N(2), N(9)}, {N(3), S("4")}}},
        {"DB_HardLevel", {{S("id"), S("hard_level")}, {N(1), N(7)}, {N(2), N(10)}}},
        {"TableSettings", {{S("table"), S("setting"), S("value")}, {S("DB_HardLevel"), S("keyDefault"), N(7)},
                           {S("DB_Pack"), S("enjoyPackMultiply"), N(2)}}},
    };
}

Fixture::SheetRows& SheetNamed(std::vector<Fixture::SheetRows>& book, const std::string& name) {
    // The search result is used unchecked, so the name must be in the book. The reference points
    // into the book and lasts only until sheets are added or removed.
    return *std::find_if(book.begin(), book.end(), [&](const Fixture::SheetRows& s) { return s.name == name; });
}

std::string Read(const std::filesystem::path& file) {
    Engine::Outcome<std::string> text = Engine::ReadTextFile(file);
    // A file that cannot be read gives its path and the error as text. A comparison then fails
    // with the reason in view, and two missing files do not pass as equal, because their paths
    // differ.
    return text ? *text : "(" + file.string() + ": " + text.error + ")";
}

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

// Runs the import with its output and error streams caught in strings, so that tests can check the
// exit code and the messages together.
ToolRun ImportInto(const std::filesystem::path& source, const std::filesystem::path& out) {
    std::ostringstream o, e;
    const int code = Import(source, out, Streams{o, e});
    return {code, o.str(), e.str()};
}

TEST(TableImportTest, AFixtureWorkbookGivesTheExpectedAssets) {
    const std::filesystem::path folder = Fixture::FreshFolder("import-expected");
    Fixture::WriteWorkbook(folder / "book.xlsx", BaseBook());
    const ToolRun run = ImportInto(folder / "book.xlsx", folder / "DB");
    ASSERT_EQ(run.code, ExitOk) << run.err;
    // Rows in key order whatever the sheet's order, and the former-price multipliers go by that order too:
    // the sheet lists the enjoy pack first, yet the starter pack gets 1.99 x 2.5 and the enjoy pack
    // 4.99 x 2 (the setting over the default 1.5).
    EXPECT_EQ(Read(folder / "DB/DB_Pack.json"), R"({
  "sheetName": "DB_Pack",
  "keyDefault": 0,
  "starterPackMultiply": 2.5,
  "enjoyPackMultiply": 2,
  "dbs": [
    {"id": 0, "name": "Starter", "price": 1.99, "price_type": "Money", "package_id": "starter", "reward": "[Coin,1000;Sort,2]", "price_ui": "$1.99", "price_ui_old": "$4.99", "currency_code": "USD"},
    {"id": 1, "name": "Enjoy", "price": 4.99, "price_type": "Money", "package_id": "enjoy", "reward": "[Coin,2000]", "price_ui": "$4.99", "price_ui_old": "$9.99", "currency_code": "USD"},
    {"id": 2, "name": "No Ads", "price": 2.99, "price_type": "Money", "package_id": "noads", "reward": "[NoAds,1]", "price_ui": "$2.99", "price_ui_old": "$2.99", "currency_code": "USD"}
  ]
}
)");
    // Level 2 was authored with theme 9 and comes out as theme 1, while the text "4" of level 3
    // becomes the number 4. With no setting given for this table, keyDefault is 1.
    EXPECT_EQ(Read(folder / "DB/DB_Theme.json"), R"({
  "sheetName": "DB_Theme",
  "keyDefault": 1,
  "dbs": [
    {"level": 1, "theme": 1},
    {"level": 2, "theme": 1},
    {"level": 3, "theme": 4}
  ]
}
)");
    const std::string shop = Read(folder / "DB/DB_Shop.json");
    // The reward typed as " Coin , 1200 ; Sort,1 " is stored in one normal form, bracketed and
    // without spaces, and the price typed as text becomes a number.
    EXPECT_NE(shop.find(R"("price": 1.99, "price_type": "Money", "package_id": "coin2", "reward": "[Coin,1200;Sort,1]")"), std::string::npos) << shop;
    const std::string ads = Read(folder / "DB/DB_AdsConfig_UserIAP.json");
    EXPECT_NE(ads.find(R"({"id": 1, "show_inter_next_stage": true, "show_inter_popup_fail": false, "show_inter_popup_win": true, "time_inter_day_0": 30)"),
              std::string::npos) << ads;
    EXPECT_NE(Read(folder / "DB/DB_PopupConfig_IAP.json").find(R"({"popup_config_type": "Win", "coin": 20, "number": -1})"), std::string::npos);
    EXPECT_NE(Read(folder / "DB/DB_BusPass_Free.json").find(R"({"id": 1, "name": "Step 2", "reward": ""})"), std::string::npos);
    // The closing bracket straight after level 2 proves that this is the last row: the line
    // holding only a note produced none.
    EXPECT_NE(Read(folder / "DB/DB_BusPassLevel.json").find("\"level\": 2, \"number\": 10}\n  ]"), std::string::npos);
    // The 7 comes from the TableSettings sheet, which shows that a setting reaches the table it
    // names.
    EXPECT_NE(Read(folder / "DB/DB_HardLevel.json").find("\"keyDefault\": 7,"), std::string::npos);
}

TEST(TableImportTest, TheExportedWorkbookAndCsvFolderImportToTheSameAssets) {
    const std::filesystem::path folder = Fixture::FreshFolder("import-round-trip");
    // Inline texts make this test read the other way a workbook can store strings; the remaining
    // tests use the shared table.
    Fixture::WriteWorkbook(folder / "book.xlsx", BaseBook(), Fixture::Strings::Inline);
    ASSERT_EQ(ImportInto(folder / "book.xlsx", folder / "first").code, ExitOk);
    std::ostringstream o, e;
    // One export writes both the workbook and the CSV folder from the first assets. Each is then
    // imported into its own folder, so a difference points to the form that lost something.
    ASSERT_EQ(Export(folder / "first", folder / "again.xlsx", folder / "csv", Streams{o, e}), ExitOk) << e.str();
    ASSERT_EQ(ImportInto(folder / "again.xlsx", folder / "from-xlsx").code, ExitOk);
    const ToolRun csv = ImportInto(folder / "csv", folder / "from-csv");
    ASSERT_EQ(csv.code, ExitOk) << csv.err;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "first")) {
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        // The comparison is by exact text, so even a number written differently after the round
        // trip counts as a loss.
        EXPECT_EQ(Read(folder / "from-xlsx" / entry.path().filename()), Read(entry.path()));
        EXPECT_EQ(Read(folder / "from-csv" / entry.path().filename()), Read(entry.path()));
    }
    // Without this count an empty first folder would pass, since the loop would have nothing to
    // compare. Twelve is one file per table; the settings sheet gives no file of its own.
    EXPECT_EQ(files, 12);
}

TEST(TableImportTest, AuthoringErrorsNameWorksheetRowAndColumnAndWriteNothing) {
    using Edit = void (*)(std::vector<Fixture::SheetRows>&);
    struct Case {
        const char* name;
        // The edits below capture nothing, which is what lets a lambda convert to this plain
        // function pointer.
        Edit edit;
        const char* message;
    };
    // Each edit breaks one thing, and its indices map to the message: rows[2][2] is row 3, column
    // C. The duplicate key is appended after a header and three packs, hence row 5, with the first
    // key 2 in row 4. Some cases mark how strict the import is: the number 1 is no boolean,
    // although the text "True" is, and "keydefault" is refused for its lower-case d alone.
    const Case cases[] = {
        {"duplicate key", [](auto& book) { SheetNamed(book, "DB_Pack").rows.push_back({N(2), S("Again"), N(1), S("Money"), S("x"), S("")}); },
         "worksheet DB_Pack, row 5, column A (id): key 2 is given twice (first in row 4)"},
        {"unknown currency", [](auto& book) { SheetNamed(book, "DB_BusPass_IAP").rows[2][2] = S("[Gold,5]"); },
         "worksheet DB_BusPass_IAP, row 3, column C (reward): \"[Gold,5]\": \"Gold\" is no currency"},
        {"negative reward", [](auto& book) { SheetNamed(book, "DB_Shop").rows[1][5] = S("[Coin,-500]"); },
         "worksheet DB_Shop, row 2, column F (reward): \"[Coin,-500]\": amount -500 of Coin is negative"},
        {"bad enumeration", [](auto& book) { SheetNamed(book, "DB_PopupConfig_Reward").rows[1][0] = S("Shufle"); },
         "worksheet DB_PopupConfig_Reward, row 2, column A (popup_config_type): \"Shufle\" is none of Shuffle, Sort, VIPParking, Revival, Win, FreeGem"},
        {"missing worksheet", [](auto& book) { SheetNamed(book, "DB_Theme").name = "Themes"; },
         "worksheet DB_Theme: the workbook has no such worksheet"},
        {"missing column", [](auto& book) { SheetNamed(book, "DB_Shop").rows[0][2] = S("cost"); },
         "worksheet DB_Shop, row 1: no column named price"},
        {"text in a number column", [](auto& book) { SheetNamed(book, "DB_CoinReward").rows[1][1] = S("ten"); },
         "worksheet DB_CoinReward, row 2, column B (coin): \"ten\" is not a whole number"},
        {"a fraction in a whole-number column", [](auto& book) { SheetNamed(book, "DB_HardLevel").rows[2][1] = N(10.5); },
         "worksheet DB_HardLevel, row 3, column B (hard_level): \"10.5\" is not a whole number"},
        {"negative price", [](auto& book) { SheetNamed(book, "DB_Shop").rows[1][2] = N(-0.99); },
         "worksheet DB_Shop, row 2, column C (price): \"-0.99\" is negative"},
        {"bad boolean", [](auto& book) { SheetNamed(book, "DB_AdsConfig_UserFree").rows[1][2] = N(1); },
         "worksheet DB_AdsConfig_UserFree, row 2, column C (show_inter_popup_fail): \"1\" is neither True nor False"},
        {"misspelt setting", [](auto& book) { SheetNamed(book, "TableSettings").rows[1][1] = S("keydefault"); },
         "worksheet TableSettings, row 2, column A (table): no table DB_HardLevel has a setting \"keydefault\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the cases share this folder, so it has to be emptied each time or one case's files
        // would be counted in the next.
        const std::filesystem::path folder = Fixture::FreshFolder("import-errors");
        std::vector<Fixture::SheetRows> book = BaseBook();
        c.edit(book);
        Fixture::WriteWorkbook(folder / "book.xlsx", book);
        std::filesystem::create_directories(folder / "DB");
        std::ofstream(folder / "DB/DB_Shop.json") << "kept";
        const ToolRun run = ImportInto(folder / "book.xlsx", folder / "DB");
        EXPECT_EQ(run.code, ExitBadInput);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
        EXPECT_EQ(Read(folder / "DB/DB_Shop.json"), "kept");
        // Only the file placed there beforehand may remain. Together with its unchanged content
        // this shows that a failed import neither replaces a table nor leaves others behind, even
        // those whose sheets were correct.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "DB"), {}), 1);
    }
}

TEST(TableImportTest, ValidateNamesEveryRowTheGameLooksUpAndTheFileOfADamagedTable) {
    const std::filesystem::path folder = Fixture::FreshFolder("validate");
    Fixture::WriteWorkbook(folder / "book.xlsx", BaseBook());
    // The import accepts this small book although rows the game needs are absent; finding those
    // gaps is the job of Validate.
    ASSERT_EQ(ImportInto(folder / "book.xlsx", folder / "DB").code, ExitOk);
    // Opening the stream empties the good file, and the text left in it stops in the middle of a
    // list, so it cannot be parsed.
    std::ofstream(folder / "DB/DB_Theme.json") << "{\"dbs\": [";
    std::ostringstream o, e;
    EXPECT_EQ(Validate(folder / "DB", Streams{o, e}), ExitBadInput);
    // All five must be named in one run, so validation has to carry on past the first problem and
    // past the damaged file. The gaps follow from the base book: the shop has ids 0 and 1 (no 2),
    // the packs 0 to 2 (no 7), the popups only Shuffle and Win (no Sort), and the free-user ads
    // table only id 0 (no 1).
    for (const char* problem : {"DB_Shop: no row 2", "DB_Pack: no row 7", "DB_PopupConfig_Reward: no row \"Sort\"",
                                "DB_AdsConfig_UserFree: no row 1", "DB_Theme.json: malformed JSON"}) {
        EXPECT_NE(e.str().find(problem), std::string::npos) << problem << "\n" << e.str();
    }
}

}  // namespace
}  // namespace TableTool
