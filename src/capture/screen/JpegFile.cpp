/*
 * Turns a screen picture into a JPEG file on disk and offers the small folder and delete steps
 * around it. WriteJpegFile checks the picture, encodes it in memory, lets WriteAll fill a
 * temporary file and renames that into place. Failures come back as a FileStatus text instead of
 * an exception for file errors, since the filesystem calls are given an error_code.
 */
#include "capture/screen/JpegFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/render/Jpeg.h"

namespace capture {

namespace {

// Fail("cannot write", "a.jpg", "disk full") gives "cannot write a.jpg: disk full".
FileStatus Fail(const std::string& what, const std::filesystem::path& path, const std::string& why) {
    return {what + " " + path.string() + ": " + why};
}

// Writes every byte and closes; false when any step fails (a full disk shows at the write or the close).
bool WriteAll(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& why) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        why = std::error_code(errno, std::generic_category()).message();
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Kept now because fclose may change errno, and the file is closed even after a failed write.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    why = std::error_code(written ? errno : writeErrno, std::generic_category()).message();
    return false;
}

}  // namespace

FileStatus WriteJpegFile(const std::filesystem::path& path, const ScreenImage& image, int quality) {
    // The cast makes the product a size_t, so large sizes do not overflow int. Four bytes a pixel:
    // 2 by 3 pixels need 24.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return Fail("cannot write", path, "the picture is empty or damaged");
    const std::vector<uint8_t> jpeg =
        engine::EncodeJpeg(image.rgba.data(), image.width, image.height, quality, engine::PixelLayout::Rgba);
    if (jpeg.empty()) return Fail("cannot write", path, "the picture cannot be encoded as JPEG");
    std::filesystem::path temporary = path;
    // += appends to the name without a separator, so "shot.jpg" becomes "shot.jpg.part" in the
    // same folder.
    temporary += ".part";
    std::string why;
    if (!WriteAll(temporary, jpeg, why)) {
        // A separate code, so that a failed clean-up does not hide the first error.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Fail("cannot write", path, why);
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Fail("cannot write", path, ec.message());
    }
    return {};
}

FileStatus RemoveFileIfPresent(const std::filesystem::path& path, bool* removed) {
    if (removed) *removed = false;
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    if (ec) return Fail("cannot look for", path, ec.message());
    if (!exists) return {};
    if (!std::filesystem::remove(path, ec) || ec)
        return Fail("cannot delete", path, ec ? ec.message() : std::string("it is still there"));
    if (removed) *removed = true;
    return {};
}

FileStatus EnsureFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return {"no folder is known for these files"};
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return {};
    std::filesystem::create_directories(folder, ec);
    if (ec) return Fail("cannot make the folder", folder, ec.message());
    // Checked again, because create_directories can create nothing and still report no error.
    if (!std::filesystem::is_directory(folder, ec))
        return Fail("cannot make the folder", folder, "not a folder");
    return {};
}

}  // namespace capture
