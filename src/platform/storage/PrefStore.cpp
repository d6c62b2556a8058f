// The preference store on SQLite. Every statement is prepared once from a fixed text and takes its keys and
// values only through bound parameters.
#include "platform/storage/PrefStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/text/Base64.h"
#include "platform/text/Excerpt.h"

namespace Engine {

namespace {

class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }

    int Prepare(sqlite3* db, const char* sql) { return sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    sqlite3_stmt* get() const { return stmt; }
    // Runs a statement that returns no rows, leaving it ready for the next bind.
    int Run() {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc;
    }
    void BindText(int index, std::string_view text) {
        sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

private:
    sqlite3_stmt* stmt = nullptr;
};

bool IsCorruption(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs a statement that answers one text (a pragma); the answer, empty when there is none.
int Answer(sqlite3* db, const char* sql, std::string& answer) {
    Statement stmt;
    int rc = stmt.Prepare(db, sql);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_OK : rc;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    answer = text ? text : "";
    return SQLITE_OK;
}

// An SQLite URI that opens `path` as immutable: read without locks or side files, for a read-only
// folder where a write-ahead-log file cannot get its shared-memory file.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Whether `text` is well-formed UTF-8, which is what a JSON string can carry.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (n == 0 || i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        const auto next = n > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((c == 0xE0 && next < 0xA0) || (c == 0xED && next >= 0xA0) || (c == 0xF0 && next < 0x90) || (c == 0xF4 && next >= 0x90)) {
            return false;
        }
        i += n;
    }
    return true;
}

struct ValueFree {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};

// The newest readable value of each key of a damaged file, copied whatever its kind.
struct SalvagedRow {
    sqlite3_int64 rowid;
    std::unique_ptr<sqlite3_value, ValueFree> value;
};
using SalvagedRows = std::map<std::string, SalvagedRow>;

// Reads the table forwards and then backwards, each until the first unreadable page, so rows on both
// sides of a damaged page are found; the row with the highest rowid was written last.
SalvagedRows ReadableRows(sqlite3* db) {
    SalvagedRows rows;
    for (const char* sql : {"SELECT rowid, key, value FROM prefs ORDER BY rowid",
                            "SELECT rowid, key, value FROM prefs ORDER BY rowid DESC"}) {
        Statement scan;
        if (scan.Prepare(db, sql) != SQLITE_OK) return rows;
        while (sqlite3_step(scan.get()) == SQLITE_ROW) {
            sqlite3_stmt* row = scan.get();
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            if (key == nullptr || sqlite3_column_type(row, 2) == SQLITE_NULL) continue;
            const sqlite3_int64 rowid = sqlite3_column_int64(row, 0);
            SalvagedRow& kept = rows[std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)))];
            if (kept.value && kept.rowid >= rowid) continue;
            kept = {rowid, std::unique_ptr<sqlite3_value, ValueFree>(sqlite3_value_dup(sqlite3_column_value(row, 2)))};
        }
    }
    return rows;
}

