#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class Scene;
class Renderer;
class Platform;
class PrefsStore;
class WebClient;
}  // namespace engine

namespace Kv {
class PublisherBackend;
}

namespace boot {

struct HostConfig {
    bool headless = true;
    int fps = 60;                    // headless frame clock
    std::filesystem::path assetDir;  // empty: the built-in default pack
    std::filesystem::path dataDir;   // empty: the platform's own folders
    bool dev = false;                // the "Editor" platform kind
    std::string startScene = "01.Intro";
    // A run that starts past the intro (--scene) still gets what the intro's start-up hook would have done
    // (the adverts' hold-off, the panel manager, the time service): the back key and the debug panel work in
    // every scene. Tests of one scene turn it off; the native-advert panel is made either way.
    bool toolLayerOnDirectStart = true;
    // The time endpoints. An empty list (the default) sends no request, so a program that boots the game for
    // a test or a measurement never reaches the network unless it names addresses; unset: the game's setting
    // in the asset pack (the game binary without --time-endpoints).
    std::optional<std::vector<std::string>> dateUrls = std::vector<std::string>{};
    // Test doubles; when unset the desktop implementations are used.
    std::shared_ptr<engine::Platform> platform;
    std::shared_ptr<Kv::PublisherBackend> publisher;
};

// Boots the whole game: engine, renderer, input, audio, resources, platform, preference store, publisher
// backend and the four scenes; then runs frames on a fixed clock (headless) or the real clock (windowed).
class GameHost {
public:
    explicit GameHost(HostConfig config);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Returns false with a reason when something the game cannot run without fails (the renderer).
    bool Boot(std::string& error);

    // One frame of 1 / fps seconds (headless clock).
    void Step();
    void StepFrames(int frames);
    void StepSeconds(double seconds);
    // Windowed: one frame that took `seconds` of real time, presented; the frame loop of a window calls it.
    void StepRealTime(float seconds);
    // Windowed: frames on the real clock until the player quits. Returns the exit status.
    int RunUntilQuit(int maxFrames = -1);
    bool QuitRequested() const;
    // Ends the run: the scenes go, then the preference store's last flush. Returns false when the store could
    // not be opened at all, or holds changes that did not reach the disk. The destructor calls it too.
    bool Close();
    // Whether the last frame drew the active scene. False right after a scene replaced another at the end of
    // a frame: the new one has neither started nor been drawn until the next frame.
    bool ActiveSceneDrawn() const;

    engine::Engine& Engine() { return *engine_; }
    engine::Renderer& Renderer() { return *renderer_; }
    engine::Platform& Platform() { return *platform_; }
    engine::PrefsStore& Prefs() { return *prefs_; }
    const HostConfig& Config() const { return config_; }
    float FrameSeconds() const { return 1.0f / static_cast<float>(config_.fps); }

    // The asset pack the game finds without being told: next to the binary, else the build's own.
    static std::filesystem::path DefaultAssetDir();

private:
    void NoteSceneShown();

    HostConfig config_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::shared_ptr<engine::Platform> platform_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    std::shared_ptr<Kv::PublisherBackend> publisher_;
    std::unique_ptr<engine::WebClient> web_;
    bool booted_ = false;
    const engine::Scene* drawnScene_ = nullptr;  // the scene the last frame drew
    std::string shownScene_;                     // the last scene logged as shown
    bool closed_ = false;
};

}  // namespace boot
