// pelora-story in the page: the browser build's main. It reads the page's options (the page turns its
// address's query into the command line), boots the game on the browser's platform and hands its frames to
// the browser's frame loop, one per display refresh. When the page is hidden or closed the game hears that it
// goes to the background at once (the page runs no frames while hidden), so it flushes what it would flush on
// a phone, and the preference folder is copied to IndexedDB after every flush.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/threading.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "boot/GameHost.h"
#include "boot/Options.h"
#include "boot/Player.h"
#include "boot/Script.h"
#include "boot/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/BrowserPlatform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/BrowserTextBridge.h"

#ifndef PELORA_VERSION
#define PELORA_VERSION "0.0.0"
#endif

// The page's side (web/library.js).
extern "C" {
void pelora_persist();                                     // copies the preference folder to IndexedDB
void pelora_game_ended(int status, const char* message);   // the game quit or could not start
void pelora_first_frame();                                 // the first frame is on screen
void pelora_script_done(int status, const char* message);  // a player script given by the page ended
}

namespace {

struct Page {
    std::unique_ptr<boot::GameHost> host;
    std::shared_ptr<engine::BrowserPlatform> platform;
    double lastFrameMs = 0;
    long frames = 0;
    bool scriptRunning = false;
};

// What a frame leaves of a display refresh (1/60 s) on a phone, roughly.
constexpr double kIdleBetweenFramesMs = 8;

Page& ThePage() {
    static Page page;
    return page;
}

// The canvas's size on the page in layout pixels, and the pixel ratio, for the platform's screen.
void TellScreen(Page& page) {
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS)
        return;
    const double ratio = emscripten_get_device_pixel_ratio();
    page.platform->SetScreen(static_cast<int>(cssWidth * ratio), static_cast<int>(cssHeight * ratio),
                             static_cast<float>(96.0 * ratio));
}

void End(int status, const std::string& message) {
    Page& page = ThePage();
    emscripten_cancel_main_loop();
    page.host.reset();  // the scenes go, the preferences are written (and copied by the flush listener)
    pelora_persist();
    pelora_game_ended(status, message.c_str());
}

void Frame() {
    Page& page = ThePage();
    if (!page.host) return;
    if (page.host->QuitRequested()) {
        End(0, "");
        return;
    }
    const double now = emscripten_get_now();
    const float seconds = page.lastFrameMs > 0 ? static_cast<float>((now - page.lastFrameMs) / 1000.0) : 0.0f;
    page.lastFrameMs = now;
    TellScreen(page);
    page.host->StepRealTime(seconds);
    if (++page.frames == 1) pelora_first_frame();
}

// The game's threads reach the page's file system and console through calls the main thread carries out,
// between frames when the page runs its own loop. A player script runs its frames back to back: at the end
// of each one the calls waiting are carried out, and while pictures are being decoded ahead the frame gives
// the decoder the few milliseconds the page would idle until the next display refresh.
void ServeThreads() {
    emscripten_main_thread_process_queued_calls();
    if (!ThePage().scriptRunning) return;
    const double until = emscripten_get_now() + kIdleBetweenFramesMs;
    while (engine::Renderer::PicturesWaiting() > 0 && emscripten_get_now() < until)
        emscripten_main_thread_process_queued_calls();
}

void PushAppEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

}  // namespace

// Called by the page when it is hidden (another tab, the phone's home screen, closing) or shown again. The
// event is handled by a frame run at once, as the page runs no frames while hidden.
extern "C" EMSCRIPTEN_KEEPALIVE void pelora_page_visible(int visible) {
    Page& page = ThePage();
    if (!page.host) return;
    PushAppEvent(visible ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND);
    page.host->StepRealTime(0.0f);
    page.lastFrameMs = emscripten_get_now();  // the hidden time is no frame time
    if (!visible) pelora_persist();
}

// Called by the page right after a tap or click, inside the browser's gesture: the frame handles the tap at
// once, so what it starts (a text field's keyboard, a link's new tab) counts as the player's doing.
extern "C" EMSCRIPTEN_KEEPALIVE void pelora_run_frame_now() {
    Frame();
}

// For the page's tests: where a scene object is. Returns JSON
// {"state":"shown"|"hidden"|"missing","x":..,"y":..,"reach":"why a finger cannot touch it, or empty"}
// with x and y the object's centre in canvas pixels from the top-left.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pelora_find_object(const char* name) {
    static std::string answer;
    Page& page = ThePage();
    engine::GameObject* object = page.host ? page.host->Engine().Scenes().Find(name) : nullptr;
    if (!object) return (answer = R"({"state":"missing"})").c_str();
    const engine::Vec2 centre = boot::Player::ScreenCentre(*object);
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, R"({"state":"%s","x":%.1f,"y":%.1f,"reach":")",
                  object->ActiveInHierarchy() ? "shown" : "hidden", centre.x, centre.y);
    std::string reach = boot::Player::OutOfReach(*object);
    std::replace(reach.begin(), reach.end(), '"', '\'');
    return (answer = buffer + reach + R"("})").c_str();
}

// For the page's tests: runs lines of a player script (checks, mostly: "expect IF_Title0 text \"...\"") in
// the running game and returns "STATUS MESSAGE" (status 0 when every line held, as the script runner's).
extern "C" EMSCRIPTEN_KEEPALIVE const char* pelora_run_script(const char* text) {
    static std::string answer;
    Page& page = ThePage();
    if (!page.host) return (answer = "2 the game is not running").c_str();
    auto parsed = boot::ParseScript(text);
    if (auto* error = std::get_if<boot::ScriptParseError>(&parsed))
        return (answer = "2 " + error->message).c_str();
    const boot::ScriptResult result = boot::RunScript(*page.host, std::get<boot::Script>(parsed));
    return (answer = std::to_string(result.exitStatus) + " " + result.message).c_str();
}

int main(int argc, char** argv) {
    auto parsed = boot::ParseOptions(argc, argv);
    if (auto* err = std::get_if<boot::OptionsError>(&parsed)) {
        pelora_game_ended(2, err->message.c_str());
        return 2;
    }
    const boot::Options& options = std::get<boot::Options>(parsed);
    engine::Log::Info(std::string("PeloraStory ") + PELORA_VERSION + " in the browser");

    // SDL hears keys only on the canvas: the hidden text field's keys go through the text bridge.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    Page& page = ThePage();
    page.platform = std::make_shared<engine::BrowserPlatform>();
    boot::HostConfig config;
    config.headless = false;
    config.assetDir = "/assets";
    config.dev = options.dev;
    config.startScene = options.scene;
    config.platform = page.platform;
    page.host = std::make_unique<boot::GameHost>(config);
    std::string error;
    if (!page.host->Boot(error)) {
        page.host.reset();
        pelora_game_ended(1, error.c_str());
        return 1;
    }
    engine::InstallBrowserTextBridge();
    page.host->Engine().AddHook(engine::FramePhase::EndOfFrame, ServeThreads);
    page.host->Prefs().SetFlushListener([] { pelora_persist(); });
    pelora_persist();  // a store made just now, or one moved aside as damaged, is kept as it is on disk

    if (!options.script.empty()) {
        // A player script runs to its end before the first frame is shown, as in the native build.
        page.scriptRunning = true;
        const boot::ScriptResult result = boot::RunScriptFile(*page.host, options.script);
        page.scriptRunning = false;
        pelora_script_done(result.exitStatus, result.message.c_str());
    }
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
