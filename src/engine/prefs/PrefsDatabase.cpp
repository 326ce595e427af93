#include "engine/prefs/PrefsDatabase.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsSql.h"

namespace engine {

using namespace prefs_sql;

namespace {

constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
// Opening happens once at start-up, before the first frame: a store another program is busy with is waited
// for this long. Flushes never wait on the main thread (see Write).
constexpr int kOpenWaitMs = 2000;

// What a step of opening found.
enum class Verdict { Ok, Damaged, CannotWrite, Unavailable };
struct Check {
    Verdict verdict = Verdict::Ok;
    std::string error;
};

Check Fail(sqlite3* db, int code, std::string_view what) {
    Check check;
    check.verdict = IsDamageCode(code)        ? Verdict::Damaged
                    : IsCannotWriteCode(code) ? Verdict::CannotWrite
                                              : Verdict::Unavailable;
    check.error = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    if (IsBusyCode(code)) check.error += " (another program is using the store)";
    return check;
}

Check Damaged(std::string error) {
    return {Verdict::Damaged, std::move(error)};
}

// Our table must be there with its three columns. Other tables, indexes, views and triggers are someone
// else's business and stay as they are.
Check CheckSchema(sqlite3* db) {
    Statement kind;
    int rc = sqlite3_prepare_v2(db, "SELECT type FROM sqlite_schema WHERE name = 'prefs'", -1, &kind.stmt,
                                nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "reading the schema");
    rc = sqlite3_step(kind.stmt);
    if (rc == SQLITE_DONE) return Damaged("wrong schema: no table prefs");
    if (rc != SQLITE_ROW) return Fail(db, rc, "reading the schema");
    if (ColumnText(kind.stmt, 0) != "table") return Damaged("wrong schema: prefs is not a table");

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

// A row that breaks a CHECK or NOT NULL rule is the loader's business (it skips that row); anything else
// the check reports means damaged pages.
bool IsRowRule(const std::string& line) {
    return line.rfind("CHECK constraint failed in ", 0) == 0 || line.rfind("NULL value in ", 0) == 0;
}

// A verdict can start with "*** in database main ***" and run on for a hundred lines; the log takes the
// first.
std::string FirstProblem(const std::string& verdict) {
    size_t start = 0;
    while (start < verdict.size()) {
        const size_t end = std::min(verdict.find('\n', start), verdict.size());
        const std::string line = verdict.substr(start, end - start);
        if (line.rfind("***", 0) != 0) return line;
        start = end + 1;
    }
    return verdict;
}

Check CheckIntegrity(sqlite3* db) {
    Statement check;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "checking integrity");
    while ((rc = sqlite3_step(check.stmt)) == SQLITE_ROW) {
        const std::string line = FirstProblem(ColumnText(check.stmt, 0));
        if (line != "ok" && !IsRowRule(line)) return Damaged("integrity check failed: " + line);
    }
    if (rc != SQLITE_DONE) return Fail(db, rc, "checking integrity");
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

// Takes and releases the write lock: a file we may read but not write answers here, before the player
// makes a change that could not be kept. A lock held by another program is no reason to give up writing.
Check ProbeWriting(sqlite3* db) {
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK || IsBusyCode(rc)) return {};
    Check check = Fail(db, rc, "writing");
    if (check.verdict == Verdict::Unavailable) check.verdict = Verdict::CannotWrite;
    return check;
}

Check Load(sqlite3* db, const std::filesystem::path& file, PrefsEntries& entries) {
    Statement rows;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &rows.stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "reading entries");
    while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
        Row row = ReadRow(rows.stmt);
        if (row.key && row.value) {
            entries.emplace(std::move(*row.key), std::move(*row.value));
            continue;
        }
        // One odd row does not cost the player every other entry: it is skipped and left in the file.
        Log::Warning("preference store " + file.string() + ": skipping entry \"" + row.key.value_or("") +
                     "\": " + row.why);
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
    // Non-blocking: if something replaced the regular file with a pipe since it was looked at, the read
    // fails instead of waiting for a writer.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return true;  // let SQLite report why it cannot be opened
    ssize_t got = ::read(fd, head, sizeof head);
    ::close(fd);
    return got == static_cast<ssize_t>(sizeof head) && std::equal(head, head + sizeof head, kHeader);
}

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

}  // namespace

PrefsDatabase::PrefsDatabase(sqlite3* db) : db_(db) {}

PrefsDatabase::~PrefsDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close(db_);
}

