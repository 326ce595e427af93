// JPEG files of screen pictures, and removing a file that may not be there.
#pragma once

#include <filesystem>
#include <string>

#include "capture/screen/ScreenGrab.h"

namespace capture {

// Outcome of a file operation; `error` is empty on success and names the file otherwise.
struct FileStatus {
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Encodes the picture as JPEG at `quality` (1..100) and writes it to `path`. The bytes go to a temporary
// file beside it that is then renamed, so a failed write leaves no partial file and a file already at
// `path` is only ever replaced by a complete one.
FileStatus WriteJpegFile(const std::filesystem::path& path, const ScreenImage& image, int quality);

// Removes `path` when it exists; `removed` tells whether there was a file.
FileStatus RemoveFileIfPresent(const std::filesystem::path& path, bool* removed = nullptr);

// Makes `folder` (and its parents) when it does not exist.
FileStatus EnsureFolder(const std::filesystem::path& folder);

}  // namespace capture
