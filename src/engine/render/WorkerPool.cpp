#include "engine/render/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(int helpers) {
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this, i] { Help(i + 1); });
}

WorkerPool::~WorkerPool() {
    stopping_.store(true);
    job_.fetch_add(1);
    job_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::Take(uint32_t job, const Task* task, int count, int worker) {
    for (;;) {
        uint64_t next = next_.load(std::memory_order_acquire);
        do {
            if (static_cast<uint32_t>(next >> 32) != job || static_cast<int>(next & 0xFFFFFFFFu) >= count)
                return;
        } while (!next_.compare_exchange_weak(next, next + 1, std::memory_order_acq_rel));
        (*task)(static_cast<int>(next & 0xFFFFFFFFu), worker);
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == count) done_.notify_all();
    }
}

void WorkerPool::Help(int worker) {
    uint32_t seen = 0;
    for (;;) {
        job_.wait(seen, std::memory_order_acquire);
        if (stopping_.load()) return;
        const uint64_t jobCount = jobCount_.load(std::memory_order_acquire);
        const auto job = static_cast<uint32_t>(jobCount >> 32);
        const auto count = static_cast<int>(jobCount & 0xFFFFFFFFu);
        seen = job;
        // The job may have ended, or a later one begun, meanwhile: Take then claims nothing of it and never
        // calls the task it read (a later job's task, stored before that job's number, only once this job
        // has no task left to claim).
        Take(job, task_.load(std::memory_order_acquire), count, worker);
    }
}

void WorkerPool::Run(int count, const Task& task) {
    if (count <= 0) return;
    if (threads_.empty() || count == 1) {
        for (int i = 0; i < count; ++i) task(i, 0);
        return;
    }
    const uint32_t job = job_.load(std::memory_order_relaxed) + 1;
    task_.store(&task, std::memory_order_relaxed);
    done_.store(0, std::memory_order_relaxed);
    next_.store(uint64_t(job) << 32, std::memory_order_release);
    jobCount_.store(uint64_t(job) << 32 | static_cast<uint32_t>(count), std::memory_order_release);
    job_.store(job, std::memory_order_release);
    // As many helpers as there are tasks to share wake; the others sleep on.
    const int wake = std::min(count - 1, static_cast<int>(threads_.size()));
    if (wake >= static_cast<int>(threads_.size()))
        job_.notify_all();
    else
        for (int i = 0; i < wake; ++i) job_.notify_one();
    Take(job, &task, count, 0);
    for (int done = done_.load(std::memory_order_acquire); done != count;
         done = done_.load(std::memory_order_acquire))
        done_.wait(done, std::memory_order_acquire);
}

}  // namespace engine
