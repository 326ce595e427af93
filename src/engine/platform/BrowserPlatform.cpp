/*
 * Implements the platform services inside a web page by handing links, downloads and vibration to
 * functions in the page's script. The folders are fixed at construction, while the screen values
 * change through SetScreen. A quit request only sets a flag, which is read through QuitRequested.
 */
#include "engine/platform/BrowserPlatform.h"

#include <emscripten.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/platform/LinkLauncher.h"

namespace engine {

namespace {

// The page's script (web/library.js) does the browser's part of each.
extern "C" {
// C linkage keeps these names unmangled, so the linker can match them to the script's functions.
void pelora_open_link(const char* url);
void pelora_offer_download(const char* path);
void pelora_vibrate(int milliseconds);
}

}  // namespace

BrowserPlatform::BrowserPlatform() {
    const std::filesystem::path home = "/home/web_user";
    // Only this folder lies under the persistent mount; pictures and movies sit outside it, below
    // the home folder.
    folders_.persistentDataPath = std::filesystem::path(kPersistentRoot) / "PeloraStory";
    folders_.sharedStorageRoot = home;
    folders_.picturesFolder = home / "PeloraStory" / "Pictures";
    folders_.moviesFolder = home / "PeloraStory" / "Movies";
}

void BrowserPlatform::SetScreen(int width, int height, float dpi) {
    width_ = width;
    height_ = height;
    // A dpi of zero or less becomes 96, so ScreenDpi stays positive.
    dpi_ = dpi > 0.0f ? dpi : 96.0f;
}

PlatformStatus BrowserPlatform::OpenLink(std::string_view url) {
    if (!IsOpenableLink(url)) {
        PlatformStatus status{"refusing to open \"" + std::string(url) + "\": not a web or mail link"};
        Log::Error(status.error);
        return status;
    }
    Log::Info("opening link " + std::string(url) + " in a new tab");
    // A string_view need not end in a null character, so the script gets a terminated copy that
    // lives until the call returns.
    pelora_open_link(std::string(url).c_str());
    return {};
}

void BrowserPlatform::RequestQuit() {
    Log::Info("quit requested");
    quit_ = true;
}

void BrowserPlatform::RequestStoragePermission(PermissionAnswer answer) {
    Log::Info("storage permission: granted (the page offers files as downloads)");
    // The answer arrives before this method returns; an empty callback is allowed.
    if (answer) answer(true);
}

void BrowserPlatform::ScanMediaFile(const std::filesystem::path& file) {
    Log::Info("offering " + file.string() + " as a download");
    pelora_offer_download(file.c_str());
}

void BrowserPlatform::Vibrate() {
    pelora_vibrate(50);
}

bool BrowserPlatform::CallActivityFun(std::string_view name) {
    Log::Info("host activity call " + std::string(name) + ": no host activity in the page, answering false");
    return false;
}

}  // namespace engine
