// The player's data end to end on real stores: first run, the save policy, the clock, damaged data, reset.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageTestFolder.h"
#include "platform/storage/StoreDamage.h"
#include "playerdata/data/GameDataJson.h"
#include "playerdata/data/PlayerDataStore.h"
#include "playerdata/data/ResetPlayerData.h"

namespace {

// Drives PlayerDataStore against real files in a temporary folder with a clock that moves only
// when told. A test opens a store, which loads at once, changes gameData, saves, and then reads
// the files directly or opens another store as the next start would. Damage is planted before
// opening, since loading is the step that notices it and makes the backup. The saves counter
// belongs to the fixture and is shared by the stores that Open returns. Times are in microseconds.
constexpr std::int64_t Hour = 3'600'000'000;
constexpr std::int64_t Day = 24 * Hour;
constexpr std::int64_t Start = 1'774'951'200'000'000;  // 2026-03-31 10:00 UTC

class PlayerDataStoreTest : public ::testing::Test {
protected:
    PlayerDataStoreTest() {
        // Wall time and time since boot are separate: Advance lets real time pass, while adding to
        // wallMicros alone only changes the device's clock.
        machine.wallMicros = Start;
        machine.bootMicros = Hour;
    }

    std::unique_ptr<PlayerDataStore> Open(bool isTestTime = false) {
        auto store = std::make_unique<PlayerDataStore>(PlayerDataOptions{folder.path, &machine, isTestTime, 3, 3});
        // Set before the load, so a save made while loading would be counted. The count is of
        // attempts: a save that fails raises it too.
        store->OnSave = [this] { ++saves; };
        store->LoadData();
        return store;
    }
    // Reads through its own PrefStore, so it shows what is on disk and not what the open store
    // holds in memory.
    std::string StoredText() { return Engine::PrefStore(folder / "prefs.db").GetString("dataKey"); }
    std::vector<std::filesystem::path> Backups() {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        // With an error code, a missing folder gives an empty list instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(folder / "backups", ec)) files.push_back(entry.path());
        return files;
    }

