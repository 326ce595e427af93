// The browser implementation of the platform services (the page the WebAssembly build runs in).
//   Folders: the preference store in a folder the page keeps on the browser's IndexedDB (see the page's
//   script); pictures and movies in the page's own file system, and each new one offered to the player as a
//   download ("media scan"). Links open in a new tab. Vibration through the page's vibration call where the
//   phone has one. Quitting ends the frame loop; the page then shows that the game has ended.
//   Logged no-ops: host-activity calls (answer false). The storage permission is granted: downloads need
//   none.
#pragma once

#include "engine/platform/Platform.h"

namespace engine {

class BrowserPlatform : public Platform {
public:
    static constexpr const char* kPersistentRoot = "/persistent";  // mounted on IndexedDB by the page
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    BrowserPlatform();

    // Told by the page's frame loop whenever the canvas changes size; dpi is 96 times the pixel ratio.
    void SetScreen(int width, int height, float dpi);

    PlatformKind Kind() const override { return PlatformKind::Desktop; }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    float ScreenDpi() const override { return dpi_; }
    const PlatformFolders& Folders() const override { return folders_; }
    PlatformStatus OpenLink(std::string_view url) override;
    void RequestQuit() override;
    bool QuitRequested() const override { return quit_; }
    bool StoragePermissionGranted() override { return true; }
    void RequestStoragePermission(PermissionAnswer answer) override;
    void ScanMediaFile(const std::filesystem::path& file) override;
    void Vibrate() override;
    bool CallActivityFun(std::string_view name) override;

private:
    PlatformFolders folders_;
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float dpi_ = 96.0f;
    bool quit_ = false;
};

}  // namespace engine
