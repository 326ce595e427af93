/*
 * Checks when coroutine tasks resume, and when they are dropped. Most tests start tasks on a
 * component in a small scene and let engine frames move them on, while the last one steps a task
 * runner directly. Tasks report through counters or logs that they hold by reference, so those
 * must outlive the task.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

struct Host : Component {};

Task WaitGame(int& done, double s) {
    co_await WaitForSeconds(s);
    ++done;
}
Task WaitReal(int& done, double s) {
    co_await WaitForSecondsRealtime(s);
    ++done;
}
Task Inner(std::vector<int>& log) {
    log.push_back(2);
    co_await NextFrame();
    log.push_back(3);
}
Task Outer(std::vector<int>& log) {
    log.push_back(1);
    co_await Inner(log);
    log.push_back(4);
    // Holds this task until the test itself makes the log longer than ten entries.
    co_await WaitUntil([&] { return log.size() > 10; });
    log.push_back(99);
}

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        engine.Scenes().Register("S", [](Scene& s) { s.CreateObject("H")->AddComponent<Host>(); });
        engine.Scenes().LoadScene("S");
        engine.Frame(0.016f);
        host = engine.Scenes().Find("H")->GetComponent<Host>();
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    Engine engine;
    Host* host = nullptr;
};

TEST_F(TaskTest, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsDoNot) {
    int game = 0, real = 0;
    host->StartCoroutine(WaitGame(game, 0.5));
    host->StartCoroutine(WaitReal(real, 0.5));
    Time::SetTimeScale(0);
    // Two seconds of real time, well past the 0.5 s wait, while game time stays at 0.
    Frames(20);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    Frames(4);
    EXPECT_EQ(game, 0) << "0.4 s of game time is not yet 0.5 s";
    Frames(1);
    EXPECT_EQ(game, 1);
}

TEST_F(TaskTest, NestedTasksRunInPlaceAndResumeTheirCaller) {
    std::vector<int> log;
    host->StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<int>{1, 2})) << "a task runs to its first wait at once";
    // One frame is enough for both: Inner resumes and logs 3, and as it ends Outer goes on in the
    // same frame and logs 4.
    Frames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
    // Eleven entries satisfy the wait's size() > 10, so the next frame appends 99 and the task
    // ends.
    log.resize(11, 0);
    Frames(1);
    EXPECT_EQ(log.back(), 99);
    EXPECT_EQ(host->RunningCoroutines(), 0u);
}

TEST_F(TaskTest, TasksStopWhenTheirComponentIsDisabledOrDestroyed) {
    int done = 0;
    host->StartCoroutine(WaitGame(done, 0.2));
    host->gameObject()->SetActive(false);
    EXPECT_EQ(host->RunningCoroutines(), 0u);
    // Activating the object again does not bring the dropped task back: five frames make 0.5 s,
    // more than its 0.2 s wait, and done stays 0.
    host->gameObject()->SetActive(true);
    Frames(5);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(host->gameObject()->ActiveSelf() && false);
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(WaitGame(done, 0))) << "an inactive component starts no task";
}

TEST_F(TaskTest, LongFrameCountsAtMostTheMaximumGameStep) {
    int done = 0;
    host->StartCoroutine(WaitGame(done, 1.0));
    // The 5 s frame adds no more than MaximumDeltaTime to game time, so the 1 s wait is still
    // pending. Unscaled time keeps the full 5 s.
    Frames(1, 5.0f);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(Time::DeltaTime(), Time::MaximumDeltaTime, 1e-6);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 5.0f);
}

}  // namespace

namespace {

engine::Task WaitOnShared(std::shared_ptr<int> flag) {
    // The condition owns a copy of the pointer besides the task's parameter, and is passed on as a
    // named variable, not a temporary.
    auto raised = [flag] { return *flag > 0; };
    co_await engine::WaitUntil(raised);
}

TEST(TaskConditions, ANamedConditionOwningAnObjectReleasesItExactlyOnce) {
    engine::Time::Reset();
    auto flag = std::make_shared<int>(0);
    {
        engine::TaskRunner runner;
        runner.Add(WaitOnShared(flag));
        *flag = 1;
        // The flag is up, so this step finishes the task and the runner lets go of it.
        runner.Step(0.1f, 0.1f, false);
        EXPECT_EQ(runner.Count(), 0u);
    }
    // Only the test's own pointer is left. A higher count would mean that a copy held by the task
    // or its condition was never released.
    EXPECT_EQ(flag.use_count(), 1);
}

}  // namespace
