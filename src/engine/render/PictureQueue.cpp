/*
 * Keeps one process-wide queue of pictures and a set of threads that decode them, all state being
 * guarded by a single mutex. Collect(true) has to come first, since both Add and StartWorkers do
 * nothing without it. Workers sleep on the condition variable until there is a picture or a stop,
 * and decode outside the lock. Stop must run before the process exits if workers were started,
 * because destroying a joinable std::thread terminates the program.
 */
#include "engine/render/PictureQueue.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/TextureData.h"

namespace engine {

namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::weak_ptr<TextureData>> waiting;
    std::vector<std::thread> workers;
    size_t decoding = 0;  // taken from the queue by a worker and not finished
    bool collecting = false;
    bool stopping = false;
};

Queue& Q() {
    static Queue q;
    return q;
}

// Background decoding yields to the frame: the workers run at the lowest priority.
void LowerPriority() {
#if defined(SYS_gettid)  // a Linux thread's own nice value; the page's workers have none
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
}

void Work() {
    LowerPriority();
    Queue& q = Q();
    for (;;) {
        std::shared_ptr<TextureData> next;
        {
            std::unique_lock lock(q.mutex);
            q.wake.wait(lock, [&] { return q.stopping || !q.waiting.empty(); });
            if (q.stopping) return;
            next = q.waiting.front().lock();
            q.waiting.pop_front();
            if (!next) continue;  // a picture nobody holds any more is skipped
            ++q.decoding;
        }
        next->Decode();
        // Released before the lock is taken: if this was the last reference, the picture is
        // destroyed without holding up the other threads.
        next.reset();
        std::lock_guard lock(q.mutex);
        --q.decoding;
    }
}

}  // namespace

void PictureQueue::Add(const std::shared_ptr<TextureData>& picture) {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    if (!q.collecting) return;
    q.waiting.push_back(picture);
    q.wake.notify_one();
}

void PictureQueue::Collect(bool on) {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    q.collecting = on;
    if (!on) q.waiting.clear();
}

void PictureQueue::StartWorkers(int workers) {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    if (!q.workers.empty() || !q.collecting) return;
    q.stopping = false;
    for (int i = 0; i < workers; ++i) q.workers.emplace_back(Work);
}

void PictureQueue::Stop() {
    Queue& q = Q();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(q.mutex);
        q.stopping = true;
        q.collecting = false;
        q.waiting.clear();
        // The threads are moved out so that they can be joined without the mutex, which a worker
        // still needs to finish its count.
        workers.swap(q.workers);
    }
    q.wake.notify_all();
    for (auto& w : workers) w.join();
}

size_t PictureQueue::Waiting() {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    // Pictures in a worker's hands have left the queue, so they are added separately.
    size_t n = q.decoding;
    for (const auto& w : q.waiting)
        if (auto p = w.lock(); p && !p->Decoded()) ++n;
    return n;
}

}  // namespace engine
