#include "boot/GameHost.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "app/StartUI.h"
#include "boot/ToastView.h"
#include "engine/Services.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/net/WebClient.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/SdlInput.h"
#include "publisher/DesktopPublisher.h"
#include "publisher/Kv.h"
#include "publisher/tool/TimeEndpoints.h"
#include "publisher/tool/WTToolTimeManager.h"
#include "scenes/Scenes.h"

#ifndef PELORA_BUILD_ASSET_DIR
#define PELORA_BUILD_ASSET_DIR ""
#endif

namespace boot {

namespace fs = std::filesystem;

fs::path GameHost::DefaultAssetDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const fs::path& candidate :
             {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets",
              exe.parent_path().parent_path() / "share" / "pelora-story" / "assets"})
            if (fs::is_directory(candidate / "Data", ec)) return candidate;
    }
    return PELORA_BUILD_ASSET_DIR;
}

GameHost::GameHost(HostConfig config) : config_(std::move(config)) {}

bool GameHost::Close() {
    if (closed_) return true;
    closed_ = true;
    // The scenes go first (their components still reach the services); then the preferences are written.
    if (engine_) engine_->Scenes().UnloadAll();
    if (!prefs_) return true;
    const bool kept = prefs_->SaveBeforeExit().Ok();
    return kept && !prefs_->Unavailable();
}

GameHost::~GameHost() {
    // Scenes and preferences first (Close); what runs a thread or holds a device stops; then the services
    // object tears the engine's and the game's global state down in its one order, before the objects its
    // pieces point to go.
    Close();
    web_.reset();  // joins the worker, cancelling what is still running
    engine::Audio::Shutdown();
    engine::Services::Get().Reset();
    engine_.reset();
    renderer_.reset();
}

bool GameHost::Boot(std::string& error) {
    if (config_.headless) {
        // No display and no sound card: pictures are identical from run to run.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // A game starts from the state a fresh process has, whatever ran in this process before.
    engine::Services::Get().Reset();
    engine_ = std::make_unique<engine::Engine>();

    renderer_ = std::make_unique<engine::Renderer>();
    engine::RendererOptions ro;
    ro.headless = config_.headless;
    ro.decodeAhead = !config_.headless;
    if (auto status = renderer_->Init(ro); !status) {
        error = "the renderer could not start: " + status.error;
        return false;
    }
    renderer_->Attach(*engine_);
    // The scene a frame draws: one that replaces another at the end of a frame is drawn only by the next.
    engine_->AddHook(engine::FramePhase::Draw, [this] { drawnScene_ = engine_->Scenes().ActiveScene(); });

    if (config_.headless)
        engine::Input::Install(*engine_);
    else
        engine::SdlInput::Install(*engine_);
    engine::Audio::Init();

    fs::path assets = config_.assetDir.empty() ? DefaultAssetDir() : config_.assetDir;
    if (!fs::is_directory(assets))
        engine::Log::Error("the asset folder \"" + assets.string() + "\" does not exist");
    engine::Resources::SetAssetRoot(assets);

    if (config_.platform) {
        platform_ = config_.platform;
    } else {
        engine::DesktopPlatformOptions po;
        po.kind = config_.dev ? engine::PlatformKind::Editor : engine::PlatformKind::Desktop;
        if (!config_.dataDir.empty()) po.dataDir = config_.dataDir;
        platform_ = std::make_shared<engine::DesktopPlatform>(po);
    }
    engine::SetCurrentPlatform(platform_.get());

    prefs_ = std::make_unique<engine::PrefsStore>(platform_->Folders().persistentDataPath);
    engine::PlayerPrefs::SetStore(prefs_.get());
    // A flush that found the store locked by another program is retried here, never waited for.
    engine_->AddHook(engine::FramePhase::EndOfFrame,
                     [store = prefs_.get()] { store->Update(engine::Time::RealTime()); });

    publisher_ = config_.publisher ? config_.publisher : std::make_shared<Kv::DesktopPublisher>(*platform_);
    Kv::SetBackend(publisher_);

    web_ = std::make_unique<engine::WebClient>();
    KVTOOL::WTToolTimeManager::SetDateUrls(config_.dateUrls ? *config_.dateUrls
                                                            : KVTOOL::TimeEndpoints::Load());
    ToastView::Create(engine_->Scenes().PersistentScene());
    scenes::RegisterScenes(engine_->Scenes());
    if (!engine_->Scenes().IsRegistered(config_.startScene)) {
        error = "there is no scene named \"" + config_.startScene + "\"";
        return false;
    }
    engine_->Scenes().LoadScene(config_.startScene);
    engine_->Scenes().ProcessPendingLoads();
    if (config_.startScene != scenes::kIntro) {
        if (config_.toolLayerOnDirectStart)
            pelora::StartUI::PreparePublisherLayer();
        else
            pelora::StartUI::StartNativeAdPanel();
    }
    booted_ = true;
    return true;
}

void GameHost::Step() {
    float dt = FrameSeconds();
    engine_->Frame(dt);  // draws and presents
    platform_->Update(dt);
    NoteSceneShown();
}

bool GameHost::ActiveSceneDrawn() const {
    return engine_->Scenes().ActiveScene() == drawnScene_;
}

void GameHost::StepRealTime(float seconds) {
    engine_->Frame(seconds);  // draws and presents (a frame that did not change is neither)
    platform_->Update(seconds);
    NoteSceneShown();
}

void GameHost::NoteSceneShown() {
    if (!ActiveSceneDrawn()) return;  // switched at the end of this frame: the next one shows it
    const std::string& scene = engine_->Scenes().ActiveSceneName();
    if (scene == shownScene_) return;
    shownScene_ = scene;
    // One line per scene change: where a player's time goes between scenes can be read off the log.
    engine::Log::Info("scene \"" + scene + "\" shown");
}

void GameHost::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void GameHost::StepSeconds(double seconds) {
    int frames = static_cast<int>(std::lround(seconds * config_.fps));
    StepFrames(frames);
}

bool GameHost::QuitRequested() const {
    return engine_->QuitRequested() || platform_->QuitRequested();
}

int GameHost::RunUntilQuit(int maxFrames) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    for (int frame = 0; maxFrames < 0 || frame < maxFrames; ++frame) {
        if (QuitRequested()) break;
        if (config_.headless) {
            Step();
            continue;
        }
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        StepRealTime(dt);
        // Hold the frame rate the game asks for (60) when the display does not pace us.
        int fps = std::max(1, engine::Time::TargetFrameRate());
        auto next =
            now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace boot
