// Another program's hold on a preference store: a second connection that takes the write lock and keeps it
// until released, as a database browser left in the middle of a transaction does.
#pragma once

#include <filesystem>

struct sqlite3;

namespace testing_support {

class StoreLock {
public:
    explicit StoreLock(const std::filesystem::path& file);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool Held() const { return held_; }
    void Release();

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

}  // namespace testing_support
