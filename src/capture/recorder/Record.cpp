#include "capture/recorder/Record.h"

#include <algorithm>
#include <cstdio>

#include "capture/recorder/RecordDebugOverlay.h"
#include "engine/Services.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Graphic.h"

namespace capture {

using engine::Log;

void Record::Awake() {
    instance = this;
    if (!recorder) recorder = gameObject()->GetComponent<Recorder>();
}

void Record::Start() {
    if (GIFElement* element = Element()) InstallCallbacks(*element);
}

void Record::OnEnable() {
    // A wait stopped with this component goes on, so that every save is still answered.
    for (const auto& job : std::vector(waiting_)) StartCoroutine(WaitForWorker(job));
}

void Record::LateUpdate() {
    // The overlay is made the first time it is asked for; it shows nothing while DEBUG is off.
    if (!DEBUG || overlayMade_) return;
    if (engine::Scene* scene = gameObject()->OwnerScene()) {
        RecordDebugOverlay::Ensure(*scene);
        overlayMade_ = true;
    }
}

void Record::OnDestroy() {
    // The recorder object may already be gone with its own object; ask for the live one.
    if (GIFElement* element = GIFElement::Instance()) element->FlushMemory();
    if (instance == this) instance = nullptr;
}

GIFElement* Record::Element() const {
    GIFElement* element = recorder ? recorder->gifElement : nullptr;
    return element ? element : GIFElement::Instance();
}

void Record::InstallCallbacks(GIFElement& element) {
    // The worker may outlive this component: its callbacks hold the shared progress, not the component.
    std::shared_ptr<RecordProgress> shared = shared_;
    element.OnPreProcessingDone = [shared] { shared->isSaving.store(true); };
    element.OnFileSaveProgress = [shared](int32_t, float fraction) {
        shared->progress.store(fraction * 100);
    };
    element.OnFileSaved = [shared](int32_t id, const std::string& path) {
        shared->SetLastFileSaved(path);
        shared->isSaving.store(false);
        Log::Info("OnFileSaved - id = " + std::to_string(id) + " - filepath = " + path);
        // The worker marks its save done right after this returns, after everything above.
    };
    element.OnFileSaveFailed = [shared](int32_t, const std::string&, const std::string&) {
        shared->isSaving.store(false);
    };
}

void RecordProgress::SetLastFileSaved(std::string path) {
    std::lock_guard lock(lastFileMutex_);
    lastFileSaved_ = std::move(path);
}

std::string RecordProgress::LastFileSaved() const {
    std::lock_guard lock(lastFileMutex_);
    return lastFileSaved_;
}

std::string Record::lastFileSaved() const {
    return shared_->LastFileSaved();
}

void Record::DORec(engine::Text* label) {
    GIFElement* element = instance ? instance->Element() : GIFElement::Instance();
    if (!element) {
        Log::Warning("Record: there is no recorder in this scene");
        return;
    }
    if (element->State == RecorderState::Recording || element->State == RecorderState::PreProcessing) {
        if (label) label->text = "REC";
        element->Pause();
        DOPauseRecordEvent();
    } else {
        if (label) label->text = "PAUSE";
        element->Record();
        DOStartRecordEvent();
    }
}

void Record::DOReset() {
    DOResetCurrentRecordEvent();
}

bool Record::DOSave() {
    Record* self = instance;
    if (!self) {
        Log::Warning("Record: there is no recorder in this scene");
        return false;
    }
    std::shared_ptr<GifSaveJob> job;
    if (GIFElement* element = self->Element()) {
        job = element->Save();
    } else {
        Log::Error("Record: there is no recorder object to save from");
        job = std::make_shared<GifSaveJob>();
        job->resetWhenEnded = false;
        job->End(false);
    }
    self->shared_->progress.store(0);
    DOSaveGIFEvent(GIFSaveState::Saving);
    self->WaitFor(job);
    return true;
}

void Record::WaitFor(const std::shared_ptr<GifSaveJob>& job) {
    waiting_.push_back(job);
    // Not live: the wait starts when the component is enabled again.
    StartCoroutine(WaitForWorker(job));
}

engine::Task Record::WaitForWorker(std::shared_ptr<GifSaveJob> job) {
    // Looks once per rendered frame. (A plain loop: g++ 12 may destroy a capturing temporary inside a
    // co_await expression twice, which would drop a reference to the job too many.)
    while (!job->Ended()) co_await engine::NextFrame();
    EndSave(job);
}

void Record::EndSave(const std::shared_ptr<GifSaveJob>& job) {
    const auto it = std::find(waiting_.begin(), waiting_.end(), job);
    if (it == waiting_.end()) return;  // already announced
    waiting_.erase(it);
    if (job->resetWhenEnded)
        if (GIFElement* element = Element()) element->FlushMemory();
    DOSaveGIFEvent(job->Failed() ? GIFSaveState::Failed : GIFSaveState::Done);
}

void Record::DOStartRecordEvent() {
    if (OnStartRecordEvent.HasSubscribers()) OnStartRecordEvent.Raise();
}
void Record::DOPauseRecordEvent() {
    if (OnPauseRecordEvent.HasSubscribers()) OnPauseRecordEvent.Raise();
}
void Record::DOSaveGIFEvent(GIFSaveState state) {
    if (OnSaveGIFEvent.HasSubscribers()) OnSaveGIFEvent.Raise(state);
}
void Record::DOShareGIFEvent() {
    if (OnShareGIFEvent.HasSubscribers()) OnShareGIFEvent.Raise();
}
void Record::DOResetCurrentRecordEvent() {
    if (OnResetCurrentRecordEvent.HasSubscribers()) OnResetCurrentRecordEvent.Raise();
}

RecorderEvents& RecorderEvents::Get() {
    return engine::Services::Get().Game<RecorderEvents>();
}

void Record::ClearEvents() {
    OnStartRecordEvent.Clear();
    OnPauseRecordEvent.Clear();
    OnSaveGIFEvent.Clear();
    OnResetCurrentRecordEvent.Clear();
    OnShareGIFEvent.Clear();
}

std::vector<std::string> Record::DebugLines() const {
    std::vector<std::string> lines{"Press [SPACE] to export the buffered frames to a gif file."};
    const GIFElement* element = Element();
    const RecorderState state = element ? element->State : RecorderState::Paused;
    lines.push_back(std::string("Recorder State : ") + RecorderStateName(state));
    if (isSaving()) {
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.2f", static_cast<double>(progress()));
        lines.push_back(std::string("Progress Report : ") + percent + "%");
    }
    if (const std::string path = lastFileSaved(); !path.empty()) lines.push_back("Last File Saved : " + path);
    return lines;
}

}  // namespace capture
