// Decoding the asset pack's largest picture (the "UI/UI" sheet, 1018 × 4352) into premultiplied words: the
// quick PNG decoder, and the alpha runs made after decoding.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/PngDecoder.h"
#include "engine/render/TextureData.h"

namespace {

const std::string kSheet = std::string(PELORA_ASSET_DIR) + "/UI/UI.png";

void BM_DecodeQuickly(benchmark::State& state) {
    engine::PixelBuffer out;
    int w = 0, h = 0;
    for (auto _ : state)
        if (engine::DecodePngQuickly(kSheet, w, h, out, nullptr) != engine::PngOutcome::Decoded)
            state.SkipWithError("not decoded");
    state.counters["MB"] = static_cast<double>(out.size()) * 4 / 1e6;
}
BENCHMARK(BM_DecodeQuickly)->Unit(benchmark::kMillisecond);

void BM_AlphaRuns(benchmark::State& state) {
    engine::PixelBuffer out;
    int w = 0, h = 0;
    engine::DecodePngQuickly(kSheet, w, h, out, nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(engine::AlphaRuns::Of(out.data(), w, h));
}
BENCHMARK(BM_AlphaRuns)->Unit(benchmark::kMillisecond);

}  // namespace
