// The file system around the preference store: what lies at its path, and the moves it makes there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::prefs_file {

// SQLite's companions of a database file; they belong to it and travel with it.
inline constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix);

// True when anything (a dangling link included) is at `path`.
bool Exists(const std::filesystem::path& path);

// What the store finds at its path. Only a regular file, or nothing, is ever opened: a named pipe would
// block the open forever, and a device, a folder or a link to nothing is not a store.
struct Inspection {
    enum class Kind { Nothing, RegularFile, Refused };
    Kind kind = Kind::Nothing;
    // The file to open: the path itself, or the file a symbolic link leads to (its companions live there).
    std::filesystem::path file;
    std::string why;  // for Refused: what is there instead
};
Inspection Inspect(const std::filesystem::path& path);

// Moves `file` and its companions to "<file>.damaged-<local yyyyMMddHHmmss>" (with "-2", "-3", ... when
// that name is taken). With `keepFile` the file itself is hard-linked there instead, so that its name stays
// taken until a replacement is renamed over it. Returns the new name, or an empty path with `error` set.
std::filesystem::path MoveAside(const std::filesystem::path& file, bool keepFile, std::string& error);

// Makes a rename or a file creation inside `folder` survive a power cut as well as a kill.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace engine::prefs_file
