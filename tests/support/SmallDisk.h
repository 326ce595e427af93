// A file system of its own for a test: a small tmpfs that fills up and can be made read-only, so that a
// full or read-only disk is the real thing and not a simulation. Mounting needs the right to mount (root
// here); where that is missing, `Mounted` is false and the test skips.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace testing_support {

class SmallDisk {
public:
    explicit SmallDisk(size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const std::filesystem::path& Path() const { return mountPoint_.Path(); }

    // Remounts the disk read-only (true) or writable again.
    bool SetReadOnly(bool readOnly);
    // Writes a filler file until the disk has at most `leaveBytes` free; removing it frees the space.
    void Fill(size_t leaveBytes = 0);
    void Unfill();

private:
    TempDir mountPoint_{"pelora-disk"};
    bool mounted_ = false;
    std::string options_;
    std::string why_;
};

}  // namespace testing_support