    StorageTestFolder folder;
    Engine::ManualTimeSource machine;
    int saves = 0;
};

TEST_F(PlayerDataStoreTest, TheFirstSaveWritesEveryRecordWithItsDefaults) {
    auto store = Open();
    EXPECT_TRUE(StoredText().empty());
    ASSERT_TRUE(store->SaveIfChanged());  // a first run has nothing stored yet, so the first frame saves
    const auto text = nlohmann::json::parse(StoredText());
    EXPECT_EQ(text.size(), 8u);
    EXPECT_EQ(text["RemotePrefs"]["level_show_interstitial"], 2);
    EXPECT_EQ(text["RemotePrefs"]["time_delay_show_interstitial"], 90);
    EXPECT_EQ(text["UserInfoPrefs"]["tierType"], 3);
    EXPECT_EQ(text["GameSettingPrefs"], (nlohmann::json{{"sound", true}, {"music", true}, {"vibration", true}, {"colourMarks", false}}));
    // The load set the first-open time from the clock, which has not moved since, so the two are
    // exactly equal.
    EXPECT_EQ(text["DayPrefs"]["firstTimeOpenApp"], store->GetTimeNow().ToBinary());
    EXPECT_EQ(text["BusPassPrefs"]["lstBusPassDataPrefs_Free"].size(), 3u);
    EXPECT_EQ(Engine::ReadWholeFile(folder / "saves" / "dataKey.sav"), "{}");
}

TEST_F(PlayerDataStoreTest, FramesSaveOnlyWhenARecordChanged) {
    auto store = Open();
    ASSERT_TRUE(store->SaveIfChanged());
    EXPECT_EQ(saves, 1);
    for (int frame = 0; frame < 5; ++frame) store->SaveIfChanged();
    EXPECT_EQ(saves, 1);

    store->gameData.GameCurrencyPrefs.AddCoin(30);
    store->gameData.UserInfoPrefs.countFail = 2;  // a plain field write counts as a change too
    // Both changes go out in one save, and the second call finds nothing left to store: the count
    // goes from 1 to 2.
    store->SaveIfChanged();
    store->SaveIfChanged();
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(PlayerDataStore(PlayerDataOptions{folder.path, &machine}).Prefs().GetString("dataKey"),
              WriteGameDataJson(store->gameData));
}

TEST_F(PlayerDataStoreTest, CoinsEarnedSurviveAKillOnceTheFrameEnds) {
    {
        auto store = Open();
        store->gameData.GameCurrencyPrefs.AddCoin(120);
        store->SaveIfChanged();
        // Killed here: no pause, no quit, no level change.
    }
    EXPECT_EQ(Open()->gameData.GameCurrencyPrefs.coin, 120);
}

TEST_F(PlayerDataStoreTest, PauseThenResumeSavesTheSameTextTwice) {
    auto store = Open();
    ASSERT_TRUE(store->OnSaveData());
    const std::string first = StoredText();
    // OnSaveData writes whether or not something changed, unlike SaveIfChanged, so the count
    // reaches 2 for one text.
    ASSERT_TRUE(store->OnSaveData());
    EXPECT_EQ(StoredText(), first);
    EXPECT_EQ(saves, 2);
}

TEST_F(PlayerDataStoreTest, LoadedDataIsNotSavedAgainUnlessTheLoadStepsChangedIt) {
    Open()->OnSaveData();
    saves = 0;
    auto sameDay = Open();
    sameDay->SaveIfChanged();
    EXPECT_EQ(saves, 0);

    // A day later the load raises day from 0 to 1, which differs from the stored text, so one save
    // follows.
    machine.Advance(Day);
    auto nextDay = Open();
    EXPECT_EQ(nextDay->gameData.DayPrefs.day, 1);
    nextDay->SaveIfChanged();
    EXPECT_EQ(saves, 1);
}

TEST_F(PlayerDataStoreTest, MovingTheDeviceClockDoesNotAdvanceTheDay) {
    Open()->OnSaveData();
    machine.wallMicros += 3 * Day;  // the player sets the clock forward; no real time passed
    // The boot counter stands still, so the game's clock is still at Start and no day is counted.
    EXPECT_EQ(Open()->gameData.DayPrefs.day, 0);
    // In test-time mode the device clock is the game's clock.
    EXPECT_EQ(Open(true)->gameData.DayPrefs.day, 1);
}

// The offset of tests and tools moves the game's clock for the run only: the stored clock reading stays
// trusted, so the next run without it is where it would have been.
TEST_F(PlayerDataStoreTest, TheClockOffsetMovesThisRunOnlyAndStaysOnTheCalendar) {
    {
        auto store = std::make_unique<PlayerDataStore>(
            PlayerDataOptions{.dataDir = folder.path, .timeSource = &machine, .clockOffsetSeconds = 86'400});
        store->LoadData();
        EXPECT_EQ(store->GetTimeNow().UnixMicros(), Start + Day);
        // Adds to the offset already in place: 86,400 plus 3,600 seconds, one day and one hour
        // past Start.
        store->MoveClock(3'600);
        EXPECT_EQ(store->GetTimeNow().UnixMicros(), Start + Day + Hour);
        Engine::Log::Capture log;
        store->MoveClock(-1);  // the clock never runs back
        // On top of the 90,000 seconds already set, this goes past the limit. Each refused call
        // logs one line and leaves the offset alone.
        store->MoveClock(PlayerDataOptions::MaxClockOffsetSeconds);
        EXPECT_EQ(log.lines.size(), 2u);
        EXPECT_EQ(store->ClockOffsetSeconds(), 86'400 + 3'600);
        // Saved while the offset is in force, to show that the stored clock reading does not
        // include it.
        ASSERT_TRUE(store->OnSaveData());
    }
    EXPECT_EQ(Open()->GetTimeNow().UnixMicros(), Start);
}

// A clock reading no save writes (past the calendar, a boot counter below zero) once overflowed the clock's
// sums on every start; it is damage like any other.
TEST_F(PlayerDataStoreTest, AClockReadingOutsideTheCalendarIsDamageAndTheClockStartsFromTheSystemTime) {
    // The largest and smallest 64-bit values, the first moment past year 9999, and a negative boot
    // time; the time in the last one is valid, so the boot counter alone must be enough to reject
    // it.
    const std::pair<const char*, const char*> readings[] = {
        {"boot-1", R"("bootMicros":0,"trustedUnixMicros":9223372036854775807)"},
        {"boot-1", R"("bootMicros":0,"trustedUnixMicros":-9223372036854775808)"},
        {"other", R"("bootMicros":0,"trustedUnixMicros":253402300800000000)"},  // 10000-01-01
        {"boot-1", R"("bootMicros":-9223372036854775807,"trustedUnixMicros":1774951200000000)"},
    };
    for (const auto& [bootId, fields] : readings) {
        SCOPED_TRACE(fields);
        // Clears the backup of the reading before, so the count of 1 below belongs to this one.
        std::filesystem::remove_all(folder / "backups");
        {
            Engine::PrefStore prefs(folder / "prefs.db");
            prefs.SetString("ClockAnchor", std::string(R"({"bootId":")") + bootId + R"(",)" + fields + "}");
            ASSERT_TRUE(prefs.Flush());
        }
        Engine::Log::Capture log;
        auto store = Open();
        EXPECT_TRUE(log.Contains("not a clock reading")) << (log.lines.empty() ? "no log line" : log.lines[0].text);
        EXPECT_EQ(store->GetTimeNow().UnixMicros(), Start);
        EXPECT_EQ(Backups().size(), 1u);
    }
}

TEST_F(PlayerDataStoreTest, AStoredTextWithoutTheSeasonPassKeepsEveryOtherRecord) {
    {
        auto store = Open();
        store->gameData.GameCurrencyPrefs.coin = 77;
        store->gameData.GameInfoPrefs.level = 9;
        store->OnSaveData();
    }
    {
        Engine::PrefStore prefs(folder / "prefs.db");
        auto text = nlohmann::json::parse(prefs.GetString("dataKey"));
        text.erase("BusPassPrefs");
        prefs.SetString("dataKey", text.dump());
        prefs.Flush();
    }
    Engine::Log::Capture log;
    auto store = Open();
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0);
    EXPECT_EQ(store->gameData.GameCurrencyPrefs.coin, 77);
    EXPECT_EQ(store->gameData.GameInfoPrefs.level, 9);
    // The default record has no lines; the load adds the 3 that the options ask for.
    EXPECT_EQ(store->gameData.BusPassPrefs.lstBusPassDataPrefs_Free.size(), 3u);
    EXPECT_FALSE(store->gameData.BusPassPrefs.activeMode);
}

TEST_F(PlayerDataStoreTest, DamagedTextIsBackedUpBeforeAnythingReplacesIt) {
    // One bad field beside a good one, and a good record next to it; the other records are
    // missing, which is no damage.
    const std::string damaged = R"({"GameCurrencyPrefs":{"coin":"many","sort":4},"GameInfoPrefs":{"level":12}})";
    {
        Engine::PrefStore prefs(folder / "prefs.db");
        prefs.SetString("dataKey", damaged);
        prefs.Flush();
    }
    Engine::Log::Capture log;
    auto store = Open();
    EXPECT_TRUE(log.Contains("GameCurrencyPrefs.coin: expected an integer"));
    EXPECT_TRUE(log.Contains("the original is kept in"));
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Engine::ReadWholeFile(backups[0]), damaged);
    EXPECT_EQ(StoredText(), damaged);  // nothing written by the load itself

    EXPECT_EQ(store->gameData.GameCurrencyPrefs.coin, 0);
    EXPECT_EQ(store->gameData.GameCurrencyPrefs.sort, 4);
    EXPECT_EQ(store->gameData.GameInfoPrefs.level, 12);
    store->SaveIfChanged();  // the repaired aggregate replaces the damaged text
    EXPECT_TRUE(ReadGameDataJson(StoredText()).problems.empty());
}

TEST_F(PlayerDataStoreTest, AFlippedByteInTheKeyIndexLosesNoProgress) {
    {
        auto store = Open();
        store->gameData.GameInfoPrefs.level = 10;
        ASSERT_TRUE(store->OnSaveData());
    }
    ASSERT_TRUE(StoreDamage::FlipIndexByte(folder / "prefs.db"));
    {
        Engine::Log::Capture log;
        auto store = Open();
        EXPECT_TRUE(log.Contains("is damaged; kept as"));
        EXPECT_EQ(store->gameData.GameInfoPrefs.level, 10);
        store->gameData.GameInfoPrefs.level = 11;  // played on
        ASSERT_TRUE(store->OnSaveData());
    }
    // Two more starts: the recovered store must stay usable and must not be reported as damaged
    // again.
    for (int start = 0; start < 2; ++start) {
        Engine::Log::Capture log;
        EXPECT_EQ(Open()->gameData.GameInfoPrefs.level, 11);
        EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0);
    }
}

TEST_F(PlayerDataStoreTest, ADeeplyNestedTextIsBackedUpByteForByteAndTheGameStarts) {
    // As a record's value: the message about the record quotes it.
    const std::string nested = "{\"GameInfoPrefs\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    {
        Engine::PrefStore prefs(folder / "prefs.db");
        prefs.SetString("dataKey", nested);
        prefs.Flush();
    }
    Engine::Log::Capture log;
    auto store = Open();
    EXPECT_EQ(store->gameData.GameInfoPrefs.level, 0);  // a new player
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Engine::ReadWholeFile(backups[0]), nested);
    for (const auto& line : log.lines) EXPECT_LT(line.text.size(), 400u) << "a log line quotes the stored value";
    ASSERT_TRUE(store->OnSaveData());
    EXPECT_TRUE(ReadGameDataJson(StoredText()).problems.empty());
}

