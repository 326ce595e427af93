#include "engine/prefs/PrefsDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')), "
    "value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr int kBusyTimeoutMs = 2000;

// Finalises a statement when it goes out of scope.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Codes that mean the bytes on disk are not a store we can read, as opposed to a store we may not open now.
bool IsDamageCode(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, column))
                : std::string();
}

// Makes a rename or file creation inside `folder` survive a power cut as well as a kill.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

struct Check {
    PrefsDatabase::OpenOutcome outcome = PrefsDatabase::OpenOutcome::Opened;
    std::string error;
};

Check Fail(sqlite3* db, int code, std::string_view what) {
    Check check;
    check.outcome =
        IsDamageCode(code) ? PrefsDatabase::OpenOutcome::Damaged : PrefsDatabase::OpenOutcome::Unavailable;
    check.error = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    return check;
}

Check Damaged(std::string error) {
    return {PrefsDatabase::OpenOutcome::Damaged, std::move(error)};
}

// The file must hold exactly one object of ours: the table prefs with its three columns.
Check CheckSchema(sqlite3* db) {
    Statement objects;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'", -1,
                                &objects.stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "reading the schema");
    std::vector<std::string> found;
    while ((rc = sqlite3_step(objects.stmt)) == SQLITE_ROW) {
        found.push_back(ColumnText(objects.stmt, 0) + " " + ColumnText(objects.stmt, 1));
    }
    if (rc != SQLITE_DONE) return Fail(db, rc, "reading the schema");
    if (found.size() != 1 || found[0] != "table prefs") return Damaged("wrong schema: no single table prefs");

    Statement columns;
    rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &columns.stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "reading the table");
    struct Column {
        const char* name;
        const char* type;
        int notNull;
        int primaryKey;
    };
    static constexpr Column kExpected[] = {
        {"key", "TEXT", 0, 1}, {"type", "TEXT", 1, 0}, {"value", "", 0, 0}};
    size_t index = 0;
    while ((rc = sqlite3_step(columns.stmt)) == SQLITE_ROW) {
        if (index >= std::size(kExpected)) return Damaged("wrong schema: extra columns in prefs");
        const Column& want = kExpected[index++];
        if (ColumnText(columns.stmt, 1) != want.name || ColumnText(columns.stmt, 2) != want.type ||
            sqlite3_column_int(columns.stmt, 3) != want.notNull ||
            sqlite3_column_int(columns.stmt, 5) != want.primaryKey) {
            return Damaged("wrong schema: unexpected column " + ColumnText(columns.stmt, 1));
        }
    }
    if (rc != SQLITE_DONE) return Fail(db, rc, "reading the table");
    if (index != std::size(kExpected)) return Damaged("wrong schema: missing columns in prefs");
    return {};
}

Check CheckIntegrity(sqlite3* db) {
    Statement check;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "checking integrity");
    rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) return Fail(db, rc, "checking integrity");
    std::string verdict = ColumnText(check.stmt, 0);
    if (verdict != "ok") return Damaged("integrity check failed: " + verdict.substr(0, verdict.find('\n')));
    return {};
}

// WAL with synchronous=FULL: a commit returns only once its frames are on disk, and a kill at any moment
// leaves either the previous or the new content of every key.
Check SetDurability(sqlite3* db) {
    Statement mode;
    int rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode.stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "choosing the journal");
    rc = sqlite3_step(mode.stmt);
    if (rc != SQLITE_ROW) return Fail(db, rc, "choosing the journal");
    if (ColumnText(mode.stmt, 0) != "wal") {
        // The rollback journal with synchronous=FULL is just as safe, only slower.
        Log::Warning("preference store: WAL not available, using the rollback journal");
    }
    rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "setting synchronous");
    return {};
}

Check Load(sqlite3* db, const std::filesystem::path& file, PrefsEntries& entries) {
    Statement rows;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &rows.stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "reading entries");
    while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
        std::string key = ColumnText(rows.stmt, 0);
        std::string type = ColumnText(rows.stmt, 1);
        int storage = sqlite3_column_type(rows.stmt, 2);
        if (type == "int" && storage == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(rows.stmt, 2);
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
                entries.emplace(std::move(key), static_cast<int32_t>(v));
                continue;
            }
        } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            entries.emplace(std::move(key), static_cast<float>(sqlite3_column_double(rows.stmt, 2)));
            continue;
        } else if (type == "string" && storage == SQLITE_TEXT) {
            entries.emplace(std::move(key), ColumnText(rows.stmt, 2));
            continue;
        }
        // One odd row does not cost the player every other entry: it is skipped and left in the file.
        Log::Warning("preference store " + file.string() + ": skipping entry \"" + key + "\" of type " +
                     type);
    }
    if (rc != SQLITE_DONE) return Fail(db, rc, "reading entries");
    return {};
}

