/*
 * Carries one save from its captured frames to a finished file on a thread of its own. The
 * constructor takes a number and takes over the encoder, the frames and the worker of the save
 * before; Start launches the thread. That thread waits for the earlier worker, encodes, calls back
 * and ends the shared job as its last step. The callbacks therefore run on the worker thread, not
 * on the one that called Start.
 */
#include "capture/recorder/GifWorker.h"

#include <system_error>

#include "capture/recorder/ThreadPriority.h"
#include "engine/Services.h"
#include "engine/log/Log.h"

namespace capture {

namespace {
// A piece of the recorder's state in the engine's services object.
struct SaveNumbers {
    std::atomic<int32_t> next{1};
};
}  // namespace

std::atomic<int32_t>& GifWorker::NextIdCounter() {
    return engine::Services::Get().Game<SaveNumbers>().next;
}

// A look without claiming: the constructor's fetch_add takes the number, so two calls with no
// worker made in between return the same id.
int32_t GifWorker::NextId() {
    return NextIdCounter().load();
}

GifWorker::GifWorker(ThreadPriority priority, GifEncoder encoder, std::vector<GifFrame> frames,
                     std::string filePath, GifWorkerCallbacks callbacks, std::shared_ptr<GifSaveJob> job,
                     std::unique_ptr<GifWorker> previous)
    : m_Id(NextIdCounter().fetch_add(1)),
      m_Priority(priority),
      m_Encoder(std::move(encoder)),
      m_Frames(std::move(frames)),
      m_FilePath(std::move(filePath)),
      m_Callbacks(std::move(callbacks)),
      m_Job(std::move(job)),
      m_Previous(std::move(previous)) {}

GifWorker::~GifWorker() {
    Join();
}

bool GifWorker::Start(std::string& error) {
    try {
        m_Thread = std::thread([this] { Run(); });
    } catch (const std::system_error& e) {
        // No thread exists here, so Run never executes, no callback fires, and the destructor's
        // Join returns at once.
        error = e.what();
        return false;
    }
    return true;
}

void GifWorker::Join() {
    if (m_Thread.joinable()) m_Thread.join();
}

void GifWorker::Run() {
    if (const std::string why = SetCurrentThreadPriority(m_Priority); !why.empty())
        engine::Log::Info("GifWorker " + std::to_string(m_Id) + ": thread priority unchanged - " + why);
    if (m_Previous) {
        // Waiting here instead of in Start keeps the caller from blocking on the earlier save.
        m_Previous->Join();
        m_Previous.reset();
    }

    GifStatus status = m_Encoder.Start(m_FilePath);
    if (status) status = m_Encoder.BuildGlobalPalette(m_Frames);
    if (status) {
        // Reports a fraction, not a percentage: index 3 of 12 arrives as 0.25.
        const GifProgress progress = [this](int32_t index, int32_t count) {
            if (m_Callbacks.OnFileSaveProgress)
                m_Callbacks.OnFileSaveProgress(m_Id, static_cast<float>(index) / static_cast<float>(count));
        };
        status = m_Encoder.AddFrames(m_Frames, progress);
    }
    // Finish also closes (or, after a failure, removes) the file; the first failure is the one reported.
    const GifStatus finished = m_Encoder.Finish();
    if (status) status = finished;
    m_Frames = {};  // the movie's pixels are not needed any longer

    if (status) {
        if (m_Callbacks.OnFileSaved) m_Callbacks.OnFileSaved(m_Id, m_FilePath);
    } else {
        engine::Log::Error("GifWorker " + std::to_string(m_Id) + ": saving " + m_FilePath + " failed - " +
                           status.Message);
        if (m_Callbacks.OnFileSaveFailed) m_Callbacks.OnFileSaveFailed(m_Id, m_FilePath, status.Message);
    }
    // Must stay last: whoever sees the job ended may count on the callbacks having returned.
    m_Job->End(status.Ok());
}

}  // namespace capture
