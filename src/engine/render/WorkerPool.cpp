#include "engine/render/WorkerPool.h"

namespace engine {

WorkerPool::WorkerPool(int helpers) {
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this, i] { Help(i + 1); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::Take(uint32_t job, const Task* task, int count, int worker) {
    for (;;) {
        uint64_t next = next_.load(std::memory_order_relaxed);
        do {
            if (static_cast<uint32_t>(next >> 32) != job || static_cast<int>(next & 0xFFFFFFFFu) >= count)
                return;
        } while (!next_.compare_exchange_weak(next, next + 1, std::memory_order_acq_rel));
        (*task)(static_cast<int>(next & 0xFFFFFFFFu), worker);
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
            std::lock_guard lock(mutex_);
            finished_.notify_all();
        }
    }
}

void WorkerPool::Help(int worker) {
    uint32_t seen = 0;
    for (;;) {
        const Task* task = nullptr;
        int count = 0;
        uint32_t job = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
            if (stopping_) return;
            seen = job = job_;
            task = task_;
            count = count_;
        }
        // The job may have ended meanwhile: then nothing is taken and task is never called.
        Take(job, task, count, worker);
    }
}

void WorkerPool::Run(int count, const Task& task) {
    if (count <= 0) return;
    if (threads_.empty() || count == 1) {
        for (int i = 0; i < count; ++i) task(i, 0);
        return;
    }
    uint32_t job = 0;
    {
        std::lock_guard lock(mutex_);
        job = ++job_;
        task_ = &task;
        count_ = count;
        done_.store(0, std::memory_order_relaxed);
        next_.store(uint64_t(job) << 32, std::memory_order_release);
    }
    wake_.notify_all();
    Take(job, &task, count, 0);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return done_.load(std::memory_order_acquire) == count; });
}

}  // namespace engine
