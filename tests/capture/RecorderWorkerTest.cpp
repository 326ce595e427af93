// The GIF worker thread on its own: order of its reports, its failure report, and thread priorities.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "FakeCaptureDevice.h"
#include "capture/recorder/GifWorker.h"
#include "capture/recorder/ThreadPriority.h"
#include "engine/log/Log.h"
#include "support/TempDir.h"

namespace rectest {
namespace {

namespace fs = std::filesystem;
using namespace capture;

// Each picture is made from its own index i.
std::vector<GifFrame> Movie(int count) {
    std::vector<GifFrame> frames;
    for (int i = 0; i < count; ++i) frames.push_back({64, 48, FakeCaptureDevice::Picture(i, 64, 48)});
    return frames;
}

// Filled by callbacks on the worker's thread, hence the mutex. The tests read the lists without
// it, which is sound only after Join has returned.
struct Reports {
    std::mutex mutex;
    std::vector<float> fractions;
    std::vector<std::string> events;
};

// The callbacks hold the reports by reference, so these must outlive the worker. The job is
// shared, and each event notes whether it had already ended when the callback ran.
GifWorkerCallbacks Recording(Reports& r, const std::shared_ptr<GifSaveJob>& job) {
    GifWorkerCallbacks callbacks;
    callbacks.OnFileSaveProgress = [&r](int32_t, float fraction) {
        std::lock_guard lock(r.mutex);
        r.fractions.push_back(fraction);
    };
    callbacks.OnFileSaved = [&r, job](int32_t, const std::string& path) {
        std::lock_guard lock(r.mutex);
        // The file is complete and the save is not yet marked done.
        r.events.push_back(std::string("saved ") + (fs::file_size(path) > 0 ? "file" : "empty") +
                           (job->Ended() ? " ended" : " open"));
    };
    callbacks.OnFileSaveFailed = [&r, job](int32_t, const std::string&, const std::string& reason) {
        std::lock_guard lock(r.mutex);
        r.events.push_back(std::string("failed") + (reason.empty() ? "" : " with reason") +
                           (job->Ended() ? " ended" : " open"));
    };
    return callbacks;
}

TEST(GifWorkerTest, ReportsEachFrameThenTheSavedFileThenEnds) {
    testing_support::TempDir dir("pelora-worker");
    auto job = std::make_shared<GifSaveJob>();
    Reports reports;
    // NextId only looks ahead and uses nothing up: the worker built next gets this id, and the
    // counter then stands one higher.
    const int32_t firstId = GifWorker::NextId();
    GifWorker worker(ThreadPriority::Normal, GifEncoder(0, 70), Movie(8), (dir / "m.gif").string(),
                     Recording(reports, job), job);
    EXPECT_EQ(worker.Id(), firstId);
    EXPECT_EQ(GifWorker::NextId(), firstId + 1);
    std::string error;
    ASSERT_TRUE(worker.Start(error)) << error;
    worker.Join();
    EXPECT_TRUE(job->Ended());
    EXPECT_FALSE(job->Failed());
    // The fraction is the frame's index over the count, reported from 0 up to 7/8. The value 1 is
    // not sent; OnFileSaved marks the end. Eighths are exact in a float, so plain equality works.
    EXPECT_EQ(reports.fractions,
              (std::vector<float>{0, 1 / 8.0f, 2 / 8.0f, 3 / 8.0f, 4 / 8.0f, 5 / 8.0f, 6 / 8.0f, 7 / 8.0f}));
    EXPECT_EQ(reports.events, std::vector<std::string>{"saved file open"});
}

TEST(GifWorkerTest, AFailedWriteIsReportedAndTheFileRemoved) {
    testing_support::TempDir dir("pelora-worker");
    auto job = std::make_shared<GifSaveJob>();
    Reports reports;
    // The parent folder does not exist, so the file cannot be opened.
    const fs::path path = dir / "missing-folder" / "m.gif";
    engine::LogCapture log;
    GifWorker worker(ThreadPriority::Normal, GifEncoder(0, 70), Movie(3), path.string(),
                     Recording(reports, job), job);
    std::string error;
    // Start succeeds even here, since the write is tried on the worker's thread and its failure
    // arrives through the callback.
    ASSERT_TRUE(worker.Start(error));
    worker.Join();
    EXPECT_TRUE(job->Ended());
    EXPECT_TRUE(job->Failed());
    EXPECT_EQ(reports.events, std::vector<std::string>{"failed with reason open"});
    // The save fails before the first frame is reported, so not even fraction 0 appears.
    EXPECT_TRUE(reports.fractions.empty());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(log.Contains("failed", engine::LogLevel::Error));
}

// A worker started while an earlier one writes the same file waits for it, so the later movie ends up whole
// in the file.
TEST(GifWorkerTest, ALaterWorkerWaitsForTheEarlierOne) {
    testing_support::TempDir dir("pelora-worker");
    const std::string path = (dir / "same.gif").string();
    auto firstJob = std::make_shared<GifSaveJob>();
    auto secondJob = std::make_shared<GifSaveJob>();
    // Thirty frames keep this worker busy long enough for the second one to be started behind it.
    auto first = std::make_unique<GifWorker>(ThreadPriority::Normal, GifEncoder(0, 70), Movie(30), path,
                                             GifWorkerCallbacks{}, firstJob);
    std::string error;
    ASSERT_TRUE(first->Start(error));
    bool firstEndedBeforeSecondStarted = false;
    GifWorkerCallbacks callbacks;
    // Fraction 0 is the second worker's first report, so the first job's state is sampled just as
    // the second begins to encode. The flag is written on that thread and read after Join.
    callbacks.OnFileSaveProgress = [&](int32_t, float fraction) {
        if (fraction == 0) firstEndedBeforeSecondStarted = firstJob->Ended();
    };
    // The earlier worker is moved into the later one, which owns it from here on; first is null
    // afterwards.
    GifWorker second(ThreadPriority::Normal, GifEncoder(0, 70), Movie(2), path, callbacks, secondJob,
                     std::move(first));
    ASSERT_TRUE(second.Start(error));
    second.Join();
    EXPECT_TRUE(firstEndedBeforeSecondStarted);
    EXPECT_FALSE(secondJob->Failed());
    // The bound is 30 * 64 * 48 / 4 = 23040 bytes, a quarter of the long movie's pixel count.
    EXPECT_LT(fs::file_size(path), 30u * 64 * 48 / 4);  // the short movie, not the long one's tail
}

// On Linux the nice value belongs to the thread, so the thread id is passed where getpriority
// expects a process id. The process id would give the main thread's value.
int NiceOfThisThread() {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
}

// Each case runs on a thread of its own: a raised or lowered thread cannot always go back.
TEST(ThreadPriorityTest, SetsWhatIsPermittedAndSaysWhyOtherwise) {
    struct Outcome {
        std::string error;
        int nice = 0;
    };
    auto run = [](ThreadPriority p) {
        Outcome o;
        // Joined in the same statement, so the captured outcome is complete and still alive when
        // it is returned.
        std::thread([&] {
            o.error = SetCurrentThreadPriority(p);
            o.nice = NiceOfThisThread();
        }).join();
        return o;
    };
    const Outcome normal = run(ThreadPriority::Normal);
    EXPECT_EQ(normal.error, "");
    const Outcome lowest = run(ThreadPriority::Lowest);  // lowering is always permitted
    EXPECT_EQ(lowest.error, "");
    EXPECT_EQ(lowest.nice, 19);
    // Raising needs a privilege that the machine running the test may not grant. Both results are
    // accepted: either no error and exactly -20, or an error that names "nice" and a weaker value
    // left in place.
    const Outcome highest = run(ThreadPriority::Highest);
    if (highest.error.empty()) {
        EXPECT_EQ(highest.nice, -20);
    } else {
        EXPECT_GT(highest.nice, -20) << highest.error;
        EXPECT_NE(highest.error.find("nice"), std::string::npos) << highest.error;
    }
}

}  // namespace
}  // namespace rectest
