// The key-value preference store: strings and integers by key, held in memory and written to SQLite on Flush.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class PrefStore {
public:
    // Opens or creates the database at `file` (WAL journal, synchronous NORMAL: a committed flush survives
    // a crash of the program). A file that is not a sound database is moved aside as
    // "<file>.corrupt-<n>" with an error line, and a fresh one is made. When no database can be had there
    // at all the store runs in memory, with an error line, and keeps nothing past the run.
    explicit PrefStore(std::filesystem::path file);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    bool HasKey(std::string_view key) const;
    // The string under `key`; `fallback` when there is none or the key holds an integer.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // The integer under `key`; `fallback` when there is none or the key holds a string.
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every key with its value as one JSON object (integers as numbers, strings as strings), for backups.
    std::string ExportJson() const;

    // Writes every change since the last flush in one transaction; cheap when nothing changed. False,
    // with an error line, when the write failed: the changes stay pending and go with the next flush.
    bool Flush();
    bool HasPendingChanges() const { return wipeAll || !changed.empty(); }
    // False when the store runs in memory because no database could be opened.
    bool IsPersistent() const { return persistent; }
    const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<int, std::string>;
    struct Database;

    bool OpenDatabase(const std::string& target);
    void MoveCorruptFileAside();
    bool WriteChanges();

    std::filesystem::path file;
    std::unique_ptr<Database> db;
    bool persistent = false;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> changed;  // keys set or deleted since the last flush
    bool wipeAll = false;                        // DeleteAll since the last flush
};

}  // namespace Engine
