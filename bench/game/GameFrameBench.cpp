// One frame of "04.Game" (components, tasks, tweens, both passes recorded and, where anything changed,
// composed into the frame texture), headless with the software renderer, the default line-up of mode NV and
// the first item panel open: nothing moves, so after the first frames nothing is composed again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "boot/GameHost.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

void BM_GameSceneFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const auto data = std::filesystem::temp_directory_path() / "pelora-game-bench";
    std::filesystem::remove_all(data);
    {
        // A returning player: the tutorial does not open over the editor.
        engine::PrefsStore seed(data);
        seed.SetInt("Tutorial", 0);
        seed.Save();
    }
    boot::HostConfig config;
    config.headless = true;
    config.assetDir = PELORA_ASSET_DIR;
    config.dataDir = data;
    config.startScene = "04.Game";
    boot::GameHost host(config);
    std::string error;
    if (!host.Boot(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    host.StepFrames(10);  // start-up and the first loads are not measured
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
