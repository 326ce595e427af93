// The frame workers: every task of a job runs exactly once, whatever the jobs before it looked like.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/WorkerPool.h"

namespace {

[[noreturn]] void TwiceAndStop(int job, int index) {
    std::fprintf(stderr, "job %d: task %d ran twice\n", job, index);
    std::fflush(stderr);
    std::_Exit(1);
}

// Jobs of alternating sizes, back to back, as frames whose changed bands differ: a helper that wakes late
// for one job must not take a task of the next one, nor run one twice (a task run twice also counts one
// finished task too many, and the caller then waits for ever).
TEST(WorkerPool, EveryTaskOfEveryJobRunsExactlyOnce) {
    struct Case {
        int helpers;
        std::vector<int> counts;  // sizes of the jobs, repeated in this order
        int jobs;
    } cases[] = {
        {7, {2, 40}, 100000},
        {3, {1, 5, 64, 3}, 100000},
        {14, {40, 54, 2, 17}, 100000},
        // More helpers than cores: a helper is often stopped between waking and taking.
        {31, {2, 48}, 300000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.helpers) + " helpers");
        engine::WorkerPool pool(c.helpers);
        for (int job = 0; job < c.jobs; ++job) {
            const int count = c.counts[static_cast<size_t>(job) % c.counts.size()];
            auto runs = std::make_unique<std::atomic<int>[]>(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i) runs[static_cast<size_t>(i)] = 0;
            std::atomic<int> outside{0};
            pool.Run(count, [&](int index, int worker) {
                if (index < 0 || index >= count || worker < 0 || worker >= pool.Workers())
                    outside.fetch_add(1);
                else if (runs[static_cast<size_t>(index)].fetch_add(1) == 1)
                    // The job's finished count is now one too high and Run would never return: end here.
                    TwiceAndStop(job, index);
            });
            ASSERT_EQ(outside.load(), 0) << "job " << job;
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(runs[static_cast<size_t>(i)].load(), 1) << "job " << job << ", task " << i;
        }
    }
}

}  // namespace
