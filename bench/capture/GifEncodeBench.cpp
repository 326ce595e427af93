// Encoding the recorder's default movie (45 frames of 256 x 455, quality 70, a palette from every 6th frame,
// 67 ms, looping forever) on one thread and on every core, for three kinds of content:
// - editor: frames recorded from the real editor scene (flat game art, a few thousand colours a frame);
// - painted: smooth gradients with soft shading (tens of thousands of colours a frame);
// - noisy: per-pixel grain over the figure (about 100,000 colours a frame), the hardest for the lookup.
// Then the parts on each kind: learning the palette, the lookup of one frame, compressing one frame.
// PELORA_GIF_PORTABLE=1 in the environment measures the portable lookup kernel on a machine with AVX2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "EditorMovie.h"
#include "SyntheticMovie.h"
#include "capture/gif/ColorQuantizer.h"
#include "capture/gif/GifEncoder.h"
#include "capture/gif/GifPixels.h"
#include "capture/gif/LzwCompressor.h"
#include "capture/gif/PaletteLookup.h"

namespace {

constexpr int32_t kWidth = 256;
constexpr int32_t kHeight = 455;
constexpr int32_t kFrames = 45;
constexpr int32_t kQuality = 70;
constexpr int32_t kFramesPerColorSample = 6;

enum class Content { Editor, Painted, Noisy };

// Made once per kind; an editor movie that can't be recorded leaves the list empty (benchmarks skip).
const std::vector<capture::GifFrame>& Movie(Content content) {
    static std::map<Content, std::vector<capture::GifFrame>> movies;
    auto it = movies.find(content);
    if (it != movies.end()) return it->second;
    std::vector<capture::GifFrame> frames;
    switch (content) {
        case Content::Editor: {
            std::string error;
            frames = synthetic::RecordEditorMovie(kWidth, kHeight, kFrames, error);
            if (frames.empty()) std::fprintf(stderr, "no editor movie: %s\n", error.c_str());
            break;
        }
        case Content::Painted:
            frames = synthetic::MakePaintedMovie(kWidth, kHeight, kFrames);
            break;
        case Content::Noisy:
            frames = synthetic::MakeNoisyMovie(kWidth, kHeight, kFrames);
            break;
    }
    return movies.emplace(content, std::move(frames)).first->second;
}

bool Ready(benchmark::State& state, Content content) {
    if (!Movie(content).empty()) return true;
    state.SkipWithError("the movie could not be made");
    return false;
}

std::shared_ptr<const capture::ColorQuantizer> MoviePalette(Content content) {
    static std::map<Content, std::shared_ptr<const capture::ColorQuantizer>> palettes;
    auto& quantizer = palettes[content];
    if (!quantizer) {
        const std::vector<uint8_t> training =
            capture::CollectTrainingPixels(Movie(content), kFramesPerColorSample);
        auto q = std::make_shared<capture::ColorQuantizer>(training, kQuality);
        q->Process();
        quantizer = std::move(q);
    }
    return quantizer;
}

void PerPixel(benchmark::State& state, double pixelsPerIteration) {
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * pixelsPerIteration,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The whole movie: threads 1 or 0 (one per core the process may run on).
void BM_EncodeMovie(benchmark::State& state, Content content, int32_t threads) {
    if (!Ready(state, content)) return;
    const auto& movie = Movie(content);
    size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        capture::GifEncoder encoder(0, kQuality);
        encoder.SetDelay(67);
        encoder.SetFramesPerColorSample(kFramesPerColorSample);
        encoder.SetThreadCount(threads);
        encoder.Start(&out);
        encoder.BuildGlobalPalette(movie);
        encoder.AddFrames(movie);
        if (!encoder.Finish()) state.SkipWithError("encoding failed");
        bytes = static_cast<size_t>(out.tellp());  // not out.str(): a copy of the file is no encoding
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.counters["colors_frame0"] = synthetic::CountColors(movie[0]);
    PerPixel(state, static_cast<double>(kWidth) * kHeight * kFrames);
}
BENCHMARK_CAPTURE(BM_EncodeMovie, editor / one_thread, Content::Editor, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_EncodeMovie, editor / all_cores, Content::Editor, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_EncodeMovie, painted / one_thread, Content::Painted, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_EncodeMovie, painted / all_cores, Content::Painted, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_EncodeMovie, noisy / one_thread, Content::Noisy, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_EncodeMovie, noisy / all_cores, Content::Noisy, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_BuildGlobalPalette(benchmark::State& state, Content content) {
    if (!Ready(state, content)) return;
    const std::vector<uint8_t> training =
        capture::CollectTrainingPixels(Movie(content), kFramesPerColorSample);
    for (auto _ : state) {
        capture::ColorQuantizer quantizer(training, kQuality);
        benchmark::DoNotOptimize(quantizer.Process());
    }
}
BENCHMARK_CAPTURE(BM_BuildGlobalPalette, editor, Content::Editor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildGlobalPalette, painted, Content::Painted)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildGlobalPalette, noisy, Content::Noisy)->Unit(benchmark::kMillisecond);

// One frame's palette lookup as the encoder does it, the frames taken in turn, with the lookup's cells
// already worked out by earlier frames.
void BM_MapFrame(benchmark::State& state, Content content) {
    if (!Ready(state, content)) return;
    capture::PaletteLookup lookup(MoviePalette(content));
    std::vector<uint8_t> indices;
    for (const capture::GifFrame& frame : Movie(content))
        capture::MapFramePixels(frame, nullptr, lookup, indices);
    int32_t frame = 0;
    for (auto _ : state) {
        capture::MapFramePixels(Movie(content)[frame++ % kFrames], nullptr, lookup, indices);
        benchmark::DoNotOptimize(indices.data());
    }
    state.counters["cells"] = lookup.CellsBuilt();
    state.counters["candidates_per_cell"] =
        static_cast<double>(lookup.CandidatesHeld()) / std::max(1, lookup.CellsBuilt());
    PerPixel(state, static_cast<double>(kWidth) * kHeight);
}
BENCHMARK_CAPTURE(BM_MapFrame, editor, Content::Editor)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapFrame, painted, Content::Painted)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapFrame, noisy, Content::Noisy)->Unit(benchmark::kMicrosecond);

