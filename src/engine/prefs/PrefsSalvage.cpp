#include "engine/prefs/PrefsSalvage.h"

#include <map>
#include <set>

#include "engine/log/Log.h"
#include "engine/prefs/PrefsSql.h"

namespace engine {

using namespace prefs_sql;

namespace {

// Row numbers beyond the highest one seen that are still looked up: the end of the table may sit on a
// damaged page. Our rows take the next free number, so a store's numbers stay close to its entry count.
constexpr sqlite3_int64 kLookBeyond = 4096;

struct Reader {
    sqlite3* db = nullptr;
    ~Reader() { sqlite3_close(db); }
};

bool OpenForSalvage(const std::filesystem::path& file, Reader& reader) {
    for (const std::string& name : {file.string(), FileUri(file, "immutable=1")}) {
        sqlite3_close(reader.db);
        reader.db = nullptr;
        const int flags = SQLITE_OPEN_READONLY | (name == file.string() ? 0 : SQLITE_OPEN_URI);
        if (sqlite3_open_v2(name.c_str(), &reader.db, flags, nullptr) != SQLITE_OK) continue;
        // The table must at least be findable; a schema that cannot be read leaves nothing to salvage.
        sqlite3_stmt* probe = nullptr;
        const int rc = sqlite3_prepare_v2(reader.db, "SELECT key, type, value FROM prefs WHERE rowid = ?1",
                                          -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc == SQLITE_OK) return true;
    }
    return false;
}

// Every row number a scan reaches before it stops; the rows it read come along.
void Scan(sqlite3* db, const char* sql, std::set<sqlite3_int64>& numbers,
          std::map<sqlite3_int64, Row>* rows) {
    Statement scan;
    if (sqlite3_prepare_v2(db, sql, -1, &scan.stmt, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(scan.stmt) == SQLITE_ROW) {
        const sqlite3_int64 number = sqlite3_column_int64(scan.stmt, 0);
        numbers.insert(number);
        if (rows) rows->emplace(number, ReadRow(scan.stmt, 1));
    }
}

}  // namespace

Salvage SalvageRows(const std::filesystem::path& file) {
    Salvage salvage;
    Reader reader;
    if (!OpenForSalvage(file, reader)) return salvage;
    salvage.readable = true;
    sqlite3_busy_timeout(reader.db, 2000);

    std::set<sqlite3_int64> known;
    std::map<sqlite3_int64, Row> rows;
    Scan(reader.db, "SELECT rowid, key, type, value FROM prefs", known, &rows);
    // The key index lists the row numbers too, and its pages are not the table's.
    Scan(reader.db, "SELECT rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1", known, nullptr);
    Scan(reader.db, "SELECT max(rowid) FROM prefs", known, nullptr);

    Statement lookup;
    sqlite3_prepare_v2(reader.db, "SELECT key, type, value FROM prefs WHERE rowid = ?1", -1, &lookup.stmt,
                       nullptr);
    const sqlite3_int64 last =
        (known.empty() ? 0 : std::max<sqlite3_int64>(*known.rbegin(), 0)) + kLookBeyond;
    for (sqlite3_int64 number = 1; number <= last; ++number) {
        if (rows.count(number)) continue;
        sqlite3_bind_int64(lookup.stmt, 1, number);
        const int rc = sqlite3_step(lookup.stmt);
        if (rc == SQLITE_ROW) rows.emplace(number, ReadRow(lookup.stmt));
        if (rc != SQLITE_ROW && rc != SQLITE_DONE && known.count(number)) ++salvage.lost;
        sqlite3_reset(lookup.stmt);
    }

    for (auto& [number, row] : rows) {
        if (!row.key || !row.value) {
            ++salvage.lost;
            Log::Warning("preference store " + file.string() + ": skipping entry \"" + row.key.value_or("") +
                         "\": " + row.why);
            continue;
        }
        // A damaged key index could list a key twice; the first row keeps it.
        salvage.entries.emplace(std::move(*row.key), std::move(*row.value));
    }
    return salvage;
}

}  // namespace engine
