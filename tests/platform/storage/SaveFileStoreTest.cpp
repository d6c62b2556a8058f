// The save-game file store and its atomic replace, including a process killed mid-write.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BackupFolder.h"
#include "platform/storage/KillLoop.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/storage/StorageTestFolder.h"

namespace {

// Runs the save store against real folders: round trips, refused identifiers, a blocked write and
// a writer killed mid-run, then the backup folder beside it. Each test makes its StorageTestFolder
// first and builds the store on a subfolder, so the folder outlives the store and the tests share
// no files. The kill test carries a step number from round to round, and RecordOf turns the number
// found in the store back into the exact text that must be there.
TEST(SaveFileStore, SavesLoadsReplacesAndDeletes) {
    StorageTestFolder folder;
    const Engine::SaveFileStore store(folder / "saves");
    EXPECT_FALSE(store.Load("dataKey").has_value());
    ASSERT_TRUE(store.Save("dataKey", "{}"));
    ASSERT_TRUE(store.Save("dataKey", "{\"v\":2}"));
    EXPECT_EQ(store.Load("dataKey"), "{\"v\":2}");
    EXPECT_EQ(store.PathOf("dataKey"), folder / "saves" / "dataKey.sav");
    EXPECT_FALSE(std::filesystem::exists(folder / "saves" / "dataKey.sav.tmp"));
    EXPECT_TRUE(store.Delete("dataKey"));
    EXPECT_FALSE(store.Load("dataKey").has_value());
    // Deleting a record that is already gone counts as success.
    EXPECT_TRUE(store.Delete("dataKey"));
}

TEST(SaveFileStore, IdentifiersCannotReachOutsideTheFolder) {
    StorageTestFolder folder;
    const Engine::SaveFileStore store(folder / "saves");
    Engine::Log::Capture log;
    // The explicit length 3 keeps the zero byte and the "b" after it; built from the bare literal,
    // the string would end at "a", which is no test of embedded zeros.
    for (const std::string& id : std::vector<std::string>{"", "../escape", "a/b", ".hidden", "..", std::string(101, 'a'), std::string("a\0b", 3)}) {
        EXPECT_FALSE(Engine::SaveFileStore::IsValidId(id)) << id;
        EXPECT_FALSE(store.Save(id, "x")) << id;
    }
    // "../escape" joined to the saves folder would land here, one level up, so the refusal has to
    // come before anything is written.
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.sav"));
    EXPECT_TRUE(log.Contains("not a valid record identifier"));
    for (const char* id : {"dataKey", "slot-2", "a_b.c"}) EXPECT_TRUE(Engine::SaveFileStore::IsValidId(id)) << id;
}

TEST(SaveFileStore, AFailedWriteLeavesTheOldRecord) {
    StorageTestFolder folder;
    const Engine::SaveFileStore store(folder / "saves");
    ASSERT_TRUE(store.Save("dataKey", "old"));
    // A folder where the temporary file must go makes the write fail, whatever the process's rights.
    std::filesystem::create_directory(folder / "saves" / "dataKey.sav.tmp");
    Engine::Log::Capture log;
    EXPECT_FALSE(store.Save("dataKey", "new"));
    EXPECT_EQ(store.Load("dataKey"), "old");
    EXPECT_GE(log.Count(Engine::Log::Level::Error), 1);
}

// A record that shows whether it was written whole: its step number, then a body of a size and letter
// that depend on the step.
std::string RecordOf(std::int64_t step) {
    // Step 1 gives 51,000 times "b" and step 7 gives 1,000 times "h". Neighbouring steps differ in
    // both size and letter, so a mix of two records cannot equal either one.
    const std::size_t size = 1000 + static_cast<std::size_t>(step % 7) * 50'000;
    return std::to_string(step) + ":" + std::string(size, static_cast<char>('a' + step % 26));
}

TEST(SaveFileStore, AKilledWriterLeavesTheOldRecordOrTheNewOne) {
    StorageTestFolder folder;
    const Engine::SaveFileStore store(folder / "saves");
    // The fixed seed repeats the same delays, 5,000 to 34,999 microseconds, on each run; where in
    // a write the kill falls still varies with the machine.
    std::mt19937 random(20260331);
    std::int64_t next = 1;
    int roundsWithWrites = 0;
    for (int round = 0; round < 12; ++round) {
        const std::int64_t first = next;
        const auto reported = KillLoop::RunAndKill(
            [&](int report) {
                // The loop has no end of its own and runs until the kill. A step is reported after
                // its Save returned true, so the last report names a record that was already in
                // place.
                for (std::int64_t step = first;; ++step) {
                    if (store.Save("dataKey", RecordOf(step))) KillLoop::Report(report, step);
                }
            },
            std::chrono::microseconds(5000 + random() % 30000));
        const auto text = store.Load("dataKey");
        // A first record may still have been stored without its report. `next` stays as it was, so
        // the following round starts again from the same step.
        if (!reported) continue;  // killed before its first write finished
        ++roundsWithWrites;
        ASSERT_TRUE(text.has_value());
        const std::int64_t step = std::stoll(text->substr(0, text->find(':')));
        // The kill can fall between a finished Save and its report: with 41 reported, the store
        // may hold 41 or already 42.
        EXPECT_TRUE(step == *reported || step == *reported + 1) << "stored " << step << ", reported " << *reported;
        EXPECT_EQ(*text, RecordOf(step));
        // Going on from the stored step keeps the numbers rising, so a record left by an earlier
        // round is lower than any step reported later and fails the check above.
        next = step + 1;
    }
    // If each round were killed too early, the loop would check nothing and still pass.
    EXPECT_GT(roundsWithWrites, 0);
}

TEST(BackupFolder, KeepsEveryCopyUnderAFreshName) {
    StorageTestFolder folder;
    const Engine::BackupFolder backups(folder / "backups");
    const auto first = backups.Keep("dataKey", "one");
    const auto second = backups.Keep("dataKey", "two");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(Engine::ReadWholeFile(*first), "one");
    EXPECT_EQ(Engine::ReadWholeFile(*second), "two");
    // A result of 0 from rfind at position 0 means the name starts with the record's identifier.
    EXPECT_EQ(first->filename().string().rfind("dataKey-", 0), 0u);

    ASSERT_TRUE(Engine::WriteFileAtomically(folder / "prefs.db", "bytes"));
    const auto copy = backups.KeepFile(folder / "prefs.db");
    ASSERT_TRUE(copy);
    EXPECT_EQ(Engine::ReadWholeFile(*copy), "bytes");
}

}  // namespace
