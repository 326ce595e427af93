// Start-up to the first frame, whole process, headless: the game binary is started in scene "04.Game" with
// "--frames 1" and waited for; wall time from the start to its exit (the first frame and the teardown after
// it), its CPU time and its peak memory (the kernel's high-water mark of resident memory). A returning
// player (the tutorial done) and a first run (an empty data folder: the tutorial window opens too).
// Goals: at most 0.2 s and 60 MB for the returning player.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double seconds = 0, cpuSeconds = 0, peakMb = 0;
};

Run StartGame(const std::filesystem::path& data) {
    std::vector<std::string> args = {PELORA_GAME_BINARY, "--headless", "--data-dir",       data.string(),
                                     "--scene",          "04.Game",    "--time-endpoints", "none",
                                     "--frames",         "1"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (rc != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return run;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const bool firstRun = state.range(0) != 0;
    const auto data = std::filesystem::temp_directory_path() / "pelora-startup-bench";
    double cpu = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        if (!firstRun) {
            engine::PrefsStore seed(data);
            seed.SetInt("Tutorial", 0);
            seed.Save();
        }
        state.ResumeTiming();
        const Run run = StartGame(data);
        if (!run.ok) {
            state.SkipWithError("the game did not start and end cleanly");
            break;
        }
        state.SetIterationTime(run.seconds);
        cpu += run.cpuSeconds;
        peak = std::max(peak, run.peakMb);
    }
    std::filesystem::remove_all(data);
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_StartToFirstFrame)
    ->ArgName("firstRun")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
