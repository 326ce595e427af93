// From process start to the first drawn frame of the main menu, whole process: the game binary is started
// and its log read until it says the main menu was shown ("scene "02.Main" shown", written after the frame
// was drawn and presented); then it is ended. Two ways in: the normal start through the intro (its
// animation lasts 2.5 s of game time: headless that is as fast as frames can be made, windowed it is real
// time, as a player waits for it) and a start straight in the main menu (--scene 02.Main). Windowed runs need
// a display (run the benchmark under xvfb-run, with SDL_VIDEODRIVER unset); without one they are skipped.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Seconds from the spawn to the marker line, or a negative value when it never came.
double SecondsToMainMenu(const std::filesystem::path& data, bool throughIntro, bool headless) {
    // Enough frames for the intro on either clock; the run is ended at the marker.
    std::vector<std::string> args = {
        PELORA_GAME_BINARY, "--data-dir", data.string(), "--time-endpoints", "none", "--frames", "1200"};
    if (headless) args.emplace_back("--headless");
    if (!throughIntro) args.insert(args.end(), {"--scene", "02.Main"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&io, out[1], 2);
    posix_spawn_file_actions_addclose(&io, out[0]);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return -1;
    }
    const std::string marker = "scene \"02.Main\" shown";
    std::string log;
    double seconds = -1;
    while (seconds < 0 && Clock::now() - start < std::chrono::seconds(30)) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;  // the game ended without showing the menu
        log.append(buf, static_cast<size_t>(n));
        if (log.find(marker) != std::string::npos)
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    kill(pid, SIGTERM);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return seconds;
}

void BM_StartToMainMenu(benchmark::State& state) {
    const bool throughIntro = state.range(0) != 0;
    const bool headless = state.range(1) != 0;
    if (!headless && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display for a windowed run (use xvfb-run)");
        return;
    }
    const auto data = std::filesystem::temp_directory_path() / "pelora-menu-startup-bench";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        const double seconds = SecondsToMainMenu(data, throughIntro, headless);
        if (seconds < 0) {
            state.SkipWithError("the game never showed the main menu");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartToMainMenu)
    ->ArgNames({"throughIntro", "headless"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