// Every SQLite file starts with these 16 bytes; anything else (an empty file included) is not a store, and is
// recognised without SQLite touching the file or its companions.
bool HasDatabaseHeader(const std::filesystem::path& file) {
    static constexpr char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                         'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char head[16] = {};
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;  // let SQLite report why it cannot be opened
    ssize_t got = ::read(fd, head, sizeof head);
    ::close(fd);
    return got == static_cast<ssize_t>(sizeof head) && std::equal(head, head + sizeof head, kHeader);
}

// Builds the empty store beside the real name and renames it into place, so the real name only ever holds a
// file with the schema, even when the process dies half-way.
Check Create(const std::filesystem::path& file) {
    std::filesystem::path fresh = file;
    fresh += ".new";
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);  // a leftover of an interrupted creation holds no entries
    std::filesystem::remove(std::filesystem::path(fresh.string() + "-journal"), ignored);

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Check check;
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        check = Fail(db, rc, "creating " + fresh.string());
        check.outcome = PrefsDatabase::OpenOutcome::Unavailable;
    }
    sqlite3_close(db);
    if (rc != SQLITE_OK) return check;

    std::error_code error;
    std::filesystem::rename(fresh, file, error);
    if (error) {
        return {PrefsDatabase::OpenOutcome::Unavailable,
                "moving " + fresh.string() + " into place: " + error.message()};
    }
    SyncFolder(file.parent_path());
    return {};
}

}  // namespace

PrefsDatabase::PrefsDatabase(sqlite3* db) : db_(db) {}

PrefsDatabase::~PrefsDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close(db_);
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::filesystem::path& file) {
    OpenResult result;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        Check created = Create(file);
        if (created.outcome != OpenOutcome::Opened) {
            result.outcome = created.outcome;
            result.error = created.error;
            return result;
        }
    }

    if (!HasDatabaseHeader(file)) {
        result.outcome = OpenOutcome::Damaged;
        result.error = "not a database";
        return result;
    }

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));
    db->file_ = file;
    if (rc != SQLITE_OK) {
        Check failed = Fail(raw, rc, "opening");
        result.outcome = failed.outcome;
        result.error = failed.error;
        return result;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    sqlite3_extended_result_codes(raw, 1);
    // Until the file has passed every check, closing it must not fold its write-ahead log into it or delete
    // the log: a damaged store is moved aside exactly as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    for (auto step : {&CheckSchema, &CheckIntegrity, &SetDurability}) {
        Check check = step(raw);
        if (check.outcome != OpenOutcome::Opened) {
            result.outcome = check.outcome;
            result.error = check.error;
            return result;
        }
    }
    Check loaded = Load(raw, file, result.entries);
    if (loaded.outcome != OpenOutcome::Opened) {
        result.outcome = loaded.outcome;
        result.error = loaded.error;
        result.entries.clear();
        return result;
    }
    if (!db->Prepare()) {
        result.outcome = OpenOutcome::Unavailable;
        result.error = db->Error("preparing statements");
        result.entries.clear();
        return result;
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    result.outcome = OpenOutcome::Opened;
    result.db = std::move(db);
    return result;
}

bool PrefsDatabase::Prepare() {
    return sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db_, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db_, kDeleteAll, -1, SQLITE_PREPARE_PERSISTENT, &deleteAll_, nullptr) ==
               SQLITE_OK;
}

std::string PrefsDatabase::Error(std::string_view what) const {
    return "preference store " + file_.string() + ": " + std::string(what) + ": " + sqlite3_errmsg(db_);
}

namespace {

int Run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int BindKey(sqlite3_stmt* stmt, const std::string& key) {
    return sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

PrefsStatus PrefsDatabase::Write(bool clearAll, const PrefsKeySet& deleted, const PrefsKeySet& dirty,
                                 const PrefsEntries& entries) {
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return {Error("starting the flush")};

    if (clearAll) rc = Run(deleteAll_);
    for (auto it = deleted.begin(); rc == SQLITE_OK && it != deleted.end(); ++it) {
        rc = BindKey(delete_, *it);
        if (rc == SQLITE_OK) rc = Run(delete_);
    }
    for (auto it = dirty.begin(); rc == SQLITE_OK && it != dirty.end(); ++it) {
        auto entry = entries.find(*it);
        if (entry == entries.end()) continue;  // deleted again after the write; `deleted` covers it
        rc = BindKey(upsert_, entry->first);
        const PrefsValue& value = entry->second;
        if (rc != SQLITE_OK) break;
        if (const auto* i = std::get_if<int32_t>(&value)) {
            rc = sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            rc = sqlite3_bind_text(upsert_, 2, "float", 5, SQLITE_STATIC);
            if (rc == SQLITE_OK) rc = sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
        } else {
            const std::string& s = std::get<std::string>(value);
            rc = sqlite3_bind_text(upsert_, 2, "string", 6, SQLITE_STATIC);
            if (rc == SQLITE_OK) {
                rc = sqlite3_bind_text64(upsert_, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        if (rc == SQLITE_OK) rc = Run(upsert_);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return {};

    PrefsStatus status{Error("flushing")};
    sqlite3_reset(upsert_);
    sqlite3_reset(delete_);
    sqlite3_reset(deleteAll_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return status;
}

}  // namespace engine
