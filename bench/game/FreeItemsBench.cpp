// The editor with many placed free items, headless with the software renderer on the 720 x 1280 canvas:
// one whole frame (components, tasks, tweens, trigger overlaps, both drawing passes) with 0, 100 and 1000
// items spread over the scene (a fifth of each kind), composed whole every frame, with the eight-pixel rows
// where the processor has AVX2 and without them (the path of a processor without 256-bit vectors); the
// same frame while the item on top moves by a unit, as under a dragging finger (only the bands it crosses
// are composed again); and one pointer press and release on the item on top with 1000 items (the ray cast
// pick, the drag layout and its end).
// Goals for the whole frame with 1000 items on one core: 8 ms with AVX2, 12 ms without.
#include <benchmark/benchmark.h>

#include "EditorWithItems.h"
#include "InstructionCount.h"
#include "editor/DragDropController.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftRaster.h"
#include "engine/ui/Input.h"

namespace {

using bench_game::Editor;

// whole: every frame is composed anew (as when everything moved); else the top item moves.
void EditorFrame(benchmark::State& state, bool whole) {
    Editor editor(static_cast<int>(state.range(0)));
    if (!editor.error.empty()) {
        state.SkipWithError(editor.error.c_str());
        return;
    }
    const bool wide = state.range(1) != 0;
    if (wide && !engine::SoftRaster::WideRowsAvailable()) {
        state.SkipWithError("this processor has no AVX2");
        return;
    }
    engine::SoftRaster::SetWideRows(wide);
    engine::GameObject* moving = editor.top ? editor.top : editor.gc->GO_GameObjects;
    const engine::Vec3 home = moving->LocalPosition();
    int frame = 0;
    {
        bench_game::CountInstructions counted(state);
        for (auto _ : state) {
            if (whole)
                editor.host->Renderer().Invalidate();
            else
                moving->SetLocalPosition(home.x + static_cast<float>(++frame % 2), home.y);
            editor.host->Step();
        }
    }
    engine::SoftRaster::SetWideRows(true);
    const engine::Renderer::Stats& stats = editor.host->Renderer().LastStats();
    state.counters["steps"] = stats.drawCalls;
    state.counters["hidden"] = stats.hidden;
    state.counters["bands"] = stats.bandsComposed;
    state.counters["items"] = static_cast<double>(state.range(0));
    state.counters["item_Mpx"] = editor.itemPixels / 1e6;
}
void BM_EditorFrameWithItems(benchmark::State& state) {
    EditorFrame(state, true);
}
BENCHMARK(BM_EditorFrameWithItems)
    ->ArgNames({"items", "avx2"})
    ->ArgsProduct({{0, 100, 1000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

void BM_EditorFrameDraggingAmongItems(benchmark::State& state) {
    EditorFrame(state, false);
}
BENCHMARK(BM_EditorFrameDraggingAmongItems)
    ->ArgNames({"items", "avx2"})
    ->ArgsProduct({{1000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

void BM_PressAndReleaseWith1000Items(benchmark::State& state) {
    Editor editor(1000);
    if (!editor.error.empty() || !editor.top) {
        state.SkipWithError(editor.error.empty() ? "no item" : editor.error.c_str());
        return;
    }
    // The item placed last has the highest depth of the letters: the pick lands on it.
    const engine::Vec2 at = editor.top->WorldRect().Center();
    for (auto _ : state) {
        engine::Input::PointerMove(at);
        engine::Input::PointerDown(at);
        engine::Input::PointerUp(at);
    }
    if (editor.gc->DD->goTarget != nullptr) state.SkipWithError("the press was not released");
}
BENCHMARK(BM_PressAndReleaseWith1000Items)->Unit(benchmark::kMicrosecond);

}  // namespace
