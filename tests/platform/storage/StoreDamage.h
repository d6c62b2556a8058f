// Ways a preference database file gets damaged on a disk, and fixtures written straight into SQLite for
// stores no version of the game would write.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/storage/AtomicFile.h"

namespace StoreDamage {

constexpr std::size_t PageSize = 4096;

// Runs `sql` on the database file.
inline bool RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

inline std::string Bytes(const std::filesystem::path& file) { return Engine::ReadWholeFile(file).value_or(""); }
inline bool Write(const std::filesystem::path& file, const std::string& bytes) { return Engine::WriteFileAtomically(file, bytes); }

// The first page of the table's key index; 0 when there is none.
inline std::size_t KeyIndexPage(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    std::size_t page = 0;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'prefs'", -1,
                           &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW) {
        page = static_cast<std::size_t>(sqlite3_column_int64(query, 0));
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return page;
}

// One byte of `key`'s copy in the key index flipped: the table's rows stay sound.
inline bool FlipIndexByte(const std::filesystem::path& file, const std::string& key = "dataKey") {
    const std::size_t page = KeyIndexPage(file);
    std::string bytes = Bytes(file);
    if (page == 0 || bytes.size() < page * PageSize) return false;
    const std::size_t at = bytes.find(key, (page - 1) * PageSize);
    if (at == std::string::npos || at >= page * PageSize) return false;
    bytes[at + 4] ^= 0x01;
    return Write(file, bytes);
}

inline bool TruncateByOneByte(const std::filesystem::path& file) {
    const std::string bytes = Bytes(file);
    return !bytes.empty() && Write(file, bytes.substr(0, bytes.size() - 1));
}

// Page `page` (1-based) overwritten with zero bytes.
inline bool ZeroPage(const std::filesystem::path& file, std::size_t page) {
    std::string bytes = Bytes(file);
    if (bytes.size() < page * PageSize) return false;
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((page - 1) * PageSize), PageSize, '\0');
    return Write(file, bytes);
}

inline bool GarbageHeader(const std::filesystem::path& file) {
    std::string bytes = Bytes(file);
    if (bytes.size() < 100) return false;
    std::fill_n(bytes.begin(), 100, '#');
    return Write(file, bytes);
}

// The header's file-format write version raised past what this library writes: SQLite then opens the
// file read-only wherever it stands.
inline bool WriteVersionFromTheFuture(const std::filesystem::path& file) {
    std::string bytes = Bytes(file);
    if (bytes.size() < 100) return false;
    bytes[18] = 3;
    return Write(file, bytes);
}

}  // namespace StoreDamage
