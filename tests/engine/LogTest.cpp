/*
 * Checks that a live capture records log lines from whichever thread writes them, and that nested
 * captures record side by side.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/log/Log.h"

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CapturesSeeLinesFromEveryThreadWhileAlive) {
    Log::Info("before any capture");
    LogCapture outer;
    {
        LogCapture inner;
        std::thread worker([] { Log::Error("worker failed: disk full"); });
        worker.join();
        Log::Warning("main warned");
        EXPECT_TRUE(inner.Contains("disk full", LogLevel::Error));
        EXPECT_FALSE(inner.Contains("main warned", LogLevel::Error));
        EXPECT_TRUE(inner.Contains("main warned", LogLevel::Warning));
    }
    Log::Info("after inner");
    EXPECT_FALSE(outer.Contains("before any capture"));
    // The worker's error, the warning and the line after the inner scope: the inner capture takes
    // nothing from the outer.
    EXPECT_EQ(outer.Entries().size(), 3u);
    EXPECT_EQ(outer.Count(LogLevel::Error), 1u);
}
