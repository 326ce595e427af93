// SQLite helpers shared by the preference store's file code: statements, rows, result codes.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine::prefs_sql {

// The one table of a store file.
inline constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')), "
    "value)";
inline constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Finalises a statement when it goes out of scope.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Codes that mean the bytes on disk are not a store we can read, as opposed to a store we may not open now.
bool IsDamageCode(int code);
bool IsBusyCode(int code);
// Codes that mean the file can be read but not written here (permissions, a read-only or full disk).
bool IsCannotWriteCode(int code);

std::string ColumnText(sqlite3_stmt* stmt, int column);

// One row of the table read back: the key, and its value when the row keeps the table's rules (a type of
// 'int', 'float' or 'string' whose value has that type, an int within 32 bits). `why` says what is wrong
// with a row that does not.
struct Row {
    std::optional<std::string> key;  // empty for a NULL key
    std::optional<PrefsValue> value;
    std::string why;
};
// Reads a row of "SELECT key, type, value ..." at the statement's current step, starting at `column`.
Row ReadRow(sqlite3_stmt* stmt, int column = 0);

// Binds one entry to an upsert statement and runs it.
int Upsert(sqlite3_stmt* upsert, const std::string& key, const PrefsValue& value);

// A "file:" URI for a path, with the query `query` (e.g. "immutable=1").
std::string FileUri(const std::filesystem::path& path, std::string_view query);

}  // namespace engine::prefs_sql
