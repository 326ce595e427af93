/*
 * Mounts a tmpfs of a chosen size over a temporary folder, then fills it, frees it or switches it
 * to read-only on request. A failed mount is kept as a reason in why_ instead of being thrown, and
 * SetReadOnly then returns false.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace testing_support {

namespace {

const char* kFiller = ".filler";

size_t FreeBytes(const std::filesystem::path& path) {
    struct statvfs s {};
    // A failed query counts as no free space, which also ends the loop in Fill.
    if (statvfs(path.c_str(), &s) != 0) return 0;
    return static_cast<size_t>(s.f_bavail) * s.f_frsize;
}

}  // namespace

SmallDisk::SmallDisk(size_t bytes) : options_("size=" + std::to_string(bytes) + ",mode=0777") {
    if (mount("pelora-test", Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options_.c_str()) == 0) {
        mounted_ = true;
    } else {
        why_ = std::string("cannot mount a small disk: ") + std::strerror(errno);
    }
}

SmallDisk::~SmallDisk() {
    // A lazy unmount succeeds even while files on the disk are open. It runs before the
    // mountPoint_ member is destroyed and removes the folder.
    if (mounted_) umount2(Path().c_str(), MNT_DETACH);
}

bool SmallDisk::SetReadOnly(bool readOnly) {
    if (!mounted_) return false;
    unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    return mount("pelora-test", Path().c_str(), "tmpfs", flags, options_.c_str()) == 0;
}

void SmallDisk::Fill(size_t leaveBytes) {
    const int fd = open((Path() / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    std::vector<char> block(4096, 'f');
    while (FreeBytes(Path()) > leaveBytes) {
        // The last block is cut down so that the write does not ask for more than the space above
        // leaveBytes.
        const size_t want = std::min(block.size(), FreeBytes(Path()) - leaveBytes);
        if (write(fd, block.data(), want) <= 0) break;
    }
    fsync(fd);
    close(fd);
}

void SmallDisk::Unfill() {
    std::error_code ignored;
    std::filesystem::remove(Path() / kFiller, ignored);
}

}  // namespace testing_support
