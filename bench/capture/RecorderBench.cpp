// The recorder's cost on the main thread per rendered frame (recording: one scaled capture; saving: one
// read-back and frame copy), and one whole save of the default movie (45 captures of 256 x 455) through the
// worker: wall time from DOSave until Done, and how far the resident memory rises meanwhile.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "SyntheticMovie.h"
#include "capture/recorder/Record.h"
#include "capture/recorder/RendererCaptureDevice.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/render/Graphic.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace {

using namespace capture;

// A headless game scene: a background and a figure in the world, a panel in the overlay, the recorder on
// the camera object.
struct Game {
    explicit Game(CaptureDevice* device = nullptr) {
        engine::Time::Reset();
        engine::Log::SetQuiet(true);
        engine::PlatformFolders folders;
        folders.moviesFolder = std::filesystem::temp_directory_path() / "pelora-recorder-bench";
        platform.SetFolders(folders);
        engine::SetCurrentPlatform(&platform);
        renderer.Init(engine::RendererOptions{});
        renderer.Attach(engine);
        engine.Scenes().Register("04.Game", [this, device](engine::Scene& scene) {
            Rect(scene, 0, 0, 720, 1280, {0.9f, 0.8f, 0.7f, 1}, engine::RenderLayer::World);
            Rect(scene, 0, -100, 300, 800, {0.8f, 0.2f, 0.3f, 1}, engine::RenderLayer::World);
            Rect(scene, 0, 0, 720, 500, {0.1f, 0.1f, 0.1f, 0.8f}, engine::RenderLayer::Overlay);
            engine::GameObject* camera = scene.CreateObject("R_Movie", engine::RenderLayer::World);
            element = camera->AddComponent<GIFElement>();
            element->device = device;
            camera->AddComponent<Recorder>();
            camera->AddComponent<Record>();
        });
        engine.Scenes().LoadScene("04.Game");
        engine.Frame(1 / 60.f);
        Record::OnSaveGIFEvent.Subscribe([this](GIFSaveState s) { last = s; });
    }
    ~Game() {
        engine.Scenes().UnloadAll();
        Record::ClearEvents();
        engine::SetCurrentPlatform(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(platform.Folders().moviesFolder, ec);
    }
    static void Rect(engine::Scene& scene, float x, float y, float w, float h, engine::Color c,
                     engine::RenderLayer layer) {
        engine::GameObject* o = scene.CreateObject("Rect", layer);
        o->SetLocalPosition(x, y);
        o->SetSize(w, h);
        o->AddComponent<engine::Image>()->color = c;
    }

    engine::RecordingPlatform platform;
    engine::Engine engine;
    engine::Renderer renderer;
    GIFElement* element = nullptr;
    GIFSaveState last = GIFSaveState::Saving;
};

// One rendered frame of the game scene, with (range 1) or without (range 0) a capture in it. Frames of
// 1/15 s make every frame a capture frame.
void BM_RenderedFrame(benchmark::State& state) {
    Game game;
    const bool recording = state.range(0) != 0;
    if (recording) Record::DORec();
    for (auto _ : state) game.engine.Frame(1 / 15.f);
    state.counters["captures"] = static_cast<double>(game.element->BufferedCaptures());
    state.SetLabel(recording ? "recording" : "not recording");
}
BENCHMARK(BM_RenderedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The capture step alone: the scaled copy of the canvas into a recycled 256 x 455 target.
void BM_CaptureCopy(benchmark::State& state) {
    Game game;
    game.engine.Frame(1 / 60.f);
    engine::RenderTexture target(256, 455);
    for (auto _ : state) benchmark::DoNotOptimize(game.renderer.CopyScaled(game.renderer.Frame(), target));
}
BENCHMARK(BM_CaptureCopy)->Unit(benchmark::kMicrosecond);

// One pre-processing step: a capture read back (bottom row first) into a new frame for the encoder.
void BM_PreProcessingStep(benchmark::State& state) {
    Game game;
    RendererCaptureDevice device(game.renderer);
    std::unique_ptr<CaptureBuffer> capture = device.MakeBuffer(256, 455);
    std::vector<GifFrame> frames;
    frames.reserve(45);
    for (auto _ : state) {
        GifFrame frame{256, 455, {}};
        device.ReadBack(*capture, frame.Data);
        frames.push_back(std::move(frame));
        if (frames.size() == 45) frames.clear();
    }
}
BENCHMARK(BM_PreProcessingStep)->Unit(benchmark::kMicrosecond);

// Serves the synthetic figure movie as the camera's captures, so the encoder sees realistic pictures.
class MovieDevice : public CaptureDevice {
public:
    MovieDevice() : movie_(synthetic::MakeFigureMovie(256, 455, 45)) {}
    float CameraAspect() const override { return 720.0f / 1280.0f; }
    int AddCameraHook(CameraHook hook) override {
        hook_ = std::move(hook);
        return 1;
    }
    void RemoveCameraHook(int) override { hook_ = {}; }
    std::unique_ptr<CaptureBuffer> MakeBuffer(int width, int height) override {
        return std::make_unique<Buffer>(width, height);
    }
    bool CopyCameraImage(CaptureBuffer& buffer) override {
        static_cast<Buffer&>(buffer).index = next_++ % movie_.size();
        return true;
    }
    bool ReadBack(const CaptureBuffer& buffer, std::vector<uint8_t>& rgba) override {
        rgba = movie_[static_cast<const Buffer&>(buffer).index].Data;
        return true;
    }
    void Render() {
        if (hook_) hook_();
    }

private:
    struct Buffer : CaptureBuffer {
        Buffer(int w, int h) : w(w), h(h) {}
        int Width() const override { return w; }
        int Height() const override { return h; }
        int w, h;
        size_t index = 0;
    };
    std::vector<GifFrame> movie_;
    CameraHook hook_;
    size_t next_ = 0;
};

long ResidentKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return 0;
}

// The default movie saved through the worker on every core, at the highest priority permitted.
void BM_SaveDefaultMovie(benchmark::State& state) {
    MovieDevice device;
    Game game(&device);
    game.engine.AddHook(engine::FramePhase::Draw, [&] { device.Render(); });
    long peakRise = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Record::DOReset();
        Record::DORec();
        for (int i = 0; i < 60; ++i) game.engine.Frame(1 / 15.f);
        game.last = GIFSaveState::Saving;
        std::ofstream("/proc/self/clear_refs") << "5";  // restart the resident-memory high-water mark
        const long before = ResidentKb("VmRSS:");
        state.ResumeTiming();

        Record::DOSave();
        frames = 0;
        while (game.last == GIFSaveState::Saving) {
            game.engine.Frame(1 / 60.f);
            ++frames;
        }

        state.PauseTiming();
        if (game.last != GIFSaveState::Done) state.SkipWithError("the save failed");
        peakRise = std::max(peakRise, ResidentKb("VmHWM:") - before);
        state.ResumeTiming();
    }
    state.counters["peak_rss_rise_MB"] = static_cast<double>(peakRise) / 1024.0;
    state.counters["frames_until_done"] = frames;
}
BENCHMARK(BM_SaveDefaultMovie)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
