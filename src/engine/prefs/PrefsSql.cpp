/*
 * Translates between SQLite's rows, bindings and result codes and the store's own types. Reading
 * compares a row's declared type with the storage class SQLite reports, and writing binds one of
 * the same three type names beside the value. The code tests sort a failure into damage, a lock or
 * a file that cannot be written; other codes match none of them.
 */
#include "engine/prefs/PrefsSql.h"

#include <limits>

namespace engine::prefs_sql {

bool IsDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

bool IsBusyCode(int code) {
    // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsCannotWriteCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
           primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_AUTH;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its length because fetching may convert the value, and the count
    // must be that of the converted text. Using the count keeps embedded NUL bytes.
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, column))
                : std::string();
}

Row ReadRow(sqlite3_stmt* stmt, int column) {
    Row row;
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL) {
        row.why = "it has no key";
        return row;
    }
    row.key = ColumnText(stmt, column);
    const std::string type = ColumnText(stmt, column + 1);
    // Taken before the value is read, since the reported type is undefined once a conversion has
    // happened.
    const int storage = sqlite3_column_type(stmt, column + 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, column + 2);
        // 2147483648 is refused here instead of being cut down to a different number by the cast.
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            row.value = static_cast<int32_t>(v);
        else
            row.why = "its integer does not fit in 32 bits";
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        // An integer is accepted as well: a stored 3 reads as 3.0f.
        row.value = static_cast<float>(sqlite3_column_double(stmt, column + 2));
    } else if (type == "string" && storage == SQLITE_TEXT) {
        row.value = ColumnText(stmt, column + 2);
    } else {
        // The key stays set so that a caller can name the skipped entry. A NULL or blob value ends
        // here whatever its type says.
        row.why = "its type \"" + type + "\" does not match its value";
    }
    return row;
}

// SQLITE_STATIC makes SQLite borrow the pointers, so `key` and `value` must live through the step;
// the bindings are cleared before returning. The first bind that fails skips the rest and its code
// is returned.
int Upsert(sqlite3_stmt* upsert, const std::string& key, const PrefsValue& value) {
    int rc = sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<int32_t>(&value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_text(upsert, 2, "int", 3, SQLITE_STATIC);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_text(upsert, 2, "float", 5, SQLITE_STATIC);
        if (rc == SQLITE_OK) rc = sqlite3_bind_double(upsert, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        if (rc == SQLITE_OK) rc = sqlite3_bind_text(upsert, 2, "string", 6, SQLITE_STATIC);
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text64(upsert, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(upsert);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    return rc;
}

std::string FileUri(const std::filesystem::path& path, std::string_view query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // The bytes are unsigned so that the shift gives a valid index: 0xC3 splits into 12 and 3,
    // giving "%C3". Escaping also keeps a '?' in the path from starting the query.
    for (unsigned char c : path.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    if (!query.empty()) uri += "?" + std::string(query);
    return uri;
}

}  // namespace engine::prefs_sql
