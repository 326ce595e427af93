#include "capture/recorder/GIFElement.h"

#include <exception>
#include <system_error>

#include "capture/recorder/RendererCaptureDevice.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/CurrentPlatform.h"

namespace capture {

using engine::Log;

namespace {
// The game canvas (720 x 1280) when no capture device tells the camera's aspect.
constexpr float kCanvasAspect = 720.0f / 1280.0f;
}  // namespace

GIFElement::GIFElement() {
    Reset();
}

GIFElement::~GIFElement() {
    // Waits for a worker still writing; its file is then complete (or removed).
    m_Worker.reset();
    if (s_Instance == this) s_Instance = nullptr;
}

void GIFElement::Awake() {
    if (s_Instance && s_Instance != this) {
        // There is one recorder object; a second one (a scene loaded again) removes itself.
        engine::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    Device();
    // Reset here rather than at the first frame, so that a recording started right after the scene came up
    // is not undone.
    m_Frames.clear();
    Reset();
}

void GIFElement::OnEnable() {
    StopAllCoroutines();
}

void GIFElement::OnDisable() {
    StopAllCoroutines();
    // The pre-processing task has just been stopped with the component: end its save instead of leaving
    // the recorder in pre-processing and the save unanswered.
    if (State == RecorderState::PreProcessing && m_Job)
        AbandonSave(m_Job, "pre-processing was stopped with the recorder object");
}

void GIFElement::OnDestroy() {
    ReleaseCaptures();
    m_RendererDevice.reset();
    if (s_Instance == this) s_Instance = nullptr;
}

void GIFElement::Reset() {
    State = RecorderState::Paused;
    const int32_t rate = gifSettings.framePerSecond > 0 ? gifSettings.framePerSecond : 1;
    m_MaxFrameCount = RoundToEven(gifSettings.bufferSize * static_cast<float>(rate));
    m_Watermark = gifSettings.watermark;
    m_Time = 0;
    m_TimePerFrame = 1.0f / static_cast<float>(rate);
    const CaptureDevice* source = device ? device : m_RendererDevice.get();
    m_Height = gifSettings.m_height(source ? source->CameraAspect() : kCanvasAspect);
}

CaptureDevice* GIFElement::Device() {
    if (device) return device;
    if (!m_RendererDevice) m_RendererDevice = RendererCaptureDevice::ForRunningRenderer();
    return m_RendererDevice.get();
}

void GIFElement::ReleaseCaptures() {
    m_Frames.clear();
    m_RecycledRenderTexture.reset();
}

void GIFElement::Record() {
    if (State == RecorderState::PreProcessing) {
        Log::Warning("Attempting to resume recording during the pre-processing step.");
        return;
    }
    State = RecorderState::Recording;
}

void GIFElement::Pause() {
    if (State == RecorderState::PreProcessing) {
        Log::Warning(
            "Attempting to pause recording during the pre-processing step. The recorder is automatically "
            "paused "
            "when pre-processing.");
        return;
    }
    State = RecorderState::Paused;
}

void GIFElement::FlushMemory() {
    if (State == RecorderState::PreProcessing) {
        Log::Warning("Attempting to flush memory during the pre-processing step.");
        return;
    }
    Reset();
    ReleaseCaptures();
}

std::filesystem::path GIFElement::SaveFolder(std::string* error) const {
    engine::Platform* platform = engine::CurrentPlatform();
    if (!platform || platform->Folders().moviesFolder.empty()) {
        if (error) *error = "no movie folder is known on this platform";
        return {};
    }
    const std::filesystem::path folder = platform->Folders().moviesFolder;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec || !std::filesystem::is_directory(folder)) {
            if (error)
                *error = "cannot make the movie folder " + folder.string() + ": " +
                         (ec ? ec.message() : std::string("not a folder"));
            return {};
        }
    }
    return folder;
}

std::string GIFElement::GenerateFileName() {
    const std::string name = MovieTimeStamp(clock ? clock() : std::chrono::system_clock::now());
    if (GC_Controller) GC_Controller->SetMovieFileName(name);
    return name;
}

