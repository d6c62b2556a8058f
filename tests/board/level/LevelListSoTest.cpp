// The level list: which entry a level number plays, and the list file.
#include <climits>

#include <gtest/gtest.h>

#include "board/level/LevelListSo.h"
#include "board/level/TempFolder.h"

namespace {

TEST(LevelListSo, PlayWrapsToTheFirstEntryAfterTheLast) {
    LevelListSo list;
    list.WapperList.resize(30);
    // The index is (number - 1) modulo 30, brought into 0..29: 45 gives 14, and -1 gives -2, which
    // wraps to 28. INT_MIN is there because subtracting 1 from it overflows an int; the exact
    // result, -2147483649, leaves -9 and so 21.
    const std::pair<int, int> cases[] = {{1, 0},   {30, 29}, {31, 0}, {61, 0}, {45, 14}, {0, 29}, {-1, 28},
                                         {INT_MAX, (INT_MAX - 1) % 30}, {INT_MIN, 21}};
    for (const auto& [number, index] : cases) EXPECT_EQ(list.IndexOfLevel(number), index) << number;
    // An empty list has no entry to wrap to and no valid modulus, so -1 stands for "none".
    EXPECT_EQ(LevelListSo().IndexOfLevel(1), -1);
}

TEST(LevelListSo, SavesAndLoadsTheListFile) {
    TempFolder folder;
    LevelListSo list;
    list.useQT = true;
    // The blank entry in the middle must survive the round trip, since dropping it would move
    // "third" to another level number.
    list.WapperList = {{"first"}, {""}, {"third"}};
    ASSERT_TRUE(list.Save(folder.path / "List.json"));
    auto loaded = LevelListSo::Load(folder.path / "List.json");
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_TRUE(loaded->useQT);
    ASSERT_EQ(loaded->WapperList.size(), 3u);
    EXPECT_EQ(loaded->WapperList[2].level, "third");
    EXPECT_EQ(loaded->WapperList[1].level, "");
}

TEST(LevelListSo, RefusesMalformedListFiles) {
    TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"{", "malformed JSON"},
        {R"({"WapperList": [{"level": 1}]})", "WapperList[0].level: expected a text"},
        {R"({"WapperList": ["text"]})", "WapperList[0]: expected an object"},
        {R"({"WapperList": [], "useQT": "yes"})", "useQT: expected true or false"},
    };
    for (const auto& [text, reason] : cases) {
        // Each case overwrites the same file, so nothing carries over from the one before.
        auto list = LevelListSo::Load(folder.Write("List.json", text));
        EXPECT_FALSE(list) << text;
        EXPECT_NE(list.error.find(reason), std::string::npos) << list.error;
    }
    EXPECT_EQ(LevelListSo::Load(folder.path / "absent.json").error, "no such file");
    EXPECT_EQ(LevelListSo::Load(folder.path).error, "not a regular file");  // a folder is not said to be missing
}

}  // namespace
