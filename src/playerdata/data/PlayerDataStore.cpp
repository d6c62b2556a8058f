// Load, save, the end-of-frame policy and damage recovery of the player's data.
#include "playerdata/data/PlayerDataStore.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/text/Json.h"
#include "playerdata/data/GameDataJson.h"

namespace {

// The file-store record has no fields: its whole text is an empty object.
constexpr std::string_view fileStreamText = "{}";
// The wait after a failed save: one second, in the microseconds BootMicros counts.
constexpr std::int64_t saveRetryMicros = 1'000'000;

// The keys must match those ParseAnchor looks up, or the next start would report the stored
// reading as damage.
std::string WriteAnchor(const Engine::TrustedClock::Anchor& anchor) {
    nlohmann::ordered_json out = {{"bootId", anchor.bootId},
                                  {"bootMicros", anchor.bootMicros},
                                  {"trustedUnixMicros", anchor.trustedUnixMicros}};
    return out.dump();
}

// Whether `value` is a whole number from `low` to `high` (which is not below zero).
bool InRange(const Engine::Json::Value& value, std::int64_t low, std::int64_t high) {
    // Compared as unsigned before any cast: a number above INT64_MAX, such as 9223372036854775808,
    // would turn negative as an int64 and could pass for a small one.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high) &&
                                           static_cast<std::int64_t>(value.get<std::uint64_t>()) >= low;
    return value.is_number_integer() && value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
}

// One missing, mistyped or out-of-range field rejects the whole reading; no part of it is used
// alone.
std::optional<Engine::TrustedClock::Anchor> ParseAnchor(const std::string& text) {
    const Engine::Outcome<Engine::Json::Value> parsed = Engine::Json::Parse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const Engine::Json::Value& json = *parsed;
    const auto bootId = json.find("bootId");
    const auto bootMicros = json.find("bootMicros");
    const auto trusted = json.find("trustedUnixMicros");
    if (bootId == json.end() || !bootId->is_string() || bootMicros == json.end() || !bootMicros->is_number_integer() ||
        trusted == json.end() || !trusted->is_number_integer()) {
        return std::nullopt;
    }
    // A save writes a boot counter (never below zero) and a moment of the calendar; the clock's sums
    // overflow on anything else.
    constexpr std::int64_t firstMicros = -Engine::DateTime::UnixEpochTicks / 10;
    // Ten ticks make a microsecond and Unix time counts from UnixEpochTicks, so tick 0 becomes
    // -UnixEpochTicks / 10 and the lower bound is negative.
    constexpr std::int64_t lastMicros = (Engine::DateTime::MaxTicks - Engine::DateTime::UnixEpochTicks) / 10;
    if (!InRange(*bootMicros, 0, INT64_MAX) || !InRange(*trusted, firstMicros, lastMicros)) return std::nullopt;
    return Engine::TrustedClock::Anchor{bootId->get<std::string>(), bootMicros->get<std::int64_t>(),
                                        trusted->get<std::int64_t>()};
}

}  // namespace

// Members initialise in the header's declaration order, not this list's: `paths` must stay
// declared before the three stores, and `timeSource` before `deviceClock`, because their
// initialisers read them.
PlayerDataStore::PlayerDataStore(const PlayerDataOptions& options)
    : isTestTime(options.isTestTime),
      paths{options.dataDir},
      timeSource(options.timeSource ? *options.timeSource : Engine::SystemTimeSource::Instance()),
      prefs(paths.PrefsFile()),
      saveFiles(paths.SavesFolder()),
      backups(paths.BackupsFolder()),
      deviceClock(timeSource),
      busPassFreeLines(options.busPassFreeLines),
      busPassIapLines(options.busPassIapLines) {
    // Built in the body because its anchor comes out of `prefs`, and a damaged one is copied to
    // `backups`, so both must be open first.
    trustedClock.emplace(timeSource, ReadClockAnchor());
    // Passing the configured offset through MoveClock applies the same limits: a negative or too
    // large one is logged and the offset stays 0.
    MoveClock(options.clockOffsetSeconds);
}

std::optional<Engine::TrustedClock::Anchor> PlayerDataStore::ReadClockAnchor() {
    const std::optional<std::string> text = ReadStoredText(clockAnchorKey, "the clock starts from the system time");
    if (!text) return std::nullopt;
    auto anchor = ParseAnchor(*text);
    if (!anchor) ReportDamage(clockAnchorKey, *text, {"not a clock reading; the clock starts from the system time"});
    return anchor;
}

std::optional<std::string> PlayerDataStore::ReadStoredText(const std::string& key, std::string_view fallback) {
    std::optional<std::string> stored = prefs.StoredBytes(key);
    // An absent key and a real string both return here; what remains is a value of another kind.
    if (!stored || prefs.HoldsString(key)) return stored;
    ReportDamage(key, *stored, {fmt::format("holds a value that is not a text ({} bytes); {}", stored->size(), fallback)});
    return std::nullopt;
}