// Whether a new file can be made in `folder` (and is removed again at once).
bool FolderTakesNewFiles(const std::filesystem::path& folder) {
    const std::filesystem::path probe = (folder.empty() ? std::filesystem::path(".") : folder) /
                                        (".busyard-write-probe-" + std::to_string(::getpid()));
    std::FILE* made = std::fopen(probe.c_str(), "wx");
    if (made == nullptr) return false;
    std::fclose(made);
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return true;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

void RemoveWithSideFiles(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(WithSuffix(file, suffix), ignored);
}

int WriteRows(sqlite3* db, const SalvagedRows& rows) {
    Statement insert;
    int rc = insert.Prepare(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    if (rc != SQLITE_OK || (rc = Exec(db, "BEGIN IMMEDIATE")) != SQLITE_OK) return rc;
    for (const auto& [key, row] : rows) {
        if (!row.value) continue;
        insert.BindText(1, key);
        sqlite3_bind_value(insert.get(), 2, row.value.get());
        if ((rc = insert.Run()) != SQLITE_DONE) {
            Exec(db, "ROLLBACK");
            return rc;
        }
    }
    return Exec(db, "COMMIT");
}

}  // namespace

struct PrefStore::Database {
    // close_v2 waits for the statements below, which are finalised after this body runs.
    ~Database() { sqlite3_close_v2(handle); }

    int Connect(const std::string& name, int flags) {
        const int rc = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
        if (rc != SQLITE_OK) return rc;
        sqlite3_extended_result_codes(handle, 1);
        sqlite3_busy_timeout(handle, 2000);
        return SQLITE_OK;
    }

    sqlite3* handle = nullptr;
    Statement begin, commit, rollback, upsert, remove, removeAll;
    std::string error;  // what the step that failed while opening said
};

PrefStore::PrefStore(std::filesystem::path file) : file(std::move(file)) {
    std::error_code ec;
    if (this->file.has_parent_path()) std::filesystem::create_directories(this->file.parent_path(), ec);
    const std::string target = this->file.string();
    FinishInterruptedRebuild();
    const int rc = OpenDatabase(target, Access::ReadWrite);
    if (rc == SQLITE_OK) {
        persistent = true;
        return;
    }
    if (IsCorruption(rc)) {
        Rebuild();
        return;
    }
    const std::string writeError = db ? db->error : sqlite3_errstr(rc);
    if (std::filesystem::exists(this->file, ec) && OpenDatabase(target, Access::ReadOnly) == SQLITE_OK) {
        if (FolderTakesNewFiles(this->file.parent_path())) {
            // The folder is writable, so the file itself refuses writes (a header this library may only
            // read): damage like any other, and a rebuilt file keeps the progress saving.
            Log::Error("Preference store {} refuses writes ({}) in a folder that takes them", target, writeError);
            Rebuild();
            return;
        }
        persistent = true;
        readOnly = true;
        Log::Error("Preference store {} cannot be written ({}): the stored values are loaded read-only and "
                   "progress will NOT be saved this run", target, writeError);
        return;
    }
    Log::Error("Preference store: cannot open {} ({}); preferences are kept in memory for this run only", target, writeError);
    OpenDatabase(":memory:", Access::ReadWrite);
}

PrefStore::~PrefStore() = default;

int PrefStore::OpenDatabase(const std::string& target, Access access) {
    values.clear();
    otherKinds.clear();
    db = std::make_unique<Database>();
    auto fail = [this](int rc) {
        db->error = db->handle ? sqlite3_errmsg(db->handle) : sqlite3_errstr(rc);
        return rc;
    };
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = db->Connect(target, flags);
    if (rc == SQLITE_OK && access == Access::ReadWrite) rc = SetJournal(target);
    std::string verdict;
    if (rc == SQLITE_OK) rc = Answer(db->handle, "PRAGMA integrity_check(1)", verdict);
    if (rc != SQLITE_OK && access == Access::ReadOnly && !IsCorruption(rc)) {
        // A write-ahead-log file in a folder that refuses its shared-memory file reads only as immutable.
        db = std::make_unique<Database>();
        rc = db->Connect(ImmutableUri(target), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (rc == SQLITE_OK) rc = Answer(db->handle, "PRAGMA integrity_check(1)", verdict);
    }
    if (rc != SQLITE_OK) return fail(rc);
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        Log::Error("Preference store {}: integrity check failed: {}", target, verdict.empty() ? "no answer" : verdict);
        db->error = "integrity check failed";
        return SQLITE_CORRUPT;
    }
    if (access == Access::ReadWrite && (rc = PrepareSchema()) != SQLITE_OK) return rc;  // its error is set
    if ((rc = LoadValues()) != SQLITE_OK) return fail(rc);
    if (access == Access::ReadOnly) return SQLITE_OK;

    Database& d = *db;
    struct { Statement& stmt; const char* sql; } prepared[] = {
        {d.begin, "BEGIN IMMEDIATE"},
        {d.commit, "COMMIT"},
        {d.rollback, "ROLLBACK"},
        {d.upsert, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {d.remove, "DELETE FROM prefs WHERE key = ?1"},
        {d.removeAll, "DELETE FROM prefs"},
    };
    for (auto& p : prepared) {
        if ((rc = p.stmt.Prepare(d.handle, p.sql)) != SQLITE_OK) return fail(rc);
    }
    return SQLITE_OK;
}

int PrefStore::SetJournal(const std::string& target) {
    std::string mode;
    int rc = Answer(db->handle, "PRAGMA journal_mode=WAL", mode);
    // An in-memory database keeps its journal in memory; it has no log to set.
    if ((rc == SQLITE_OK && (mode == "wal" || mode == "memory")) || IsCorruption(rc)) return rc;
    // The log needs two side files, the shared-memory one 32 KB. Where they cannot be made (a full disk, a
    // folder that refuses them) a rollback journal does; taking the file exclusively for the switch reads a
    // write-ahead-log file without the shared-memory file.
    const std::string walError = sqlite3_errmsg(db->handle);
    db = std::make_unique<Database>();
    if ((rc = db->Connect(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) != SQLITE_OK) return rc;
    if ((rc = Exec(db->handle, "PRAGMA locking_mode=EXCLUSIVE")) != SQLITE_OK) return rc;
    if ((rc = Answer(db->handle, "PRAGMA journal_mode=DELETE", mode)) != SQLITE_OK) return rc;
    if (mode != "delete") return SQLITE_CANTOPEN;
    if ((rc = Exec(db->handle, "PRAGMA locking_mode=NORMAL")) != SQLITE_OK) return rc;
    Log::Warning("Preference store {}: no write-ahead log can be kept there ({}); using a rollback journal", target,
                 walError);
    return SQLITE_OK;
}

// Makes the table, gives a table made without a unique key one (keeping the newest value of each key),
// and writes the schema version: the write also proves the folder can be written.
int PrefStore::PrepareSchema() {
    sqlite3* handle = db->handle;
    int rc = Exec(handle, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK || (rc = Exec(handle, "BEGIN IMMEDIATE")) != SQLITE_OK) {
        db->error = sqlite3_errmsg(handle);
        return rc;
    }
    auto finish = [&](int result) {
        if (result == SQLITE_OK && (result = Exec(handle, "COMMIT")) == SQLITE_OK) return result;
        if (db->error.empty()) db->error = sqlite3_errmsg(handle);
        Exec(handle, "ROLLBACK");
        // A sound file refuses none of these fixed statements; one that does (a header field out of
        // range that the check does not cover) is damaged.
        return (result & 0xFF) == SQLITE_ERROR ? SQLITE_CORRUPT : result;
    };
    if ((rc = Exec(handle, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)")) != SQLITE_OK) {
        return finish(rc);
    }
    {
        Statement shape;
        if (shape.Prepare(handle, "SELECT key, value FROM prefs LIMIT 0") != SQLITE_OK) {
            db->error = "the prefs table has another shape";
            return finish(SQLITE_CORRUPT);
        }
    }
    std::string keyed;
    rc = Answer(handle,
                "SELECT count(*) FROM pragma_index_list('prefs') AS l WHERE l.\"unique\" = 1 AND "
                "(SELECT group_concat(name) FROM pragma_index_info(l.name)) = 'key'",
                keyed);
    if (rc != SQLITE_OK) return finish(rc);
    if (keyed == "0") {
        Log::Warning("Preference store {}: the table has no unique key; rebuilt with one, keeping the newest value of each key",
                     file.string());
        rc = Exec(handle,
                  "CREATE TABLE prefs_keyed(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                  "INSERT INTO prefs_keyed(key, value) SELECT key, value FROM prefs"
                  " WHERE key IS NOT NULL AND value IS NOT NULL ORDER BY rowid"
                  " ON CONFLICT(key) DO UPDATE SET value = excluded.value;"
                  "DROP TABLE prefs;"
                  "ALTER TABLE prefs_keyed RENAME TO prefs;");
        if (rc != SQLITE_OK) return finish(rc);
    }
    // The schema's version: 1 has the unique key.
    return finish(Exec(handle, "PRAGMA user_version=1"));
}

int PrefStore::LoadValues() {
    Statement select;
    int rc = select.Prepare(db->handle, "SELECT key, value FROM prefs");
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        if (key == nullptr) continue;
        const int type = sqlite3_column_type(row, 1);
        const sqlite3_int64 number = sqlite3_column_int64(row, 1);
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 1));
        std::string stored = bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, 1))) : std::string();
        if (type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) {
            values.emplace(key, static_cast<int>(number));
        } else if (type == SQLITE_TEXT) {
            values.emplace(key, std::move(stored));
        } else {
            // Kept as it is until something sets the key; its owner decides whether that needs a backup.
            Log::Warning("Preference store {}: key {} holds a value of a kind this store does not write ({} bytes)",
                         file.string(), Strings::Quote(key, 40), stored.size());
            otherKinds.emplace(key, std::move(stored));
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The readable values go into a file of their own, which replaces the damaged one only once it is
// complete: a kill before that leaves the damaged file to be rebuilt again, a kill after it leaves the
// finished file for the next start to put in place.
void PrefStore::Rebuild() {
    const SalvagedRows rows = db && db->handle ? ReadableRows(db->handle) : SalvagedRows{};
    db.reset();
    const std::string target = file.string();
    const std::filesystem::path building = WithSuffix(file, ".rebuilding");
    RemoveWithSideFiles(building);
    bool built = OpenDatabase(building.string(), Access::ReadWrite) == SQLITE_OK;
    if (built && !((rows.empty() || WriteRows(db->handle, rows) == SQLITE_OK) &&
                   Exec(db->handle, "PRAGMA journal_mode=DELETE") == SQLITE_OK)) {
        Log::Error("Preference store {}: cannot write the readable values of the damaged file: {}", target,
                   sqlite3_errmsg(db->handle));
        built = false;
    }
    db.reset();
    std::error_code ec;
    if (built) std::filesystem::rename(building, WithSuffix(file, ".rebuilt"), ec);
    const std::optional<std::filesystem::path> aside = built && !ec ? SwapInRebuiltFile() : std::nullopt;
    if (aside && OpenDatabase(target, Access::ReadWrite) == SQLITE_OK) {
        persistent = true;
        Log::Error("Preference store: {} is damaged; kept as {} and rebuilt from its {} readable values", target,
                   aside->string(), rows.size());
        return;
    }
    RemoveWithSideFiles(building);
    Log::Error("Preference store: cannot open {}; preferences are kept in memory for this run only", target);
    OpenDatabase(":memory:", Access::ReadWrite);
}

// A rebuild that a kill cut short: a file still being written is dropped (the damaged one is still in
// place); a finished one takes the damaged one's place.
void PrefStore::FinishInterruptedRebuild() {
    RemoveWithSideFiles(WithSuffix(file, ".rebuilding"));
    std::error_code ec;
    if (!std::filesystem::exists(WithSuffix(file, ".rebuilt"), ec)) return;
    if (const auto aside = SwapInRebuiltFile()) {
        Log::Error("Preference store: an interrupted rebuild of {} was finished; the damaged file is kept as {}",
                   file.string(), aside->string());
    }
}

std::optional<std::filesystem::path> PrefStore::SwapInRebuiltFile() {
    std::optional<std::filesystem::path> aside = MoveCorruptFileAside();
    if (!aside) return std::nullopt;
    std::error_code ec;
    std::filesystem::rename(WithSuffix(file, ".rebuilt"), file, ec);
    if (ec) {
        Log::Error("Preference store: cannot put the rebuilt {} in place ({})", file.string(), ec.message());
        return std::nullopt;
    }
    return aside;
}

// The log's side files go first, so that a kill part-way never pairs the rebuilt file with the damaged
// one's log; a file a cut-short move already took is not missed.
std::optional<std::filesystem::path> PrefStore::MoveCorruptFileAside() {
    std::error_code ec;
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(file, (".corrupt-" + std::to_string(n)).c_str());
        if (!std::filesystem::exists(aside, ec)) break;
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const std::filesystem::path from = WithSuffix(file, suffix);
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, WithSuffix(aside, suffix), ec);
        if (ec) {
            Log::Error("Preference store: cannot move the damaged {} aside ({})", from.string(), ec.message());
            return std::nullopt;
        }
    }
    return aside;
}

