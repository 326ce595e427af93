/*
 * Finds the platform's media folders, saves the screen as a picture and reports new files to the
 * gallery. SavePicture makes the folder, grabs the screen and writes the file in that order, and
 * the first step to fail ends it with its reason in the result.
 */
#include "capture/flow/CaptureFiles.h"

#include "capture/recorder/MovieFileName.h"
#include "capture/screen/JpegFile.h"
#include "capture/screen/ScreenGrab.h"
#include "engine/platform/CurrentPlatform.h"

namespace capture {

std::filesystem::path PicturesFolder() {
    const engine::Platform* platform = engine::CurrentPlatform();
    return platform ? platform->Folders().picturesFolder : std::filesystem::path();
}

std::filesystem::path MoviePath(const std::string& name) {
    const engine::Platform* platform = engine::CurrentPlatform();
    // Without this check an empty folder would give a bare relative file name; callers get an
    // empty path instead.
    if (!platform || platform->Folders().moviesFolder.empty()) return {};
    return platform->Folders().moviesFolder / (name + ".gif");
}

PictureResult SavePicture(const std::filesystem::path& folder, std::chrono::system_clock::time_point when) {
    PictureResult result;
    if (const FileStatus made = EnsureFolder(folder); !made.Ok()) {
        result.error = made.error;
        return result;
    }
    std::string error;
    const ScreenImagePtr screen = GrabScreen(error);
    if (!screen) {
        result.error = "the screen cannot be read: " + error;
        return result;
    }
    // Set before writing, so a failed write still leaves a path: test Ok(), not the path.
    result.path = folder / (MovieTimeStamp(when) + ".jpg");
    if (const FileStatus written = WriteJpegFile(result.path, *screen, kPictureQuality); !written.Ok())
        result.error = written.error;
    return result;
}

void AnnounceMediaFile(const std::filesystem::path& file) {
    engine::Platform* platform = engine::CurrentPlatform();
    if (!platform || platform->Kind() == engine::PlatformKind::Editor || file.empty()) return;
    platform->ScanMediaFile(file);
}

}  // namespace capture
