// The compositor's row kernels alone, in the cache: source-over of rows of item-like pixels (mostly opaque
// with soft edges and a few transparent ones) into a destination, with the eight-pixel rows (AVX2) and the
// four-pixel ones, for row lengths met in the editor's frame (most stretches of a placed item's row are 8 to
// 64 pixels long) and straight, mirrored and scaled (gathered) sources. Pixels per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/render/SoftRaster.h"

using namespace engine;

namespace {

void BM_BlendRows(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    const auto kind = static_cast<RowSource>(state.range(1));
    const bool wide = state.range(2) != 0;
    if (wide && !SoftRaster::WideRowsAvailable()) {
        state.SkipWithError("this processor has no AVX2");
        return;
    }
    constexpr int kRows = 64, kStride = 256;
    std::vector<uint32_t> src(static_cast<size_t>(kRows) * kStride), dst(src.size());
    uint32_t seed = 7;
    for (size_t i = 0; i < src.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const uint32_t roll = seed >> 24, x = static_cast<uint32_t>(i % kStride);
        const uint32_t a = roll < 180 ? 255 : roll < 240 ? (roll * 7) & 255 : 0;
        src[i] =
            Premultiply(static_cast<uint8_t>(x * 3), static_cast<uint8_t>(roll), 90, static_cast<uint8_t>(a));
        dst[i] = 0xFF000000u | (seed & 0x00FFFFFFu);
    }
    // Scaled sources read each source column about 1.5 times.
    std::vector<int> cols(kStride);
    for (int i = 0; i < kStride; ++i) cols[static_cast<size_t>(i)] = i * 2 / 3;
    SoftRaster::SetWideRows(wide);
    // Rows start at shifting columns, so the stores meet every alignment.
    int row = 0, offset = 0;
    for (auto _ : state) {
        const uint32_t* srow = src.data() + static_cast<size_t>(row) * kStride;
        const uint32_t* base = kind == RowSource::Straight   ? srow + offset
                               : kind == RowSource::Mirrored ? srow + offset + length - 1
                                                             : srow;
        BlendRow(kind, base, cols.data() + offset, dst.data() + static_cast<size_t>(row) * kStride + offset,
                 length, nullptr);
        benchmark::ClobberMemory();
        row = (row + 1) % kRows;
        offset = (offset + 3) % 64;
    }
    SoftRaster::SetWideRows(true);
    state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(BM_BlendRows)
    ->ArgNames({"length", "kind", "avx2"})
    ->ArgsProduct({{5, 12, 20, 40, 90}, {0, 2}, {1, 0}});

}  // namespace
