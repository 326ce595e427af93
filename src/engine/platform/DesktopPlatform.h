// The desktop implementation of the platform services (Linux).
//   Implemented: screen size (told by the window owner) and display dpi, opening links with xdg-open, the
//   quit flag, the folders of the Desktop and Editor kinds, toasts (drawn by the overlay).
//   Logged no-ops: media scan, vibration, host-activity calls (answer false). The storage permission is
//   granted: a desktop has no permission system.
#pragma once

#include <optional>
#include <vector>

#include "engine/platform/DesktopFolders.h"
#include "engine/platform/LinkLauncher.h"
#include "engine/platform/Platform.h"

namespace engine {

struct DesktopPlatformOptions {
    PlatformKind kind = PlatformKind::Desktop;     // Editor with --dev
    std::optional<std::filesystem::path> dataDir;  // --data-dir
    EnvironmentLookup environment;                 // defaults to the process environment
    Spawner spawner;                               // defaults to SpawnProgram
};

class DesktopPlatform : public Platform {
public:
    // The canvas size in layout units until the window owner reports the real size.
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;
    static constexpr float kDefaultDpi = 96.0f;

    explicit DesktopPlatform(DesktopPlatformOptions options = {});
    ~DesktopPlatform() override;

    // Told by whoever owns the window, at start and on every resize. A dpi of 0 asks the display.
    void SetScreen(int width, int height, float dpi = 0.0f);

    PlatformKind Kind() const override { return kind_; }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    float ScreenDpi() const override;
    const PlatformFolders& Folders() const override { return folders_; }

    PlatformStatus OpenLink(std::string_view url) override;
    void RequestQuit() override;
    bool QuitRequested() const override { return quit_; }

    bool StoragePermissionGranted() override { return true; }
    void RequestStoragePermission(PermissionAnswer answer) override;
    void ScanMediaFile(const std::filesystem::path& file) override;
    void Vibrate() override;
    bool CallActivityFun(std::string_view name) override;

    void Update(double realDt) override;

private:
    PlatformKind kind_;
    PlatformFolders folders_;
    Spawner spawner_;
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float dpi_ = 0.0f;
    bool quit_ = false;
    std::vector<pid_t> children_;  // started openers, reaped once they end
};

}  // namespace engine
