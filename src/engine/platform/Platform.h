// platform/: device services behind one face, with the desktop implementation and a recording fake.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/ToastQueue.h"

namespace engine {

// Desktop is the normal build and behaves like the phone; Editor is development behaviour (--dev).
enum class PlatformKind { Desktop, Editor, Android };
const char* PlatformKindName(PlatformKind kind);

struct PlatformFolders {
    std::filesystem::path persistentDataPath;  // preference store, share screenshot
    std::filesystem::path sharedStorageRoot;   // the device's shared storage (the home folder on desktop)
    std::filesystem::path picturesFolder;      // captured pictures
    std::filesystem::path moviesFolder;        // recorded GIF movies
};

// Outcome of an operation that can fail; `error` is empty on success.
struct PlatformStatus {
    std::string error;
    bool Ok() const { return error.empty(); }
};

using PermissionAnswer = std::function<void(bool granted)>;

// Screen, links, quit, folders, storage permission, media scan, vibration, toasts, the host-activity bridge.
class Platform {
public:
    virtual ~Platform() = default;

    virtual PlatformKind Kind() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual float ScreenDpi() const = 0;
    virtual const PlatformFolders& Folders() const = 0;

    // Hands a web or mail link to the system's opener.
    virtual PlatformStatus OpenLink(std::string_view url) = 0;
    // Asks the application to end; the frame loop reads `QuitRequested` and ends after the current frame.
    virtual void RequestQuit() = 0;
    virtual bool QuitRequested() const = 0;

    // The permission to write pictures and movies to shared storage. The answer runs exactly once.
    virtual bool StoragePermissionGranted() = 0;
    virtual void RequestStoragePermission(PermissionAnswer answer) = 0;
    // Tells the device's gallery about a new picture or movie file.
    virtual void ScanMediaFile(const std::filesystem::path& file) = 0;
    // One short vibration.
    virtual void Vibrate() = 0;
    // Queues a system toast; the overlay draws `Toasts().Visible()`.
    virtual void ShowToast(std::string text) { toasts_.Push(std::move(text)); }
    // Asks the host activity a yes/no question by method name ("IsPingCe", ...).
    virtual bool CallActivityFun(std::string_view name) = 0;

    // Once per frame with the real (unscaled) frame time.
    virtual void Update(double realDt) { toasts_.Update(realDt); }

    const ToastQueue& Toasts() const { return toasts_; }

protected:
    ToastQueue toasts_;
};

}  // namespace engine