void PlayerDataStore::ReportDamage(const std::string& label, const std::string& text,
                                   const std::vector<std::string>& problems) {
    // The copy comes first: nothing that reads or reports the text may run before it is safe.
    const std::optional<std::filesystem::path> kept = backups.Keep(label, text);
    const std::string key = label + ".damaged";
    if (!kept) prefs.SetString(key, text);
    for (const std::string& problem : problems) Engine::Log::Error("Stored player data \"{}\": {}", label, problem);
    if (kept) {
        Engine::Log::Warning("Stored player data \"{}\" was damaged; the original is kept in {}", label, kept->string());
    } else {
        Engine::Log::Error("Stored player data \"{}\" was damaged; the original is kept under the key \"{}\"", label, key);
    }
}

// The order matters: the aggregate is filled first, so the load steps run on records that already
// hold stored values or defaults.
void PlayerDataStore::LoadData() {
    const std::string text = ReadStoredText(dataKey, "started as a new player").value_or("");
    // A missing key, a value of another kind and an empty text all arrive here and start a new
    // player.
    if (text.empty()) {
        gameData = GameData{};
        // Without a baseline SaveIfChanged cannot find the data unchanged, so the new record gets
        // written even if nobody touches it.
        lastStored.reset();
    } else {
        GameDataReadResult read = ReadGameDataJson(text);
        gameData = std::move(read.data);
        if (read.problems.empty()) {
            // Copied before the load steps run, so whatever they change counts as a difference and
            // is saved.
            lastStored = gameData;
        } else {
            // Must happen before any save, which overwrites the text under dataKey. Clearing the
            // baseline then makes the salvaged record due for writing.
            ReportDamage(dataKey, text, read.problems);
            lastStored.reset();
        }
    }
    LoadFileStream();
    gameData.LoadData(PrefsLoadContext{GetTimeNow(), timeSource, busPassFreeLines, busPassIapLines});
    gameDataFileStream.LoadData();
}

void PlayerDataStore::LoadFileStream() {
    gameDataFileStream = GameDataFileStream{};
    lastFileText = saveFiles.Load(dataKey);
    // With no file, lastFileText stays empty and so differs from fileStreamText, which makes the
    // next save create the file.
    if (!lastFileText) return;
    // Any JSON object passes, even "{ }" with a space, but that differs from fileStreamText, so
    // the next save rewrites it.
    if (const auto parsed = Engine::Json::Parse(*lastFileText); parsed && parsed->is_object()) return;
    ReportDamage(dataKey + ".sav", *lastFileText, {"the file-store record is not a JSON object; started a fresh one"});
    lastFileText.reset();
}

bool PlayerDataStore::OnSaveData() {
    if (prefs.IsReadOnly()) return false;  // said once, when the store was opened
    // This callback and then the records' own hooks run before serialising, so what they change is
    // part of this save.
    if (OnSave) OnSave();
    gameData.OnSave();
    prefs.SetString(dataKey, WriteGameDataJson(gameData));
    prefs.SetString(clockAnchorKey, WriteAnchor(trustedClock->Snapshot()));
    bool fileSaved = true;
    // The text is constant, so the file is written only until one write succeeds.
    if (lastFileText != fileStreamText) {
        fileSaved = saveFiles.Save(dataKey, fileStreamText);
        if (fileSaved) lastFileText = std::string(fileStreamText);
    }
    const bool prefsSaved = prefs.Flush();
    // Moves on only after a successful commit; a failure keeps the old baseline to compare with.
    if (prefsSaved) lastStored = gameData;
    const bool saved = prefsSaved && fileSaved;
    // 0 means no wait. A failure at 5,000,000 holds SaveIfChanged back until 6,000,000; direct
    // calls of OnSaveData ignore the wait.
    retryAfterBootMicros = saved ? 0 : timeSource.BootMicros() + saveRetryMicros;
    return saved;
}

bool PlayerDataStore::SaveIfChanged() {
    // Both records must match; an unwritten file record alone is enough to cause a save.
    if (lastStored && *lastStored == gameData && lastFileText == fileStreamText) return true;
    // False here means that changes are still waiting to be stored.
    if (retryAfterBootMicros != 0 && timeSource.BootMicros() < retryAfterBootMicros) return false;
    return OnSaveData();
}

Engine::DateTime PlayerDataStore::GetTimeNow() const {
    return (isTestTime ? deviceClock.Now() : trustedClock->Now()).AddSeconds(clockOffsetSeconds);
}

void PlayerDataStore::MoveClock(std::int64_t seconds) {
    constexpr std::int64_t most = PlayerDataOptions::MaxClockOffsetSeconds;
    // Subtracting from the limit avoids the overflow that adding a huge `seconds` to the offset
    // could cause. The limit is 36,525 * 86,400 = 3,155,760,000 s: from an offset of
    // 3,155,759,000, a move of 1,000 is accepted and 1,001 refused.
    if (seconds < 0 || seconds > most - clockOffsetSeconds) {
        Engine::Log::Error("The clock cannot move {} s from an offset of {} s: it moves 0 to {} s ahead in all", seconds,
                           clockOffsetSeconds, most);
        return;
    }
    clockOffsetSeconds += seconds;
    // Zero is accepted without a message, since the constructor calls this even when no offset was
    // configured.
    if (seconds > 0) Engine::Log::Info("The game's clock runs {} s ahead", clockOffsetSeconds);
}
