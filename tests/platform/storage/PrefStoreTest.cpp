// The SQLite preference store: values by key, explicit flush, damaged files and hostile keys.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/KillLoop.h"
#include "platform/storage/PrefStore.h"
#include "platform/storage/StorageTestFolder.h"
#include "platform/storage/StoreDamage.h"

namespace {

// Exercises the SQLite preference store through writes, reopening, damage, kills and lack of
// space. Most tests end a store's scope and open a second one on the same file, so that what they
// read comes from disk and not from pending changes. The damage tests spoil a closed file first
// and then check the copy kept aside, the rows rescued and the saves that follow. Log::Capture has
// to exist before the store opens, since the messages looked for are written during opening.
class PrefStoreTest : public ::testing::Test {
protected:
    StorageTestFolder folder;
    // Initialised from `folder`, so it has to stay declared after it.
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

// Kinds are not converted: the text "7" does not read as the number 7, and the caller's fallback
// comes back instead.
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
        // The row is already on disk, so this needs a real delete there and not just the dropping
        // of a pending change.
        prefs.DeleteKey("a");
        ASSERT_TRUE(prefs.Flush());
    }
    {
        Engine::PrefStore prefs(file);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        // The order of the wipe and the later set has to survive until the flush: "b" and "c" go,
        // "d" stays.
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
    // Pasted into a statement, the quote would close the literal and the rest would run as SQL;
    // "keep" shows that the table is still there.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    {
        Engine::PrefStore prefs(file);
        prefs.SetString(hostile, hostile);
        // The explicit length of 3 keeps the zero byte and the "b" after it, which a plain C
        // string would cut off.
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
    // Checked while the store is open, because SQLite normally removes this file when the last
    // connection closes.
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db-wal"));
}

struct DamageCase {
    const char* name;
    // Returns whether the damage could be done, so a case that changed nothing fails instead of
    // passing.
    bool (*damage)(const std::filesystem::path&);
    bool rowsReadable;  // whether the damage leaves the table's rows readable
    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }
};

class PrefStoreDamageTest : public PrefStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefStoreDamageTest, IsMovedAsideAndRebuiltFromTheReadableRows) {
    {
        Engine::PrefStore prefs(file);
        prefs.SetString("dataKey", "level 10");
        prefs.SetInt("DayLogin", 3);
        ASSERT_TRUE(prefs.Flush());
    }
    ASSERT_TRUE(GetParam().damage(file));
    // Read after the damage and before the store opens the file again, as this is what the copy
    // kept aside must match.
    const std::string damaged = StoreDamage::Bytes(file);
    {
        Engine::Log::Capture log;
        Engine::PrefStore prefs(file);
        EXPECT_TRUE(prefs.IsPersistent());
        EXPECT_TRUE(log.Contains("is damaged; kept as")) << (log.lines.empty() ? "no log line" : log.lines[0].text);
        EXPECT_TRUE(StoreDamage::Bytes(folder / "prefs.db.corrupt-1") == damaged) << "the damaged file is not kept as it was";
        if (GetParam().rowsReadable) {
            EXPECT_EQ(prefs.GetString("dataKey"), "level 10");
            EXPECT_EQ(prefs.GetInt("DayLogin"), 3);
        } else {
            EXPECT_FALSE(prefs.HasKey("dataKey"));
        }
        // A rebuilt store has to accept new saves as well, including for the key that was just
        // rescued or lost.
        prefs.SetString("dataKey", "level 11");
        ASSERT_TRUE(prefs.Flush());
    }
    // A fresh capture for the second open: an error logged now would mean that the rebuilt file is
    // itself damaged.
    Engine::Log::Capture log;
    EXPECT_EQ(Engine::PrefStore(file).GetString("dataKey"), "level 11");  // the rebuilt file keeps every save
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0);
}

