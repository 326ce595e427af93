// A movie from the editor's full-screen view, from the press on the movie button to the movie-saved message,
// with frames run as the windowed game runs them: on the real clock, at most 60 a second (headless software
// renderer, so no display paces them). Reported: the wall time beyond the 5 s of recording (pre-processing
// the 45 captures one per frame, then the worker's encoding and file, then the message), and the main
// thread's longest frame from the press to the message.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "EditorWithItems.h"
#include "engine/platform/Platform.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_MoviePressToSavedMessage(benchmark::State& state) {
    double longestFrame = 0, longestSavingFrame = 0, frames = 0;
    for (auto _ : state) {
        bench_game::Editor editor(0);
        if (!editor.error.empty()) {
            state.SkipWithError(editor.error.c_str());
            return;
        }
        boot::GameHost& host = *editor.host;
        pelora::GameController* gc = editor.gc;
        gc->OnClickFullScreen();
        host.StepSeconds(0.5);

        // The windowed frame loop: each frame is given the real time since the last one, then waits for
        // the next sixtieth of a second.
        const auto frameBudget =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
        const auto press = Clock::now();
        gc->OnClickMovie();
        auto last = press;
        double longest = 0, longestSaving = 0;
        int count = 0;
        while (!gc->GO_WindowInfo->ActiveSelf() && Clock::now() - press < std::chrono::seconds(60)) {
            const auto start = Clock::now();
            const float dt = static_cast<float>(Seconds(start - last));
            last = start;
            const bool saving = Seconds(start - press) >= pelora::GameController::kMovieRecording;
            host.Engine().Frame(dt);
            host.Platform().Update(dt);
            const double took = Seconds(Clock::now() - start);
            longest = std::max(longest, took);
            if (saving) longestSaving = std::max(longestSaving, took);
            ++count;
            std::this_thread::sleep_until(start + frameBudget);
        }
        const double total = Seconds(Clock::now() - press);
        if (!gc->GO_WindowInfo->ActiveSelf() || gc->bMovie) {
            state.SkipWithError("the movie-saved message never came");
            return;
        }
        state.SetIterationTime(total - pelora::GameController::kMovieRecording);
        longestFrame = std::max(longestFrame, longest);
        longestSavingFrame = std::max(longestSavingFrame, longestSaving);
        frames += count;
    }
    state.counters["longest_frame_ms"] = longestFrame * 1000;
    state.counters["longest_frame_while_saving_ms"] = longestSavingFrame * 1000;
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MoviePressToSavedMessage)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
