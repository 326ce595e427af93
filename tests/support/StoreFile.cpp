/*
 * Opens a fresh SQLite connection for each call and closes it before returning, so no lock or
 * cached state outlives a call. Errors become test failures, and OnDisk builds on Query.
 */
#include "support/StoreFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testing_support {

namespace fs = std::filesystem;

void Exec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << (error ? error : "?");
        sqlite3_free(error);
    } else {
        ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
    }
    // Needed after a failed open too, since SQLite usually hands back a handle that carries the
    // error message.
    sqlite3_close(db);
}

std::vector<std::string> Query(const fs::path& path, const std::string& sql) {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    // Setting rc back to OK after each row keeps the loop going. A failed prepare skips the loop
    // and is reported by the same check as a failed step.
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        // SQL NULL becomes an empty string. Taking the length from SQLite keeps text with embedded
        // zero bytes whole.
        out.emplace_back(text
                             ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, 0))
                             : std::string());
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

std::optional<std::string> OnDisk(const fs::path& path, const std::string& key) {
    std::string quoted;
    // Doubles single quotes for the SQL literal: it's becomes it''s.
    for (char c : key) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    auto rows = Query(path, "SELECT value FROM prefs WHERE key = '" + quoted + "'");
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

}  // namespace testing_support