// An index repeats the keys of rows stored elsewhere, so index damage leaves the values readable,
// while a zeroed table page takes them along. The names become part of the test names, so they may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefStoreDamageTest,
    ::testing::Values(
        DamageCase{"FlippedIndexByte", [](const std::filesystem::path& f) { return StoreDamage::FlipIndexByte(f); }, true},
        DamageCase{"TruncatedByOneByte", &StoreDamage::TruncateByOneByte, true},
        DamageCase{"ZeroedIndexPage", [](const std::filesystem::path& f) { return StoreDamage::ZeroPage(f, StoreDamage::KeyIndexPage(f)); }, true},
        DamageCase{"ZeroedTablePage", [](const std::filesystem::path& f) { return StoreDamage::ZeroPage(f, 2); }, false},
        DamageCase{"GarbageHeader", &StoreDamage::GarbageHeader, false},
        DamageCase{"WriteVersionFromTheFuture", &StoreDamage::WriteVersionFromTheFuture, true},
        DamageCase{"NotADatabase", [](const std::filesystem::path& f) { return StoreDamage::Write(f, std::string(4096, 'x')); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A kill at any moment of the rebuild of a damaged file leaves the readable values where the next start finds them.
TEST_F(PrefStoreTest, AKillDuringTheRebuildLosesNoReadableValue) {
    {
        Engine::PrefStore prefs(file);
        prefs.SetString("dataKey", "level 10");
        ASSERT_TRUE(prefs.Flush());
    }
    ASSERT_TRUE(StoreDamage::TruncateByOneByte(file));
    const std::string damaged = StoreDamage::Bytes(file);
    bool rebuiltBeforeTheKill = false;
    // The kill comes 100 microseconds later each round, so the rounds sweep across the whole
    // rebuild. The loop ends with the first child that reports before it is killed, or after 2000
    // rounds.
    for (int delay = 0; !rebuiltBeforeTheKill && delay < 200000; delay += 100) {
        SCOPED_TRACE("killed after " + std::to_string(delay) + " us");
        // Also clears copies and journals of the last round, so each child starts from the damaged
        // file alone.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove(entry.path());
        ASSERT_TRUE(StoreDamage::Write(file, damaged));
        const auto reported = KillLoop::RunAndKill(
            [&](int report) {
                Engine::Log::Capture quiet;
                const Engine::PrefStore prefs(file);
                // Reached once the constructor has returned, so a report means that the rebuild
                // was complete.
                KillLoop::Report(report, 1);
                // Keeps the store open until the kill, so its destructor does not tidy up first.
                for (;;) ::pause();
            },
            std::chrono::microseconds(delay));
        rebuiltBeforeTheKill = reported.has_value();
        Engine::Log::Capture quiet;
        // This open may find the damaged file, a half-done rebuild or a finished one, and the
        // value must come out of each.
        ASSERT_EQ(Engine::PrefStore(file).GetString("dataKey"), "level 10");
    }
    // Without this, reaching the limit would pass although the later part of the rebuild was never
    // tried.
    EXPECT_TRUE(rebuiltBeforeTheKill);
}

// Rows 1 and 3 share "dataKey", and the later one, "level 11", is kept. The save of "level 12"
// must then replace that row and not add another beside it.
TEST_F(PrefStoreTest, ATableWithoutAUniqueKeyGetsOneKeepingTheNewestValueOfEachKey) {
    ASSERT_TRUE(StoreDamage::RunSql(file, "CREATE TABLE prefs(key TEXT, value);"
                                          "INSERT INTO prefs VALUES('dataKey', 'level 10'), ('DayLogin', 2), ('dataKey', 'level 11');"));
    {
        Engine::PrefStore prefs(file);
        EXPECT_EQ(prefs.GetString("dataKey"), "level 11");
        EXPECT_EQ(prefs.GetInt("DayLogin"), 2);
        prefs.SetString("dataKey", "level 12");
        ASSERT_TRUE(prefs.Flush());
    }
    EXPECT_EQ(Engine::PrefStore(file).GetString("dataKey"), "level 12");
}

// The per-process file size limit stands in for a nearly full disk: no file may grow past it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
        rlimit limit = saved;
        // Lowers the soft limit alone; the hard one stays, so the destructor is allowed to raise
        // the soft one again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would put the limit back a second time, at whatever moment it died.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

TEST_F(PrefStoreTest, WithoutRoomForAWriteAheadLogItKeepsARollbackJournal) {
    {
        Engine::PrefStore prefs(file);
        // Keep this content small: the limit below is the file's size plus 16 KB, and it stays
        // under 32 KB only while the file is smaller than 16 KB.
        prefs.SetString("dataKey", "level 10");
        ASSERT_TRUE(prefs.Flush());
    }
    Engine::Log::Capture log;
    {
        // Room for the file and a small journal, not for the log's 32 KB shared-memory file.
        const FileSizeLimit nearlyFull(std::filesystem::file_size(file) + 16 * 1024);
        // Declared after the limit, so it is closed first and its last writes still happen under
        // the limit.
        Engine::PrefStore prefs(file);
        EXPECT_TRUE(prefs.IsPersistent());
        EXPECT_FALSE(prefs.IsReadOnly());
        EXPECT_EQ(prefs.GetString("dataKey"), "level 10");
        EXPECT_TRUE(log.Contains("using a rollback journal"));
        prefs.SetString("dataKey", "level 11");
        EXPECT_TRUE(prefs.Flush());
    }
    // Opened with the limit lifted, to show that the save made under the rollback journal reached
    // the file.
    EXPECT_EQ(Engine::PrefStore(file).GetString("dataKey"), "level 11");
}

TEST_F(PrefStoreTest, WithoutAUsableFolderItRunsInMemory) {
    ASSERT_TRUE(Engine::WriteFileAtomically(folder / "blocker", "not a folder"));
    Engine::Log::Capture log;
    Engine::PrefStore prefs(folder / "blocker" / "prefs.db");
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_GE(log.Count(Engine::Log::Level::Error), 1);
    prefs.SetInt("a", 5);
    // Flush reports success though nothing reaches a disk, so a caller who needs to know has to
    // ask IsPersistent().
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(prefs.GetInt("a"), 5);
}

TEST_F(PrefStoreTest, ExportsEveryValueAsJson) {
    Engine::PrefStore prefs(file);
    prefs.SetString("dataKey", "{}");
    prefs.SetInt("DayLogin", 2);
    prefs.SetString("dataKey.damaged", std::string("\xff\0", 2));  // bytes, not text
    // Bytes that are not UTF-8 cannot stand in a JSON string, so they go out as an object: FF 00
    // is "/wA=" in base64. Keys come in byte order, which puts the capital D of "DayLogin" before
    // "dataKey".
    EXPECT_EQ(prefs.ExportJson(),
              "{\n  \"DayLogin\": 2,\n  \"dataKey\": \"{}\",\n  \"dataKey.damaged\": {\n    \"base64\": \"/wA=\"\n  }\n}");
}

}  // namespace
