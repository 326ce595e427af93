/*
 * BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. Release rolls
 * back, so the store's contents stay unchanged, and repeated calls do nothing.
 */
#include "support/StoreLock.h"

#include <sqlite3.h>

namespace testing_support {

StoreLock::StoreLock(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
    held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

StoreLock::~StoreLock() {
    Release();
    sqlite3_close(db_);
}

void StoreLock::Release() {
    if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    held_ = false;
}

}  // namespace testing_support
