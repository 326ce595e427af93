// The SQLite file behind the preference store: opening with validation, loading, and the flush transaction.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase {
public:
    enum class OpenOutcome {
        Opened,       // the file is valid; `db` writes to it and `entries` holds its content
        ReadOnly,     // the file is valid but cannot be written here; `entries` holds its content
        Damaged,      // the file is not a store we can use as it is; the caller salvages it
        Unavailable,  // the file cannot be read at all now (permissions, locks)
    };
    struct OpenResult {
        OpenOutcome outcome = OpenOutcome::Unavailable;
        std::unique_ptr<PrefsDatabase> db;
        PrefsEntries entries;
        std::string error;  // why the file is damaged, unavailable or read-only
    };

    // Opens an existing regular file after checking it. Tables, indexes and views that are not ours are
    // left alone; rows that break the table's rules are skipped with a warning and stay in the file.
    static OpenResult Open(const std::filesystem::path& file);

    // Writes a complete store file holding `entries` at `file` (replacing a leftover there), durably.
    // The store builds fresh files beside their real name and renames them into place, so the real name only
    // ever holds a whole store even when the process dies half-way. Returns an error text, empty on success.
    static std::string WriteFreshFile(const std::filesystem::path& file, const PrefsEntries& entries);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    enum class WriteOutcome { Done, Busy, Failed };
    struct WriteResult {
        WriteOutcome outcome = WriteOutcome::Done;
        std::string error;  // why it is busy or failed
    };
    // One transaction: optionally delete everything, delete `deleted`, then write each key of `dirty` with
    // its value from `entries`. Either all of it is committed durably or none of it. When another program
    // holds the write lock it waits at most `waitMs` (0: not at all) and answers Busy.
    WriteResult Write(bool clearAll, const PrefsKeySet& deleted, const PrefsKeySet& dirty,
                      const PrefsEntries& entries, int waitMs = 0);

private:
    explicit PrefsDatabase(sqlite3* db);
    bool Prepare();
    std::string Error(std::string_view what, int code) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
