// A game killed with SIGKILL in the middle of saving: the stores open cleanly with the last or the next record.
#include <gtest/gtest.h>

#include <random>

#include "platform/core/Log.h"
#include "platform/storage/KillLoop.h"
#include "platform/storage/StorageTestFolder.h"
#include "playerdata/data/PlayerDataStore.h"

namespace {

// Every counter of the record carries the step, so a record mixed from two saves shows.
void Stamp(GameData& data, int step) {
    data.GameCurrencyPrefs.coin = step;
    data.GameCurrencyPrefs.sort = step;
    data.UserInfoPrefs.countFail = step;
    data.GameInfoPrefs.level = step;
    // The text runs from 0 to 19,600 characters (step 49) and starts again from empty at step 50,
    // so saves differ greatly in size.
    data.RemotePrefs.jsonConfig = std::string(static_cast<std::size_t>(step % 50) * 400, 'x');
    // EnsureLines only adds lines, so their number depends on earlier steps too and is not
    // compared after the kill.
    data.BusPassPrefs.EnsureLines(step % 40, step % 40);
}

TEST(PlayerDataCrash, AKilledSaverLeavesTheOldRecordOrTheNewOne) {
    StorageTestFolder folder;
    const PlayerDataOptions options{folder.path};
    std::mt19937 random(7);
    int next = 1;
    int roundsWithSaves = 0;
    for (int round = 0; round < 15; ++round) {
        const int first = next;
        const auto reported = KillLoop::RunAndKill(
            [&](int report) {
                Engine::Log::SetConsoleEnabled(false);
                PlayerDataStore store(options);
                store.LoadData();
                for (int step = first;; ++step) {
                    Stamp(store.gameData, step);
                    // Reported only after the save returned true. A kill between the two can leave
                    // step 13 stored with 12 reported, which is why one step ahead is accepted
                    // below.
                    if (store.OnSaveData()) KillLoop::Report(report, step);
                }
            },
            std::chrono::microseconds(10'000 + random() % 40'000));

        Engine::Log::Capture log;
        PlayerDataStore store(options);
        store.LoadData();
        EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0) << (log.lines.empty() ? "" : log.lines[0].text);
        const GameData& data = store.gameData;
        // Killed before its first report: there is no step to compare with, and the next round
        // starts from the same number.
        if (!reported) continue;
        ++roundsWithSaves;
        const int step = data.GameCurrencyPrefs.coin;
        EXPECT_TRUE(step == *reported || step == *reported + 1) << "stored " << step << ", reported " << *reported;
        GameData expected = data;
        // Stamping a copy with the stored coin gives what one single save would have written; a
        // mix of two saves differs.
        Stamp(expected, step);
        EXPECT_EQ(data.GameCurrencyPrefs, expected.GameCurrencyPrefs);
        EXPECT_EQ(data.UserInfoPrefs.countFail, step);
        EXPECT_EQ(data.GameInfoPrefs.level, step);
        EXPECT_EQ(data.RemotePrefs.jsonConfig, expected.RemotePrefs.jsonConfig);
        next = step + 1;
    }
    // Without this the test would pass even if each round had been skipped.
    EXPECT_GT(roundsWithSaves, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "backups"));  // nothing was ever found damaged
}

}  // namespace
