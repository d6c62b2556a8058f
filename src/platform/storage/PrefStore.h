// The key-value preference store: strings and integers by key, held in memory and written to SQLite on Flush.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class PrefStore {
public:
    // Opens or creates the database at `file` (WAL journal, synchronous NORMAL: a committed flush survives
    // a crash of the program; a rollback journal where the log's side files cannot be made). A file that
    // fails the full integrity check is moved aside as "<file>.corrupt-<n>" and a fresh one is rebuilt
    // from its readable rows (the newest value of each key), with an error line. A sound file in a folder
    // that cannot be written is loaded read-only. When no database can be had there at all the store runs
    // in memory, with an error line, and keeps nothing past the run.
    explicit PrefStore(std::filesystem::path file);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    bool HasKey(std::string_view key) const;
    // The string under `key`; `fallback` when there is none or the key holds an integer.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // The integer under `key`; `fallback` when there is none or the key holds a string.
    int GetInt(std::string_view key, int fallback = 0) const;
    // Whether `key` holds a string (and not an integer or a value of another kind).
    bool HoldsString(std::string_view key) const;
    // The value under `key` as bytes, whatever its kind: a string's text, an integer's decimal digits, or
    // the bytes of a value this store never writes (a blob, a real, an integer past 32 bits), which is
    // otherwise left untouched. Nothing when there is no value.
    std::optional<std::string> StoredBytes(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every key with its value as one JSON object, for backups: integers as numbers, strings as strings;
    // bytes that are not UTF-8 text (a value of another kind, such a string, such a key) as
    // {"base64": ...} (a key as its Base64 text).
    std::string ExportJson() const;

    // Writes every change since the last flush in one transaction; cheap when nothing changed. False,
    // with an error line, when the write failed: the changes stay pending and go with the next flush.
    bool Flush();
    bool HasPendingChanges() const { return wipeAll || !changed.empty(); }
    // False when the store runs in memory because no database could be opened.
    bool IsPersistent() const { return persistent; }
    // True when the database was loaded but its folder cannot be written: Flush writes nothing and fails.
    bool IsReadOnly() const { return readOnly; }
    const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<int, std::string>;
    struct Database;

    enum class Access { ReadWrite, ReadOnly };
    // Opens `target` and checks it; the SQLite code of the step that failed (a schema of another shape
    // counts as corruption), or SQLITE_OK.
    int OpenDatabase(const std::string& target, Access access);
    int SetJournal(const std::string& target);
    int PrepareSchema();
    int LoadValues();
    void Rebuild();
    void FinishInterruptedRebuild();
    std::optional<std::filesystem::path> SwapInRebuiltFile();
    std::optional<std::filesystem::path> MoveCorruptFileAside();
    bool WriteChanges();

    std::filesystem::path file;
    std::unique_ptr<Database> db;
    bool persistent = false;
    bool readOnly = false;
    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, std::string, std::less<>> otherKinds;  // bytes of values of kinds never written here
    std::set<std::string, std::less<>> changed;  // keys set or deleted since the last flush
    bool wipeAll = false;                        // DeleteAll since the last flush
};

}  // namespace Engine