bool PrefStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<std::string>(it->second)) return std::string(fallback);
    return std::get<std::string>(it->second);
}

int PrefStore::GetInt(std::string_view key, int fallback) const {
    const auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
}

bool PrefStore::HoldsString(std::string_view key) const {
    const auto it = values.find(key);
    return it != values.end() && std::holds_alternative<std::string>(it->second);
}

std::optional<std::string> PrefStore::StoredBytes(std::string_view key) const {
    if (const auto other = otherKinds.find(key); other != otherKinds.end()) return other->second;
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const int* number = std::get_if<int>(&it->second)) return std::to_string(*number);
    return std::get<std::string>(it->second);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    if (const auto other = otherKinds.find(key); other != otherKinds.end()) otherKinds.erase(other);
    values.insert_or_assign(std::string(key), std::string(value));
    changed.emplace(key);
}

void PrefStore::SetInt(std::string_view key, int value) {
    if (const auto other = otherKinds.find(key); other != otherKinds.end()) otherKinds.erase(other);
    values.insert_or_assign(std::string(key), value);
    changed.emplace(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    const auto it = values.find(key);
    const auto other = otherKinds.find(key);
    if (it == values.end() && other == otherKinds.end()) return;
    if (it != values.end()) values.erase(it);
    if (other != otherKinds.end()) otherKinds.erase(other);
    changed.emplace(key);
}

void PrefStore::DeleteAll() {
    values.clear();
    otherKinds.clear();
    changed.clear();
    wipeAll = true;
}

std::string PrefStore::ExportJson() const {
    // Bytes that are not UTF-8 text (a value of another kind, a string that is not text) go as Base64.
    auto bytesOf = [](std::string_view bytes) { return nlohmann::ordered_json{{"base64", Base64::Encode(bytes)}}; };
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        const std::string& name = IsUtf8(key) ? key : Base64::Encode(key);
        if (const int* number = std::get_if<int>(&value)) {
            out[name] = *number;
        } else {
            const std::string& text = std::get<std::string>(value);
            out[name] = IsUtf8(text) ? nlohmann::ordered_json(text) : bytesOf(text);
        }
    }
    for (const auto& [key, bytes] : otherKinds) out[IsUtf8(key) ? key : Base64::Encode(key)] = bytesOf(bytes);
    return out.dump(2);
}