std::shared_ptr<GifSaveJob> GIFElement::Save(const std::string& name) {
    auto job = std::make_shared<GifSaveJob>();
    if (State == RecorderState::PreProcessing) {
        Log::Warning("Attempting to save during the pre-processing step.");
        job->resetWhenEnded = false;  // the save being prepared goes on
        job->End(false);
        return job;
    }
    if (m_Frames.empty()) {
        Log::Warning("Nothing to save. Maybe you forgot to start the recorder ?");
        job->End(false);
        return job;
    }
    std::string error;
    std::filesystem::path folder = SaveFolder(&error);
    if (folder.empty()) {
        Log::Error("GIFElement: " + error);
        job->End(false);
        return job;
    }
    // The name is handed to the editor only for a save that goes ahead, so that it always names the file
    // that the next Done belongs to.
    const std::string fileName = name.empty() ? GenerateFileName() : name;
    m_Job = job;
    State = RecorderState::PreProcessing;
    if (!StartCoroutine(PreProcess(job, std::move(folder), fileName)))
        AbandonSave(job, "the recorder object is not active");
    return job;
}

engine::Task GIFElement::PreProcess(std::shared_ptr<GifSaveJob> job, std::filesystem::path folder,
                                    std::string name) {
    m_FilePath = (folder / (name + ".gif")).string();
    Log::Info("GIFElement - folder = " + folder.string() + " - name = " + name +
              " - filepath = " + m_FilePath);
    std::vector<GifFrame> frames;
    frames.reserve(m_Frames.size());
    while (!m_Frames.empty()) {
        // Read back straight into the frame handed to the encoder (RGBA, bottom row first).
        std::unique_ptr<CaptureBuffer> capture = std::move(m_Frames.front());
        m_Frames.pop_front();
        GifFrame frame;
        frame.Width = capture->Width();
        frame.Height = capture->Height();
        CaptureDevice* source = Device();
        if (!source || !source->ReadBack(*capture, frame.Data) || !frame.IsWellFormed()) {
            AbandonSave(job, "a capture could not be read back");
            co_return;
        }
        frames.push_back(std::move(frame));
        capture.reset();  // read-back captures are not reused
        co_await engine::NextFrame();
    }
    State = RecorderState::Paused;
    if (OnPreProcessingDone) OnPreProcessingDone();
    StartWorker(job, std::move(frames));
}

void GIFElement::StartWorker(const std::shared_ptr<GifSaveJob>& job, std::vector<GifFrame> frames) {
    std::string error;
    try {
        GifEncoder encoder(gifSettings.repeat, gifSettings.quality);
        encoder.SetDelay(RoundToEven(m_TimePerFrame * 1000.0f));
        if (const GifStatus status = encoder.SetWatermark(m_Watermark.get()); !status)
            Log::Warning("GIFElement: the watermark is left out - " + status.Message);
        encoder.SetFramesPerColorSample(gifSettings.m_FramesPerColorSample);
        encoder.SetThreadCount(0);  // every core; the bytes do not depend on it
        GifWorkerCallbacks callbacks{OnFileSaved, OnFileSaveProgress, OnFileSaveFailed};
        m_Worker =
            std::make_unique<GifWorker>(gifSettings.WorkerPriority, std::move(encoder), std::move(frames),
                                        m_FilePath, std::move(callbacks), job, std::move(m_Worker));
        if (m_Worker->Start(error)) return;
    } catch (const std::exception& e) {
        error = e.what();
    }
    Log::Error("保存gif失败");
    Log::Error("GIFElement: the GIF worker could not start - " + error);
    job->End(false);
}

void GIFElement::AbandonSave(const std::shared_ptr<GifSaveJob>& job, const std::string& reason) {
    Log::Error("GIFElement: the movie is not saved - " + reason);
    State = RecorderState::Paused;
    job->End(false);
}

}  // namespace capture
