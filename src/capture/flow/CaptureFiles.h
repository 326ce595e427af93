// Picture files and the announcement of new pictures and movies to the device's gallery.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace capture {

struct PictureResult {
    std::filesystem::path path;  // the file written
    std::string error;           // empty on success
    bool Ok() const { return error.empty(); }
};

// JPEG quality of pictures and of the share picture.
inline constexpr int kPictureQuality = 75;

// The platform's pictures folder (empty when none is known).
std::filesystem::path PicturesFolder();
// The file a movie of that name is saved as: movies folder + "/" + name + ".gif".
std::filesystem::path MoviePath(const std::string& name);

// Reads the whole screen from the last drawn frame and writes it as "yyyyMMddHHmmss.jpg" (local time
// `when`, quality 75) into `folder`, made when missing. Call it once the frame has been drawn completely.
PictureResult SavePicture(const std::filesystem::path& folder, std::chrono::system_clock::time_point when);

// Tells the device's gallery about a new picture or movie (the desktop has none and logs it). The desktop
// editor keeps its files in its own data folder and tells nobody.
void AnnounceMediaFile(const std::filesystem::path& file);

}  // namespace capture