bool PrefStore::WriteChanges() {
    Database& d = *db;
    if (wipeAll && d.removeAll.Run() != SQLITE_DONE) return false;
    for (const std::string& key : changed) {
        const auto it = values.find(key);
        int rc;
        if (it == values.end()) {
            d.remove.BindText(1, key);
            rc = d.remove.Run();
        } else {
            d.upsert.BindText(1, key);
            if (const int* number = std::get_if<int>(&it->second)) {
                sqlite3_bind_int64(d.upsert.get(), 2, *number);
            } else {
                d.upsert.BindText(2, std::get<std::string>(it->second));
            }
            rc = d.upsert.Run();
        }
        if (rc != SQLITE_DONE) return false;
    }
    return true;
}

bool PrefStore::Flush() {
    if (!HasPendingChanges()) return true;
    if (readOnly) return false;  // said once, when the store was opened
    Database& d = *db;
    if (d.begin.Run() != SQLITE_DONE) {
        Log::Error("Preference store {}: cannot begin a write: {}", file.string(), sqlite3_errmsg(d.handle));
        return false;
    }
    if (!WriteChanges() || d.commit.Run() != SQLITE_DONE) {
        Log::Error("Preference store {}: write failed: {}; the changes stay pending", file.string(), sqlite3_errmsg(d.handle));
        d.rollback.Run();
        return false;
    }
    changed.clear();
    wipeAll = false;
    return true;
}

}  // namespace Engine
