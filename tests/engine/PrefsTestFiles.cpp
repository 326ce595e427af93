/*
 * Builds and inspects the files that the store's tests work on. Values and file names are made so
 * that a test can tell from the content alone which round or which move a file came from, and the
 * listing of damaged files rests on the sorted folder listing.
 */
#include "PrefsTestFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>

namespace prefs_test {

std::string SlotValue(int round) {
    std::string value = "round=" + std::to_string(round) + ";";
    // Pads with a letter that depends on the round, so neighbouring rounds differ in every padding
    // byte: round 27 is filled with 'b', round 28 with 'c'.
    value.resize(22 * 1024, static_cast<char>('a' + round % 26));
    return value;
}

std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so sorting keeps the results comparable.
    std::sort(names.begin(), names.end());
    return names;
}

bool IsDamagedName(const std::string& name) {
    const std::string prefix = "prefs.sqlite3.damaged-";
    // The prefix has 22 characters, so just names of exactly 36 pass. The length check also keeps
    // the iterator arithmetic below in range.
    if (name.size() != prefix.size() + 14 || name.rfind(prefix, 0) != 0) return false;
    return std::all_of(name.begin() + prefix.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {
bool EndsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

std::vector<std::string> DamagedFiles(const fs::path& dir) {
    std::vector<std::string> names;
    for (const std::string& name : FilesIn(dir)) {
        if (name.find(".damaged-") != std::string::npos && !EndsWith(name, "-wal") &&
            !EndsWith(name, "-shm")) {
            names.push_back(name);
        }
    }
    return names;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Writes by length, so zero bytes in the data are kept.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void MakeDatabase(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // An expectation, not an assertion, so a failed statement still reaches the close below.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace prefs_test