namespace {

using OpenOutcome = PrefsDatabase::OpenOutcome;

OpenOutcome OutcomeOf(Verdict verdict) {
    return verdict == Verdict::Damaged ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
}

// Reads the whole file through a read-only connection: first as any reader would, then, when the folder
// does not even allow the reader's lock files, as an unchanging file.
PrefsDatabase::OpenResult OpenForReading(const std::filesystem::path& file) {
    PrefsDatabase::OpenResult result;
    const std::string immutable = FileUri(file, "immutable=1");
    for (const std::string& name : {file.string(), immutable}) {
        Connection c;
        int flags = SQLITE_OPEN_READONLY | (name == immutable ? SQLITE_OPEN_URI : 0);
        int rc = sqlite3_open_v2(name.c_str(), &c.db, flags, nullptr);
        Check check = rc == SQLITE_OK ? Check{} : Fail(c.db, rc, "opening for reading");
        if (check.verdict == Verdict::Ok) {
            sqlite3_busy_timeout(c.db, kOpenWaitMs);
            sqlite3_extended_result_codes(c.db, 1);
            for (auto step : {&CheckSchema, &CheckIntegrity}) {
                if (check.verdict == Verdict::Ok) check = step(c.db);
            }
            if (check.verdict == Verdict::Ok) check = Load(c.db, file, result.entries);
        }
        if (check.verdict == Verdict::Ok) {
            std::error_code noLog;
            if (name == immutable &&
                std::filesystem::file_size(prefs_file::WithSuffix(file, "-wal"), noLog) > 0 && !noLog)
                Log::Warning("preference store " + file.string() +
                             ": its write-ahead log cannot be read here; its latest changes may be missing");
            result.outcome = OpenOutcome::Opened;
            return result;
        }
        result.entries.clear();
        result.outcome = OutcomeOf(check.verdict);
        result.error = check.error;
        if (check.verdict == Verdict::Damaged) return result;
    }
    return result;
}

}  // namespace

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::filesystem::path& file) {
    OpenResult result;
    if (!HasDatabaseHeader(file)) {
        result.outcome = OpenOutcome::Damaged;
        result.error = "not a database";
        return result;
    }

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));
    db->file_ = file;
    Check check = rc == SQLITE_OK ? Check{} : Fail(raw, rc, "opening");
    if (check.verdict == Verdict::Ok) {
        sqlite3_busy_timeout(raw, kOpenWaitMs);
        sqlite3_extended_result_codes(raw, 1);
        // Until the file has passed every check, closing it must not fold its write-ahead log into it or
        // delete the log: a damaged store is moved aside exactly as it was found.
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (sqlite3_db_readonly(raw, "main") == 1) check = {Verdict::CannotWrite, "the file is read-only"};
    }
    for (auto step : {&CheckSchema, &CheckIntegrity, &SetDurability, &ProbeWriting}) {
        if (check.verdict == Verdict::Ok) check = step(raw);
    }
    if (check.verdict == Verdict::Ok) check = Load(raw, file, result.entries);
    if (check.verdict == Verdict::Ok && !db->Prepare()) check = Fail(raw, sqlite3_errcode(raw), "preparing");

    if (check.verdict == Verdict::CannotWrite) {
        db.reset();
        result = OpenForReading(file);
        if (result.outcome == OpenOutcome::Opened) {
            result.outcome = OpenOutcome::ReadOnly;
            result.error = check.error;
        }
        return result;
    }
    if (check.verdict != Verdict::Ok) {
        result.entries.clear();
        result.outcome = OutcomeOf(check.verdict);
        result.error = check.error;
        return result;
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // From here on nothing waits on the main thread: a held lock answers Busy and the store retries later.
    sqlite3_busy_timeout(raw, 0);
    result.outcome = OpenOutcome::Opened;
    result.db = std::move(db);
    return result;
}

std::string PrefsDatabase::WriteFreshFile(const std::filesystem::path& file, const PrefsEntries& entries) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(prefs_file::WithSuffix(file, suffix), ignored);

    Connection c;
    int rc = sqlite3_open_v2(file.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(c.db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(c.db, "BEGIN", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(c.db, kCreateTable, nullptr, nullptr, nullptr);
    Statement upsert;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(c.db, kUpsert, -1, &upsert.stmt, nullptr);
    for (auto it = entries.begin(); rc == SQLITE_OK && it != entries.end(); ++it)
        rc = Upsert(upsert.stmt, it->first, it->second);
    if (rc == SQLITE_OK) rc = sqlite3_exec(c.db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return {};
    std::string error =
        "creating " + file.string() + ": " + (c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc));
    sqlite3_close(c.db);
    c.db = nullptr;
    std::filesystem::remove(file, ignored);
    std::filesystem::remove(prefs_file::WithSuffix(file, "-journal"), ignored);
    return error;
}

bool PrefsDatabase::Prepare() {
    return sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db_, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db_, kDeleteAll, -1, SQLITE_PREPARE_PERSISTENT, &deleteAll_, nullptr) ==
               SQLITE_OK;
}

std::string PrefsDatabase::Error(std::string_view what, int code) const {
    std::string text = "preference store " + file_.string() + ": " + std::string(what) + ": " +
                       (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    if (IsBusyCode(code)) text += " (another program holds the store's write lock)";
    return text;
}

namespace {

int Run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

PrefsDatabase::WriteResult PrefsDatabase::Write(bool clearAll, const PrefsKeySet& deleted,
                                                const PrefsKeySet& dirty, const PrefsEntries& entries,
                                                int waitMs) {
    sqlite3_busy_timeout(db_, waitMs);
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_busy_timeout(db_, 0);
        return {IsBusyCode(rc) ? WriteOutcome::Busy : WriteOutcome::Failed, Error("starting the flush", rc)};
    }

    if (clearAll) rc = Run(deleteAll_);
    for (auto it = deleted.begin(); rc == SQLITE_OK && it != deleted.end(); ++it) {
        rc = sqlite3_bind_text(delete_, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
        if (rc == SQLITE_OK) rc = Run(delete_);
    }
    for (auto it = dirty.begin(); rc == SQLITE_OK && it != dirty.end(); ++it) {
        auto entry = entries.find(*it);
        if (entry == entries.end()) continue;  // deleted again after the write; `deleted` covers it
        rc = Upsert(upsert_, entry->first, entry->second);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db_, 0);
    if (rc == SQLITE_OK) return {};

    WriteResult result{IsBusyCode(rc) ? WriteOutcome::Busy : WriteOutcome::Failed, Error("flushing", rc)};
    sqlite3_reset(upsert_);
    sqlite3_reset(delete_);
    sqlite3_reset(deleteAll_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
}

}  // namespace engine
