// Files for the preference store's tests: slot-sized values, store files made and read with SQLite itself,
// and the names of moved-aside files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "support/StoreFile.h"
#include "support/TempDir.h"

namespace prefs_test {

namespace fs = std::filesystem;

// A slot-sized text (22 KB) that names its round, so a torn or mixed-up value is recognised.
std::string SlotValue(int round);

std::vector<std::string> FilesIn(const fs::path& dir);
// "prefs.sqlite3.damaged-" followed by a 14-digit local time stamp (yyyyMMddHHmmss).
bool IsDamagedName(const std::string& name);
// Moved-aside store files, without their "-wal" and "-shm" companions.
std::vector<std::string> DamagedFiles(const fs::path& dir);

std::string ReadAll(const fs::path& path);
void WriteAll(const fs::path& path, std::string_view bytes);

// Runs SQL on a file through SQLite itself (creating it when absent); fails the test on an error.
void MakeDatabase(const fs::path& path, const char* sql);
using testing_support::OnDisk;
using testing_support::Query;

// A test with a folder of its own for the store.
class StoreFolderTest : public ::testing::Test {
protected:
    testing_support::TempDir dir_{"pelora-prefs"};
    fs::path File() const { return dir_ / engine::PrefsStore::kFileName; }
};

}  // namespace prefs_test
