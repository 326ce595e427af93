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
        Opened,       // the file was valid (or freshly created); `entries` holds its content
        Damaged,      // the file exists but is not a usable store; the caller moves it aside
        Unavailable,  // the file cannot be opened or created at all (permissions, locks, no folder)
    };
    struct OpenResult {
        OpenOutcome outcome = OpenOutcome::Unavailable;
        std::unique_ptr<PrefsDatabase> db;
        PrefsEntries entries;
        std::string error;  // why the file is damaged or unavailable
    };

    // Opens an existing file after checking it, or creates a fresh one when `file` does not exist.
    static OpenResult Open(const std::filesystem::path& file);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // One transaction: optionally delete everything, delete `deleted`, then write each key of `dirty` with
    // its value from `entries`. Either all of it is committed durably or none of it.
    PrefsStatus Write(bool clearAll, const PrefsKeySet& deleted, const PrefsKeySet& dirty,
                      const PrefsEntries& entries);

private:
    explicit PrefsDatabase(sqlite3* db);
    bool Prepare();
    std::string Error(std::string_view what) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
