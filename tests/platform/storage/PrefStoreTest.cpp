// The SQLite preference store: values by key, explicit flush, damaged files and hostile keys.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PrefStore.h"
#include "platform/storage/StorageTestFolder.h"

namespace {

class PrefStoreTest : public ::testing::Test {
protected:
    StorageTestFolder folder;
    std::filesystem::path file = folder / "prefs.db";
};

TEST_F(PrefStoreTest, FlushedValuesSurviveAReopenAndUnflushedOnesDoNot) {
    {
        Engine::PrefStore prefs(file);
        EXPECT_TRUE(prefs.IsPersistent());
        prefs.SetString("dataKey", "{\"a\":1}");
        prefs.SetInt("DayLogin", 3);
        EXPECT_TRUE(prefs.Flush());
        prefs.SetInt("First_Open", 1);  // never flushed
    }
    Engine::PrefStore prefs(file);
    EXPECT_EQ(prefs.GetString("dataKey"), "{\"a\":1}");
    EXPECT_EQ(prefs.GetInt("DayLogin"), 3);
    EXPECT_FALSE(prefs.HasKey("First_Open"));
}

TEST_F(PrefStoreTest, ValuesOfTheOtherKindReadAsTheFallback) {
    Engine::PrefStore prefs(file);
    prefs.SetString("text", "7");
    prefs.SetInt("number", 7);
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetString("number", "none"), "none");
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");
    prefs.SetInt("text", 9);  // a key may change kind
    EXPECT_EQ(prefs.GetInt("text"), 9);
}

TEST_F(PrefStoreTest, DeletesAreWrittenByTheNextFlush) {
    {
        Engine::PrefStore prefs(file);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetInt("c", 3);
        ASSERT_TRUE(prefs.Flush());
        prefs.DeleteKey("a");
        ASSERT_TRUE(prefs.Flush());
    }
    {
        Engine::PrefStore prefs(file);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        prefs.DeleteAll();
        prefs.SetInt("d", 4);  // set after the wipe: kept
        EXPECT_TRUE(prefs.HasPendingChanges());
        ASSERT_TRUE(prefs.Flush());
        EXPECT_FALSE(prefs.HasPendingChanges());
    }
    Engine::PrefStore prefs(file);
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
    EXPECT_EQ(prefs.GetInt("d"), 4);
}

TEST_F(PrefStoreTest, KeysAndValuesAreDataNeverSql) {
    const std::string hostile = "x'); DROP TABLE prefs; --";
    {
        Engine::PrefStore prefs(file);
        prefs.SetString(hostile, hostile);
        prefs.SetString("quote\"and'nul", std::string("a\0b", 3));
        prefs.SetInt("keep", 1);
        ASSERT_TRUE(prefs.Flush());
        prefs.DeleteKey(hostile);
        ASSERT_TRUE(prefs.Flush());
    }
    Engine::PrefStore prefs(file);
    EXPECT_FALSE(prefs.HasKey(hostile));
    EXPECT_EQ(prefs.GetString("quote\"and'nul"), std::string("a\0b", 3));
    EXPECT_EQ(prefs.GetInt("keep"), 1);
}

TEST_F(PrefStoreTest, WritesThroughAWriteAheadLog) {
    Engine::PrefStore prefs(file);
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db-wal"));
}

TEST_F(PrefStoreTest, ADamagedFileIsMovedAsideAndAFreshStoreMade) {
    const std::string garbage(4096, 'x');
    ASSERT_TRUE(Engine::WriteFileAtomically(file, garbage));
    Engine::Log::Capture log;
    {
        Engine::PrefStore prefs(file);
        EXPECT_TRUE(prefs.IsPersistent());
        EXPECT_TRUE(log.Contains("damaged"));
        prefs.SetInt("a", 1);
        ASSERT_TRUE(prefs.Flush());
    }
    EXPECT_EQ(Engine::ReadWholeFile(folder / "prefs.db.corrupt-1"), garbage);
    EXPECT_EQ(Engine::PrefStore(file).GetInt("a"), 1);
}

TEST_F(PrefStoreTest, WithoutAUsableFolderItRunsInMemory) {
    ASSERT_TRUE(Engine::WriteFileAtomically(folder / "blocker", "not a folder"));
    Engine::Log::Capture log;
    Engine::PrefStore prefs(folder / "blocker" / "prefs.db");
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_GE(log.Count(Engine::Log::Level::Error), 1);
    prefs.SetInt("a", 5);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(prefs.GetInt("a"), 5);
}

TEST_F(PrefStoreTest, ExportsEveryValueAsJson) {
    Engine::PrefStore prefs(file);
    prefs.SetString("dataKey", "{}");
    prefs.SetInt("DayLogin", 2);
    EXPECT_EQ(prefs.ExportJson(), "{\n  \"DayLogin\": 2,\n  \"dataKey\": \"{}\"\n}");
}

}  // namespace
