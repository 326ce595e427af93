/*
 * Classifies what lies at the store's path and carries out the moves that put a damaged file out
 * of the way. Inspect examines the path itself before following a link, so its caller gets a
 * regular file to open, word that nothing is there, or a reason to refuse. MoveAside picks a free
 * name, takes the SQLite companions there first and the file last. Nothing is remembered between
 * calls, and file system failures come back as text or are ignored.
 */
#include "engine/prefs/PrefsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <system_error>

namespace engine::prefs_file {

namespace fs = std::filesystem;

namespace {

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

const char* KindName(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a named pipe";
        case fs::file_type::character:
        case fs::file_type::block:
            return "a device";
        case fs::file_type::socket:
            return "a socket";
        default:
            return "not a regular file";
    }
}

}  // namespace

// Appends to the last name without a separator: "a/b" with "-wal" gives "a/b-wal", where the /
// operator would give "a/b/-wal".
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    // A path that cannot be examined has type none, not not_found, so it counts as existing.
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

Inspection Inspect(const fs::path& path) {
    std::error_code error;
    const fs::file_status own = fs::symlink_status(path, error);
    // Tested before `error`, because looking up a missing path may set the error as well, and a
    // missing store is created, not refused.
    if (own.type() == fs::file_type::not_found) return {Inspection::Kind::Nothing, path, {}};
    if (error) return {Inspection::Kind::Refused, path, "cannot be examined: " + error.message()};
    if (own.type() == fs::file_type::regular) return {Inspection::Kind::RegularFile, path, {}};
    if (own.type() != fs::file_type::symlink) return {Inspection::Kind::Refused, path, KindName(own.type())};

    const fs::path target = fs::read_symlink(path, error);
    const std::string link = "a symbolic link to " + (error ? std::string("?") : target.string());
    const fs::file_status followed = fs::status(path, error);
    if (followed.type() == fs::file_type::not_found)
        return {Inspection::Kind::Refused, path, link + ", which does not exist"};
    if (error)
        return {Inspection::Kind::Refused, path, link + " that cannot be followed: " + error.message()};
    if (followed.type() != fs::file_type::regular)
        return {Inspection::Kind::Refused, path, link + ", which is " + KindName(followed.type())};
    // SQLite keeps the companions beside the file the link leads to, so the store works on that file.
    const fs::path resolved = fs::canonical(path, error);
    if (error)
        return {Inspection::Kind::Refused, path, link + " that cannot be followed: " + error.message()};
    return {Inspection::Kind::RegularFile, resolved, {}};
}

fs::path MoveAside(const fs::path& file, bool keepFile, std::string& error) {
    fs::path target = WithSuffix(file, ".damaged-" + TimeStamp());
    // The "-wal" name is checked too: an earlier move may have taken companions without a main
    // file, leaving the bare name free.
    for (int n = 2; Exists(target) || Exists(WithSuffix(target, "-wal")); ++n) {
        target = WithSuffix(file, ".damaged-" + TimeStamp() + "-" + std::to_string(n));
    }
    // The companions go first: a write-ahead log left next to a fresh store would be replayed into it.
    std::error_code failure;
    for (const char* companion : kCompanions) {
        fs::path from = WithSuffix(file, companion);
        if (!Exists(from)) continue;
        fs::rename(from, WithSuffix(target, companion), failure);
        if (failure) {
            error = "cannot move " + from.string() + " aside: " + failure.message();
            return {};
        }
    }
    // Without a main file only companions were moved, and the returned name is the stem they now
    // share.
    if (!Exists(file)) return target;
    // If the link cannot be made, the rename below moves the file instead, and its old name is
    // free until the replacement arrives.
    if (keepFile && ::link(file.c_str(), target.c_str()) == 0) return target;
    fs::rename(file, target, failure);
    if (failure) {
        error = "cannot move " + file.string() + " aside: " + failure.message();
        return {};
    }
    return target;
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace engine::prefs_file
