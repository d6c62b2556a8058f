// Texts written by the earlier readers and writers, kept as fixtures: the shipped levels and a stored
// aggregate read and write back byte for byte.
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "board/level/LevelJson.h"
#include "board/level/LevelListSo.h"
#include "board/level/SaveLoadUtility.h"
#include "platform/text/TextFile.h"
#include "playerdata/data/GameDataJson.h"

namespace {

// Reads stored files, writes them again and compares the bytes, so a change in number format, key
// order or cipher shows up here. Levels go from the shipped list to plain text and back to cipher
// text, and the aggregate goes through the `GameDataJson` reader and writer. Fixtures are found
// next to this source through `__FILE__`, so the source tree must be present when the tests run.
const std::filesystem::path Here = std::filesystem::path(__FILE__).parent_path();

// A file that cannot be read is recorded as a failure and gives empty text, so the caller carries
// on.
std::string Fixture(const std::filesystem::path& file) {
    auto text = Engine::ReadTextFile(file);
    EXPECT_TRUE(text) << file << ": " << text.error;
    return text ? *text : std::string();
}

TEST(StoredFormats, ShippedLevelsReadAndWriteBackAsBefore) {
    auto list = LevelListSo::Load(LevelListSo::ShippedPath());
    ASSERT_TRUE(list) << list.error;
    // One plain text per line, in the order of the list; both are walked together, and the check
    // after the loop catches lines left over.
    std::istringstream plainTexts(Fixture(Here / "fixtures/ShippedLevelTexts.txt"));
    std::string plain;
    for (const LevelWapper& wrapper : list->WapperList) {
        ASSERT_TRUE(std::getline(plainTexts, plain));
        auto level = SaveLoadUtility::DecodeLevel(wrapper.level, list->useQT);
        ASSERT_TRUE(level) << level.error;
        EXPECT_EQ(ToText(*level), plain);
        // Works only because enciphering is repeatable: the same text and pass phrase give the
        // same cipher text.
        EXPECT_EQ(*SaveLoadUtility::EncodeLevel(*level, list->useQT), wrapper.level);
        EXPECT_EQ(ToText(*SaveLoadUtility::DecodeLevel(plain, false)), plain);
    }
    EXPECT_FALSE(std::getline(plainTexts, plain)) << "a level more in the fixture than in the list";

    auto first = SaveLoadUtility::DecodeLevel(list->WapperList.at(0).level, list->useQT);
    EXPECT_EQ(ToText(*first, 2), Fixture(Here / "fixtures/ShippedLevel1Indented.json"));

    // The process id keeps test runs going on at the same time from writing to one file.
    const auto copy = std::filesystem::temp_directory_path() / ("busyard-list-" + std::to_string(::getpid()) + ".json");
    ASSERT_TRUE(list->Save(copy));
    EXPECT_EQ(Fixture(copy), Fixture(LevelListSo::ShippedPath()));
    std::filesystem::remove(copy);
}

TEST(StoredFormats, AStoredAggregateReadsAndWritesBackAsBefore) {
    const std::string stored = Fixture(Here / "../../playerdata/fixtures/StoredAggregate.json");
    const GameDataReadResult read = ReadGameDataJson(stored);
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    EXPECT_EQ(WriteGameDataJson(read.data), stored);
    ASSERT_EQ(read.data.GameInfoPrefs.lstWinReward.size(), 2u);

    // Stored before the queue was kept: it reads as an empty queue, the rest as before.
    const std::string queue = R"(,"lstWinReward":[{"rewardType":0,"number":40,"coinInPoint":1},{"rewardType":6,"number":1,"coinInPoint":1}])";
    std::string older = stored;
    // The queue's text must match the fixture exactly; if it were not found, `erase` would throw
    // `std::out_of_range`.
    older.erase(older.find(queue), queue.size());
    GameDataReadResult olderRead = ReadGameDataJson(older);
    EXPECT_TRUE(olderRead.problems.empty());
    EXPECT_TRUE(olderRead.data.GameInfoPrefs.lstWinReward.empty());
    // With the queue put back, one comparison covers all the other fields.
    olderRead.data.GameInfoPrefs.lstWinReward = read.data.GameInfoPrefs.lstWinReward;
    EXPECT_EQ(olderRead.data, read.data);
}

}  // namespace
