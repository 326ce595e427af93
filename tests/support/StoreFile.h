// A preference store file read straight through SQLite, never through the store: what the disk holds.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Runs SQL on the file as another program would; fails the test on an error.
void Exec(const std::filesystem::path& file, const std::string& sql);
// The first column of every row a query gives.
std::vector<std::string> Query(const std::filesystem::path& file, const std::string& sql);
// What the file holds under a key; nullopt when the key is absent.
std::optional<std::string> OnDisk(const std::filesystem::path& file, const std::string& key);

}  // namespace testing_support
