// The single recorder object: rolling buffer of captures, recorder state, pre-processing and the worker.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "capture/gif/GifFrame.h"
#include "capture/recorder/CaptureDevice.h"
#include "capture/recorder/GIFSettings.h"
#include "capture/recorder/GifWorker.h"
#include "capture/recorder/MovieFileName.h"
#include "engine/core/Component.h"

namespace capture {

// Told the name of each movie being saved (the editor, which later hands the file to the media scanner).
class MovieFileNameListener {
public:
    virtual ~MovieFileNameListener() = default;
    virtual void SetMovieFileName(const std::string& name) = 0;
};

class GIFElement : public engine::Component {
public:
    GIFSettings gifSettings;
    MovieFileNameListener* GC_Controller = nullptr;
    // Where captures come from. Null: the renderer's game camera, once a renderer runs.
    CaptureDevice* device = nullptr;
    // Source of the time stamps of file names (the system clock when empty).
    WallClock clock;

    RecorderState State = RecorderState::Paused;

    // Main thread: all captures converted, the worker about to start.
    std::function<void()> OnPreProcessingDone;
    // Worker thread.
    GifProgressCallback OnFileSaveProgress;
    GifSavedCallback OnFileSaved;
    GifFailedCallback OnFileSaveFailed;

    GIFElement();
    ~GIFElement() override;

    // The recorder object of the running scenes, or null.
    static GIFElement* Instance() { return s_Instance; }

    // Unless pre-processing: start or pause capturing.
    void Record();
    void Pause();
    // Starts pre-processing the buffer into a movie named `name` (a new time-stamp name when empty); the
    // first capture is read back at once, then one per rendered frame, then the worker writes the file. The
    // job always ends: refused saves (pre-processing already, nothing captured, no folder) end at once as
    // failed, and so does a save whose worker cannot start or fails.
    std::shared_ptr<GifSaveJob> Save(const std::string& name = {});
    // Unless pre-processing: reset, and release every buffered capture and the recycled one.
    void FlushMemory();

    // The movie folder, created when missing; empty with `error` set when it cannot be made.
    std::filesystem::path SaveFolder(std::string* error = nullptr) const;
    // A time-stamp name, also handed to GC_Controller.
    std::string GenerateFileName();

    // The worker of the last accepted save has finished (false while one is being made).
    bool workerIsDone() const { return !m_Job || m_Job->Ended(); }
    const std::string& FilePath() const { return m_FilePath; }
    size_t BufferedCaptures() const { return m_Frames.size(); }
    int32_t MaxFrameCount() const { return m_MaxFrameCount; }
    float TimePerFrame() const { return m_TimePerFrame; }
    int32_t CaptureWidth() const { return gifSettings.m_width; }
    int32_t CaptureHeight() const { return m_Height; }
    // `device`, or the running renderer's game camera when none is set (null while no renderer runs).
    CaptureDevice* Device();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Recorder;

    void Reset();
    void ReleaseCaptures();
    engine::Task PreProcess(std::shared_ptr<GifSaveJob> job, std::filesystem::path folder, std::string name);
    void StartWorker(const std::shared_ptr<GifSaveJob>& job, std::vector<GifFrame> frames);
    void AbandonSave(const std::shared_ptr<GifSaveJob>& job, const std::string& reason);

    std::deque<std::unique_ptr<CaptureBuffer>> m_Frames;  // oldest first
    int32_t m_MaxFrameCount = 45;
    float m_TimePerFrame = 1.0f / 15;
    float m_Time = 0;
    int32_t m_Height = 455;
    std::unique_ptr<CaptureBuffer> m_RecycledRenderTexture;
    std::unique_ptr<CaptureDevice> m_RendererDevice;  // made when no device is set
    std::shared_ptr<const GifFrame> m_Watermark;
    std::string m_FilePath;
    std::shared_ptr<GifSaveJob> m_Job;    // the save being prepared or written
    std::unique_ptr<GifWorker> m_Worker;  // the latest worker; it waits for the ones before it

    static inline GIFElement* s_Instance = nullptr;
};

}  // namespace capture
