// The background thread of one save: runs the GIF encoder over the converted frames and reports back.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "capture/gif/GifEncoder.h"
#include "capture/gif/GifFrame.h"
#include "capture/recorder/GIFSettings.h"

namespace capture {

// The outcome of one save as both threads see it. The worker writes `failed` first and `workerIsDone`
// last; the main thread reads `workerIsDone` first. A save refused before any worker started ends at once.
struct GifSaveJob {
    std::atomic<bool> failed{false};
    std::atomic<bool> workerIsDone{false};
    // Set on the main thread before the job is shared: return the recorder to its reset state when the
    // save ends (false only for a save refused because another one is being prepared).
    bool resetWhenEnded = true;

    void End(bool success) {
        if (!success) failed.store(true, std::memory_order_release);
        workerIsDone.store(true, std::memory_order_release);
    }
    bool Ended() const { return workerIsDone.load(std::memory_order_acquire); }
    bool Failed() const { return failed.load(std::memory_order_acquire); }
};

using GifSavedCallback = std::function<void(int32_t workerId, const std::string& filePath)>;
using GifProgressCallback = std::function<void(int32_t workerId, float fraction)>;
using GifFailedCallback =
    std::function<void(int32_t workerId, const std::string& filePath, const std::string& reason)>;

struct GifWorkerCallbacks {
    GifSavedCallback OnFileSaved;
    GifProgressCallback OnFileSaveProgress;
    GifFailedCallback OnFileSaveFailed;
};

// One thread per save. Its thread sets its priority, waits for the worker of the save before (two saves in
// one second write the same file, and the later one must be written over the earlier, never through it),
// then runs Start, BuildGlobalPalette, the frames and Finish, and reports through the callbacks; the
// encoder removes a partial file itself. Destroying a worker waits for its thread.
class GifWorker {
public:
    GifWorker(ThreadPriority priority, GifEncoder encoder, std::vector<GifFrame> frames, std::string filePath,
              GifWorkerCallbacks callbacks, std::shared_ptr<GifSaveJob> job,
              std::unique_ptr<GifWorker> previous = nullptr);
    ~GifWorker();
    GifWorker(const GifWorker&) = delete;
    GifWorker& operator=(const GifWorker&) = delete;

    // Starts the thread; false (with the reason) when the system refuses one. The job is not ended then.
    bool Start(std::string& error);
    void Join();

    int32_t Id() const { return m_Id; }
    static int32_t NextId();

private:
    void Run();

    // The next save's number, in the engine's services object (the recorder's piece).
    static std::atomic<int32_t>& NextIdCounter();

    int32_t m_Id;
    ThreadPriority m_Priority;
    GifEncoder m_Encoder;
    std::vector<GifFrame> m_Frames;
    std::string m_FilePath;
    GifWorkerCallbacks m_Callbacks;
    std::shared_ptr<GifSaveJob> m_Job;
    std::unique_ptr<GifWorker> m_Previous;
    std::thread m_Thread;
};

}  // namespace capture