struct ForeignValue {
    const char* name;
    const char* sqlValue;  // the value as SQL writes it
    std::string bytes;     // what the backup must hold
    // GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
    // would show the raw bytes of the struct.
    friend void PrintTo(const ForeignValue& c, std::ostream* out) { *out << c.name; }
};

class PlayerDataForeignValueTest : public PlayerDataStoreTest, public ::testing::WithParamInterface<ForeignValue> {};

TEST_P(PlayerDataForeignValueTest, IsBackedUpAsItsBytesBeforeTheFirstSaveReplacesIt) {
    Engine::PrefStore(folder / "prefs.db");  // makes the table
    // SetString stores texts, so the integer or blob is put in with SQL.
    ASSERT_TRUE(StoreDamage::RunSql(folder / "prefs.db",
                                    std::string("INSERT INTO prefs(key, value) VALUES('dataKey', ") + GetParam().sqlValue + ")"));
    Engine::Log::Capture log;
    auto store = Open();
    EXPECT_TRUE(log.Contains("holds a value that is not a text"));
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Engine::ReadWholeFile(backups[0]), GetParam().bytes);
    ASSERT_TRUE(store->OnSaveData());
    EXPECT_TRUE(ReadGameDataJson(StoredText()).problems.empty());
}

// The blob's length of 4 is given explicitly, because its first byte is zero and a plain C string
// would end there. 123456789012 is too wide for 32 bits.
INSTANTIATE_TEST_SUITE_P(Kinds, PlayerDataForeignValueTest,
                         ::testing::Values(ForeignValue{"Integer", "7", "7"},
                                           ForeignValue{"WideInteger", "123456789012", "123456789012"},
                                           ForeignValue{"Blob", "x'00ff7b22'", std::string("\0\xff{\"", 4)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs `check` in a child process that cannot write the test folder (as the user nobody when run as
// root, whom permissions do not stop); true when the child reports success.
bool InAReadOnlyFolder(const std::filesystem::path& folder, const std::function<bool()>& check) {
    if (::geteuid() != 0) std::filesystem::permissions(folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    // A child is needed because root rights, once dropped, do not come back. Failed expectations
    // in it would not reach the parent, so check returns its verdict as a bool and the exit code
    // carries it.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: after setuid the process no longer has the right to change it.
        // _exit then leaves without running the destructors of the fixture, which belongs to the
        // parent.
        const bool dropped = ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal counts as failed too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(PlayerDataStoreTest, InAFolderThatCannotBeWrittenTheStoredProgressIsPlayedAndNotSaved) {
    {
        auto store = Open();
        store->gameData.GameInfoPrefs.level = 10;
        ASSERT_TRUE(store->OnSaveData());
    }
    const std::string before = StoredText();
    EXPECT_TRUE(InAReadOnlyFolder(folder.path, [&] {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Log::Capture log;
        auto store = Open();
        const bool loaded = store->gameData.GameInfoPrefs.level == 10;
        store->gameData.GameInfoPrefs.level = 11;
        // SaveIfChanged is reached only when OnSaveData has returned false, so both ways of saving
        // are tried and both must refuse.
        const bool saved = store->OnSaveData() || store->SaveIfChanged();
        // Exactly one error for the load and the two refused saves together, so the log does not
        // fill up with each attempt.
        return loaded && !saved && store->Prefs().IsReadOnly() &&
               log.Count(Engine::Log::Level::Error) == 1 && log.Contains("progress will NOT be saved");
    }));
    EXPECT_EQ(StoredText(), before);
    EXPECT_EQ(ReadGameDataJson(before).data.GameInfoPrefs.level, 10);
}

TEST_F(PlayerDataStoreTest, WithoutABackupsFolderTheDamagedTextGoesUnderABackupKey) {
    {
        Engine::PrefStore prefs(folder / "prefs.db");
        prefs.SetString("dataKey", "not json");
        prefs.Flush();
    }
    ASSERT_TRUE(Engine::WriteFileAtomically(folder / "backups", "a file where the folder should be"));
    Engine::Log::Capture log;
    auto store = Open();
    EXPECT_TRUE(log.Contains("kept under the key \"dataKey.damaged\""));
    ASSERT_TRUE(store->OnSaveData());
    Engine::PrefStore prefs(folder / "prefs.db");
    // The save above replaced dataKey but must leave the backup key alone.
    EXPECT_EQ(prefs.GetString("dataKey.damaged"), "not json");
    EXPECT_TRUE(ReadGameDataJson(prefs.GetString("dataKey")).problems.empty());
}

TEST_F(PlayerDataStoreTest, ADamagedFileStoreRecordIsBackedUpAndReplaced) {
    ASSERT_TRUE(Engine::WriteFileAtomically(folder / "saves" / "dataKey.sav", "\x01garbage"));
    Engine::Log::Capture log;
    auto store = Open();
    EXPECT_TRUE(log.Contains("dataKey.sav"));
    ASSERT_EQ(Backups().size(), 1u);
    EXPECT_EQ(Engine::ReadWholeFile(Backups()[0]), "\x01garbage");
    ASSERT_TRUE(store->OnSaveData());
    EXPECT_EQ(Engine::ReadWholeFile(folder / "saves" / "dataKey.sav"), "{}");
}

TEST_F(PlayerDataStoreTest, ResetBacksEverythingUpThenWipes) {
    {
        auto store = Open();
        store->gameData.GameCurrencyPrefs.coin = 500;
        store->Prefs().SetInt("DayLogin", 4);
        store->OnSaveData();
    }
    // The store above is closed by the end of its scope, so the reset does not run while it still
    // has the files open.
    ASSERT_TRUE(ResetPlayerData(folder.path));
    auto store = Open();
    EXPECT_EQ(store->gameData.GameCurrencyPrefs.coin, 0);
    EXPECT_FALSE(store->Prefs().HasKey("DayLogin"));
    EXPECT_FALSE(std::filesystem::exists(folder / "saves" / "dataKey.sav"));

    std::string exported;
    bool savedFileKept = false;
    for (const auto& file : Backups()) {
        const std::string name = file.filename().string();
        // Backup names carry more after these prefixes, so only the beginning is compared. The
        // first is the export of the stored keys, the second the file store's record.
        if (name.rfind("prefs-reset-", 0) == 0) exported = *Engine::ReadWholeFile(file);
        if (name.rfind("dataKey.sav-", 0) == 0) savedFileKept = true;
    }
    ASSERT_FALSE(exported.empty());
    const auto prefs = nlohmann::json::parse(exported);
    EXPECT_EQ(prefs["DayLogin"], 4);
    // dataKey is itself a JSON text inside the exported JSON, so it is parsed a second time.
    EXPECT_EQ(nlohmann::json::parse(prefs["dataKey"].get<std::string>())["GameCurrencyPrefs"]["coin"], 500);
    EXPECT_TRUE(savedFileKept);
}

TEST_F(PlayerDataStoreTest, AFailedSaveIsRetriedAfterASecond) {
    std::filesystem::create_directories(folder / "saves" / "dataKey.sav.tmp");  // blocks the file store's write
    auto store = Open();
    Engine::Log::Capture log;
    EXPECT_FALSE(store->SaveIfChanged());
    // The clock has not moved, so this call makes no attempt; the 1 is the failed save above.
    store->SaveIfChanged();
    EXPECT_EQ(saves, 1);  // not again within the second

    std::filesystem::remove(folder / "saves" / "dataKey.sav.tmp");
    // An hour is well past the one-second wait, and the data still counts as unsaved because the
    // failed attempt did not mark it as stored.
    machine.Advance(Hour);
    EXPECT_TRUE(store->SaveIfChanged());
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(Engine::ReadWholeFile(folder / "saves" / "dataKey.sav"), "{}");
}

}  // namespace
