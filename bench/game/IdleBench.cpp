// An idle second of the editor, headless: 60 frames of 1/60 s in which the player does nothing, measured in
// CPU time of the whole process (every thread), as the share of one core it would take in a real second.
// With the default line-up, and with 1000 placed free items resting on the scene.
// Goal: at most 1 % of a core.
#include <benchmark/benchmark.h>
#include <time.h>

#include "EditorWithItems.h"
#include "InstructionCount.h"

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void BM_IdleEditorSecond(benchmark::State& state) {
    bench_game::Editor editor(static_cast<int>(state.range(0)));
    if (!editor.error.empty()) {
        state.SkipWithError(editor.error.c_str());
        return;
    }
    editor.host->StepFrames(60);  // whatever settles after start-up (fades, first loads) is done
    double cpu = 0;
    bench_game::CountInstructions counted(state);
    for (auto _ : state) {
        const double before = ProcessCpuSeconds();
        editor.host->StepFrames(60);
        cpu += ProcessCpuSeconds() - before;
    }
    state.counters["core_pct"] =
        benchmark::Counter(cpu * 100, benchmark::Counter::kAvgIterations);  // CPU seconds per idle second
}
BENCHMARK(BM_IdleEditorSecond)
    ->ArgName("items")
    ->Arg(0)
    ->Arg(1000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
