// Encoding the recorder's default movie (45 frames of 256 x 455, quality 70, a palette from every 6th frame,
// 67 ms, looping forever) on one thread and on every core, plus the parts: palette, lookup, compression.
#include <benchmark/benchmark.h>

#include <sstream>
#include <thread>

#include "SyntheticMovie.h"
#include "capture/gif/ColorIndexCache.h"
#include "capture/gif/ColorQuantizer.h"
#include "capture/gif/GifEncoder.h"
#include "capture/gif/GifPixels.h"
#include "capture/gif/LzwCompressor.h"

namespace {

constexpr int32_t kWidth = 256;
constexpr int32_t kHeight = 455;
constexpr int32_t kFrames = 45;

const std::vector<capture::GifFrame>& Movie() {
    static const std::vector<capture::GifFrame> movie = synthetic::MakeFigureMovie(kWidth, kHeight, kFrames);
    return movie;
}

std::shared_ptr<const capture::ColorQuantizer> MoviePalette() {
    static const auto quantizer = [] {
        static const std::vector<uint8_t> training = capture::CollectTrainingPixels(Movie(), 6);
        auto q = std::make_shared<capture::ColorQuantizer>(training, 70);
        q->Process();
        return q;
    }();
    return quantizer;
}

void EncodeMovie(benchmark::State& state, int32_t threads, bool cache) {
    const auto& movie = Movie();
    size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        capture::GifEncoder encoder(0, 70);
        encoder.SetDelay(67);
        encoder.SetFramesPerColorSample(6);
        encoder.SetThreadCount(threads);
        encoder.SetUseColorCache(cache);
        encoder.Start(&out);
        encoder.BuildGlobalPalette(movie);
        encoder.AddFrames(movie);
        if (!encoder.Finish()) state.SkipWithError("encoding failed");
        bytes = out.str().size();
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kWidth * kHeight * kFrames,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EncodeMovieOneThread(benchmark::State& state) {
    EncodeMovie(state, 1, true);
}
BENCHMARK(BM_EncodeMovieOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodeMovieAllCores(benchmark::State& state) {
    EncodeMovie(state, 0, true);
}
BENCHMARK(BM_EncodeMovieAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodeMovieOneThreadNoCache(benchmark::State& state) {
    EncodeMovie(state, 1, false);
}
BENCHMARK(BM_EncodeMovieOneThreadNoCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_BuildGlobalPalette(benchmark::State& state) {
    const std::vector<uint8_t> training = capture::CollectTrainingPixels(Movie(), 6);
    for (auto _ : state) {
        capture::ColorQuantizer quantizer(training, 70);
        benchmark::DoNotOptimize(quantizer.Process());
    }
}
BENCHMARK(BM_BuildGlobalPalette)->Unit(benchmark::kMillisecond);

// One frame's palette lookup, plain search against the cache (state.range(0) = 1 uses the cache).
void BM_MapFrame(benchmark::State& state) {
    const auto quantizer = MoviePalette();
    std::vector<uint8_t> indices;
    int32_t frame = 0;
    for (auto _ : state) {
        capture::ColorIndexCache cache(state.range(0) == 1);
        cache.Bind(quantizer);
        capture::MapFramePixels(Movie()[frame++ % kFrames], nullptr, cache, indices);
        benchmark::DoNotOptimize(indices.data());
    }
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kWidth * kHeight,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MapFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The lookup with no help at all: the palette search for every pixel, as a baseline for the two above.
void BM_MapFrameEveryPixelSearched(benchmark::State& state) {
    const auto quantizer = MoviePalette();
    std::vector<uint8_t> rgb;
    capture::AppendFramePixels(Movie()[0], nullptr, rgb);
    std::vector<uint8_t> indices(rgb.size() / 3);
    for (auto _ : state) {
        for (size_t i = 0; i < indices.size(); ++i) {
            indices[i] = static_cast<uint8_t>(quantizer->Map(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
        }
        benchmark::DoNotOptimize(indices.data());
    }
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kWidth * kHeight,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MapFrameEveryPixelSearched)->Unit(benchmark::kMillisecond);

void BM_CompressFrame(benchmark::State& state) {
    const auto quantizer = MoviePalette();
    capture::ColorIndexCache cache;
    cache.Bind(quantizer);
    std::vector<uint8_t> indices;
    capture::MapFramePixels(Movie()[0], nullptr, cache, indices);
    std::vector<uint8_t> out;
    for (auto _ : state) {
        out.clear();
        capture::LzwCompressor compressor(kWidth, kHeight, indices, 8);
        compressor.Encode(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kWidth * kHeight,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CompressFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
