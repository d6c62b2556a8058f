// The player's data without the engine: the stores, the clock and the aggregate record, its load and save
// passes, the save policy and the recovery from damaged stored data.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/clock/TrustedClock.h"
#include "platform/storage/BackupFolder.h"
#include "platform/storage/PrefStore.h"
#include "platform/storage/SaveFileStore.h"
#include "playerdata/data/GameData.h"
#include "playerdata/data/PlayerDataPaths.h"

struct PlayerDataOptions {
    std::filesystem::path dataDir;                   // where the stores live
    const Engine::TimeSource* timeSource = nullptr;  // null: the machine's clocks
    bool isTestTime = false;                         // the device clock replaces the trusted clock
    int busPassFreeLines = 0;                        // rows of the free season-pass track
    int busPassIapLines = 0;                         // rows of the premium season-pass track
    std::int64_t clockOffsetSeconds = 0;             // the game's clock runs this far ahead (tests, tools)

    // How far tests and tools may move the game's clock: a hundred years keeps every moment on the calendar.
    static constexpr std::int64_t MaxClockOffsetSeconds = 36'525LL * 86'400;
};

class PlayerDataStore {
public:
    // Opens the stores (a damaged preference database is moved aside and replaced); loads nothing yet.
    explicit PlayerDataStore(const PlayerDataOptions& options);

    // Reads the stored aggregate and the file-store record, gives every missing or unusable record or
    // field its default and runs the load steps. Damaged stored data is backed up first, then reported.
    void LoadData();
    // Writes the aggregate under "dataKey" and the file-store record, and commits the preference store in
    // one transaction. False when anything failed, and at once when the store is read-only; the records
    // in memory stay the authority.
    bool OnSaveData();
    // The end-of-frame save: writes only when the aggregate differs from what was last stored, comparing
    // the records field by field (allocates nothing when nothing changed). After a failed save it waits a
    // second before it tries again.
    bool SaveIfChanged();

    // Now by the trusted clock, or by the device clock while isTestTime is set, moved ahead by the clock
    // offset. The offset is never stored: the clock's persisted reading stays the trusted one.
    Engine::DateTime GetTimeNow() const;
    // Moves the game's clock `seconds` further ahead (tests and tools), up to MaxClockOffsetSeconds in all.
    void MoveClock(std::int64_t seconds);
    std::int64_t ClockOffsetSeconds() const { return clockOffsetSeconds; }

    Engine::PrefStore& Prefs() { return prefs; }
    const PlayerDataPaths& Paths() const { return paths; }
    // Key of the trusted clock's persisted reading in the preference store.
    static constexpr const char* clockAnchorKey = "ClockAnchor";

    const std::string dataKey = "dataKey";
    GameData gameData;
    GameDataFileStream gameDataFileStream;
    std::function<void()> OnSave;  // run at the start of every save, before anything is written
    bool isTestTime = false;

private:
    std::optional<Engine::TrustedClock::Anchor> ReadClockAnchor();
    // The string under `key`, nothing when there is none. A value of another kind (a blob, an integer) is
    // damage: backed up as its bytes and reported, with `fallback` saying what happens instead.
    std::optional<std::string> ReadStoredText(const std::string& key, std::string_view fallback);
    // Keeps `text` in the backups folder, or, when that cannot be written, under the preference key
    // "<label>.damaged", committed with (so never after) whatever replaces it; then logs the problems.
    void ReportDamage(const std::string& label, const std::string& text, const std::vector<std::string>& problems);
    void LoadFileStream();

    PlayerDataPaths paths;
    const Engine::TimeSource& timeSource;
    Engine::PrefStore prefs;
    Engine::SaveFileStore saveFiles;
    Engine::BackupFolder backups;
    Engine::DeviceClock deviceClock;
    std::optional<Engine::TrustedClock> trustedClock;
    int busPassFreeLines;
    int busPassIapLines;
    std::int64_t clockOffsetSeconds = 0;

    std::optional<GameData> lastStored;       // the aggregate as the store holds it; none: unknown
    std::optional<std::string> lastFileText;  // the file-store record as the file holds it
    std::int64_t retryAfterBootMicros = 0;    // end-of-frame saves wait until then after a failure
};
