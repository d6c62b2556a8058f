// The preference store on SQLite. Every statement is prepared once from a fixed text and takes its keys and
// values only through bound parameters.
#include "platform/storage/PrefStore.h"

#include <sqlite3.h>

#include <climits>

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"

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

}  // namespace

struct PrefStore::Database {
    // close_v2 waits for the statements below, which are finalised after this body runs.
    ~Database() { sqlite3_close_v2(handle); }

    sqlite3* handle = nullptr;
    Statement begin, commit, rollback, upsert, remove, removeAll;
    int failure = SQLITE_OK;     // the code of the step that failed while opening
    bool schemaBroken = false;   // the prefs table is there but not in our shape
};

PrefStore::PrefStore(std::filesystem::path file) : file(std::move(file)) {
    std::error_code ec;
    if (this->file.has_parent_path()) std::filesystem::create_directories(this->file.parent_path(), ec);
    if (OpenDatabase(this->file.string())) {
        persistent = true;
        return;
    }
    if (db && (IsCorruption(db->failure) || db->schemaBroken)) {
        MoveCorruptFileAside();
        if (OpenDatabase(this->file.string())) {
            persistent = true;
            return;
        }
    }
    Log::Error("Preference store: cannot open {}; preferences are kept in memory for this run only", this->file.string());
    OpenDatabase(":memory:");
}

PrefStore::~PrefStore() = default;

bool PrefStore::OpenDatabase(const std::string& target) {
    values.clear();
    db = std::make_unique<Database>();
    Database& d = *db;
    auto fail = [&](int rc) {
        d.failure = rc;
        Log::Error("Preference store {}: {}", target, d.handle ? sqlite3_errmsg(d.handle) : sqlite3_errstr(rc));
        return false;
    };
    int rc = sqlite3_open_v2(target.c_str(), &d.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(d.handle, 1);
    sqlite3_busy_timeout(d.handle, 2000);

    {
        Statement check;
        rc = check.Prepare(d.handle, "PRAGMA quick_check");
        if (rc != SQLITE_OK) return fail(rc);
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return fail(rc);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (verdict == nullptr || std::string_view(verdict) != "ok") {
            Log::Error("Preference store {}: integrity check failed: {}", target, verdict ? verdict : "no answer");
            d.failure = SQLITE_CORRUPT;
            return false;
        }
    }
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                               "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)"}) {
        rc = sqlite3_exec(d.handle, pragma, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }

    Statement select;
    rc = select.Prepare(d.handle, "SELECT key, value FROM prefs");
    if (rc != SQLITE_OK) {
        d.schemaBroken = true;
        return fail(rc);
    }
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (key == nullptr) continue;
        const int type = sqlite3_column_type(select.get(), 1);
        const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
        if (type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) {
            values.emplace(key, static_cast<int>(number));
        } else if (type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
            values.emplace(key, std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1))));
        } else {
            // Left in the database untouched; it is not a value this store could have written.
            Log::Warning("Preference store {}: key \"{}\" holds a value of an unknown kind; ignored", target, key);
        }
    }
    if (rc != SQLITE_DONE) return fail(rc);

    struct { Statement& stmt; const char* sql; } prepared[] = {
        {d.begin, "BEGIN IMMEDIATE"},
        {d.commit, "COMMIT"},
        {d.rollback, "ROLLBACK"},
        {d.upsert, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {d.remove, "DELETE FROM prefs WHERE key = ?1"},
        {d.removeAll, "DELETE FROM prefs"},
    };
    for (auto& p : prepared) {
        rc = p.stmt.Prepare(d.handle, p.sql);
        if (rc != SQLITE_OK) return fail(rc);
    }
    return true;
}

void PrefStore::MoveCorruptFileAside() {
    db.reset();
    std::error_code ec;
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Log::Error("Preference store: cannot move the damaged {} aside ({})", file.string(), ec.message());
        return;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, sideAside, ec);
    }
    Log::Error("Preference store: {} is damaged; kept as {} and started afresh", file.string(), aside.string());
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

void PrefStore::SetString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), std::string(value));
    changed.emplace(key);
}

void PrefStore::SetInt(std::string_view key, int value) {
    values.insert_or_assign(std::string(key), value);
    changed.emplace(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    const auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    changed.emplace(key);
}

void PrefStore::DeleteAll() {
    values.clear();
    changed.clear();
    wipeAll = true;
}

std::string PrefStore::ExportJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        std::visit([&, &key = key](const auto& v) { out[key] = v; }, value);
    }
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
