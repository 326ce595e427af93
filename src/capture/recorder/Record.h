// capture/recorder/: the rolling GIF recorder of the game camera. Record is its class-wide front: DORec,
// DOReset and DOSave, the recorder's events, the progress shared with the worker and a debug overlay.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "capture/recorder/GIFElement.h"
#include "capture/recorder/GIFSettings.h"
#include "capture/recorder/GifWorker.h"
#include "capture/recorder/Recorder.h"
#include "capture/recorder/RecorderEvent.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace capture {

// Written by the worker thread, read by the main thread.
struct RecordProgress {
    std::atomic<float> progress{0};  // percent
    std::atomic<bool> isSaving{false};
    // The path of the last movie written (a lock, not an atomic shared pointer, which not every standard
    // library has).
    void SetLastFileSaved(std::string path);
    std::string LastFileSaved() const;

private:
    mutable std::mutex lastFileMutex_;
    std::string lastFileSaved_;
};

// The recorder's class-wide events: its piece of the engine's services object.
struct RecorderEvents {
    RecorderEvent<> start, pause;
    RecorderEvent<GIFSaveState> saveGif;
    RecorderEvent<> resetCurrent, shareGif;

    static RecorderEvents& Get();
};

class Record : public engine::Component {
public:
    static inline Record* instance = nullptr;

    bool DEBUG = false;
    Recorder* recorder = nullptr;  // null: the Recorder on the same object

    static inline RecorderEvent<>& OnStartRecordEvent = RecorderEvents::Get().start;
    static inline RecorderEvent<>& OnPauseRecordEvent = RecorderEvents::Get().pause;
    // Saving when a save is asked for; then exactly one of Done (the file is complete) or Failed (no file).
    static inline RecorderEvent<GIFSaveState>& OnSaveGIFEvent = RecorderEvents::Get().saveGif;
    static inline RecorderEvent<>& OnResetCurrentRecordEvent = RecorderEvents::Get().resetCurrent;
    static inline RecorderEvent<>& OnShareGIFEvent = RecorderEvents::Get().shareGif;

    // Recording or pre-processing: pause (label "REC"); paused: record (label "PAUSE").
    static void DORec(engine::Text* label = nullptr);
    static void DOReset();
    // Saves the buffer as a GIF: raises Saving, then Done or Failed once the save has ended. False when no
    // Record is in the scene; no event is raised then.
    static bool DOSave();

    static void DOStartRecordEvent();
    static void DOPauseRecordEvent();
    static void DOSaveGIFEvent(GIFSaveState state);
    static void DOShareGIFEvent();
    static void DOResetCurrentRecordEvent();
    // Drops every subscriber of the class-wide events (scene teardown and tests).
    static void ClearEvents();

    float progress() const { return shared_->progress.load(); }
    bool isSaving() const { return shared_->isSaving.load(); }
    std::string lastFileSaved() const;
    // The text column of the debug overlay.
    std::vector<std::string> DebugLines() const;
    // Saves asked for whose outcome has not been announced yet.
    size_t PendingSaves() const { return waiting_.size(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    GIFElement* Element() const;
    void InstallCallbacks(GIFElement& element);
    void WaitFor(const std::shared_ptr<GifSaveJob>& job);
    engine::Task WaitForWorker(std::shared_ptr<GifSaveJob> job);
    void EndSave(const std::shared_ptr<GifSaveJob>& job);

    std::shared_ptr<RecordProgress> shared_ = std::make_shared<RecordProgress>();
    std::vector<std::shared_ptr<GifSaveJob>> waiting_;
    bool overlayMade_ = false;
};

}  // namespace capture
