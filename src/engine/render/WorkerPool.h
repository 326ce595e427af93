// Private to render/: the threads that draw a frame's bands (and decode its pictures) together with the
// main thread. A job is a count of tasks; every thread takes the next task until none is left, and the job
// ends when its last task is done: a helper the system has not woken yet (a busy machine) holds no one up,
// it finds the job taken and sleeps again. Helpers sleep on the job number itself (no lock to fight over),
// and only as many are woken as a job has tasks to share.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    // helpers threads besides the calling one (0: the caller does everything).
    explicit WorkerPool(int helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The threads that take part in a job, the caller included.
    int Workers() const { return static_cast<int>(threads_.size()) + 1; }
    // Runs task(index, worker) for every index below count and returns when all are done; worker is 0 for
    // the caller and 1 .. Workers() - 1 for the helpers (each worker's own scratch space). One job at a time.
    void Run(int count, const std::function<void(int index, int worker)>& task);

private:
    using Task = std::function<void(int, int)>;
    void Help(int worker);
    // Takes tasks of job `job` until none is left.
    void Take(uint32_t job, const Task* task, int count, int worker);

    std::vector<std::thread> threads_;
    std::atomic<uint32_t> job_{0};  // the current job's number; helpers sleep on it (0: stop)
    std::atomic<const Task*> task_{nullptr};
    // The current job's number (high half) and its count of tasks (low half), read in one go: a helper that
    // read them apart could pair a job with the next job's count and take a task that job does not have.
    std::atomic<uint64_t> jobCount_{0};
    std::atomic<uint64_t> next_{0};  // the job's number (high half) and its next task (low half)
    std::atomic<int> done_{0};       // tasks of the current job finished
    std::atomic<bool> stopping_{false};
};

}  // namespace engine
