// One frame of "04.Game" (components, tasks, tweens, both passes recorded and, where anything changed,
// composed into the frame texture), headless with the software renderer, the default line-up of mode NV and
// the first item panel open: nothing moves, so after the first frames nothing is composed again.
#include <benchmark/benchmark.h>

#include "EditorWithItems.h"

namespace {

void BM_GameSceneFrame(benchmark::State& state) {
    bench_game::Editor editor(0);  // a returning player: the tutorial does not open over the editor
    if (!editor.error.empty()) {
        state.SkipWithError(editor.error.c_str());
        return;
    }
    editor.host->StepFrames(4);  // start-up and the first loads are not measured
    for (auto _ : state) editor.host->Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