// The published palette search for every pixel, with no help at all: the baseline of the lookup.
void BM_MapFramePlainSearch(benchmark::State& state, Content content) {
    if (!Ready(state, content)) return;
    const auto quantizer = MoviePalette(content);
    std::vector<uint8_t> rgb;
    capture::AppendFramePixels(Movie(content)[0], nullptr, rgb);
    std::vector<uint8_t> indices(rgb.size() / 3);
    for (auto _ : state) {
        for (size_t i = 0; i < indices.size(); ++i) {
            indices[i] = static_cast<uint8_t>(quantizer->Map(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
        }
        benchmark::DoNotOptimize(indices.data());
    }
    PerPixel(state, static_cast<double>(kWidth) * kHeight);
}
BENCHMARK_CAPTURE(BM_MapFramePlainSearch, editor, Content::Editor)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapFramePlainSearch, painted, Content::Painted)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapFramePlainSearch, noisy, Content::Noisy)->Unit(benchmark::kMicrosecond);

// Every frame of the movie in turn with one lookup that starts with nothing worked out, as one coding thread
// of the encoder does it: the mapping part of BM_EncodeMovie.
void BM_MapMovie(benchmark::State& state, Content content) {
    if (!Ready(state, content)) return;
    std::vector<uint8_t> indices;
    for (auto _ : state) {
        capture::PaletteLookup lookup(MoviePalette(content));
        for (const capture::GifFrame& frame : Movie(content)) {
            capture::MapFramePixels(frame, nullptr, lookup, indices);
            benchmark::DoNotOptimize(indices.data());
        }
    }
    PerPixel(state, static_cast<double>(kWidth) * kHeight * kFrames);
}
BENCHMARK_CAPTURE(BM_MapMovie, editor, Content::Editor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapMovie, painted, Content::Painted)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapMovie, noisy, Content::Noisy)->Unit(benchmark::kMillisecond);

// The first frame of a movie: its lookup starts with no cells worked out.
void BM_MapFirstFrame(benchmark::State& state, Content content) {
    if (!Ready(state, content)) return;
    std::vector<uint8_t> indices;
    for (auto _ : state) {
        capture::PaletteLookup lookup(MoviePalette(content));
        capture::MapFramePixels(Movie(content)[0], nullptr, lookup, indices);
        benchmark::DoNotOptimize(indices.data());
    }
    PerPixel(state, static_cast<double>(kWidth) * kHeight);
}
BENCHMARK_CAPTURE(BM_MapFirstFrame, editor, Content::Editor)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapFirstFrame, painted, Content::Painted)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapFirstFrame, noisy, Content::Noisy)->Unit(benchmark::kMicrosecond);

void BM_CompressFrame(benchmark::State& state, Content content) {
    if (!Ready(state, content)) return;
    capture::PaletteLookup lookup(MoviePalette(content));
    std::vector<uint8_t> indices;
    capture::MapFramePixels(Movie(content)[0], nullptr, lookup, indices);
    std::vector<uint8_t> out;
    for (auto _ : state) {
        out.clear();
        capture::LzwCompressor compressor(kWidth, kHeight, indices, 8);
        compressor.Encode(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["compressed_bytes"] = static_cast<double>(out.size());
    PerPixel(state, static_cast<double>(kWidth) * kHeight);
}
BENCHMARK_CAPTURE(BM_CompressFrame, editor, Content::Editor)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CompressFrame, painted, Content::Painted)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CompressFrame, noisy, Content::Noisy)->Unit(benchmark::kMicrosecond);

}  // namespace
