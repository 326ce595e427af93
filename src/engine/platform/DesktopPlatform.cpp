/*
 * Implements the platform services on a desktop by starting an outside program for links and
 * answering the phone-only calls with a log line. The constructor resolves the folders once, with
 * a spawner and environment lookup that the options may replace. OpenLink records the process ids
 * it starts, and Update and the destructor pass that list to ReapFinished.
 */
#include "engine/platform/DesktopPlatform.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/log/Log.h"

namespace engine {

DesktopPlatform::DesktopPlatform(DesktopPlatformOptions options)
    : kind_(options.kind), spawner_(options.spawner ? std::move(options.spawner) : Spawner(&SpawnProgram)) {
    EnvironmentLookup environment =
        options.environment ? options.environment
                            : EnvironmentLookup([](const char* name) { return std::getenv(name); });
    folders_ = ResolveDesktopFolders(kind_, options.dataDir, environment);
}

DesktopPlatform::~DesktopPlatform() {
    children_ = ReapFinished(std::move(children_));
}

void DesktopPlatform::SetScreen(int width, int height, float dpi) {
    width_ = width;
    height_ = height;
    dpi_ = dpi;
}

// A positive value from SetScreen wins, then the diagonal dpi SDL reports for display 0, then the
// default. SDL is asked only once its video part is running, so this also works before a window
// exists.
float DesktopPlatform::ScreenDpi() const {
    if (dpi_ > 0.0f) return dpi_;
    float diagonal = 0.0f;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 &&
        diagonal > 0.0f) {
        return diagonal;
    }
    return kDefaultDpi;
}

PlatformStatus DesktopPlatform::OpenLink(std::string_view url) {
    // No command comes back for an address that may not be opened, so nothing is started and the
    // caller gets the error.
    std::optional<std::vector<std::string>> command = BuildOpenLinkCommand(url);
    if (!command) {
        PlatformStatus status{"refusing to open \"" + std::string(url) + "\": not a web or mail link"};
        Log::Error(status.error);
        return status;
    }
    Log::Info("opening link " + std::string(url));
    SpawnResult started = spawner_(*command);
    if (!started.error.empty()) {
        Log::Error("cannot open link " + std::string(url) + ": " + started.error);
        return {started.error};
    }
    // Only a positive id names a single child process; zero and negative values mean process
    // groups to the wait calls.
    if (started.pid > 0) children_.push_back(started.pid);
    return {};
}

void DesktopPlatform::RequestQuit() {
    Log::Info("quit requested");
    // Nothing stops here; the flag stays set, and whoever polls QuitRequested ends the run.
    quit_ = true;
}

void DesktopPlatform::RequestStoragePermission(PermissionAnswer answer) {
    Log::Info("storage permission: granted (desktop)");
    if (answer) answer(true);
}

void DesktopPlatform::ScanMediaFile(const std::filesystem::path& file) {
    Log::Info("media scan (nothing to do on desktop): " + file.string());
}

void DesktopPlatform::Vibrate() {
    Log::Info("vibrate (nothing to do on desktop)");
}

bool DesktopPlatform::CallActivityFun(std::string_view name) {
    Log::Info("host activity call " + std::string(name) + ": no host activity on desktop, answering false");
    return false;
}

void DesktopPlatform::Update(double realDt) {
    Platform::Update(realDt);
    // The list is moved out and replaced by what ReapFinished returns, so the assignment must
    // stay. A finished child keeps its process table entry until its parent waits for it.
    if (!children_.empty()) children_ = ReapFinished(std::move(children_));
}

}  // namespace engine
