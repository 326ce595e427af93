// The palette lookup gives exactly the published search's index (ColorQuantizer::Map) for every one of the
// 2^24 colours, with each kernel, on palettes of the shapes that make the search's ties and start
// positions hard: a learned one, one where many entries share a green value, one full of duplicates.
#include "capture/gif/PaletteLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "GifTestSupport.h"
#include "SyntheticMovie.h"
#include "base/UsableCores.h"
#include "capture/gif/ColorQuantizer.h"

namespace {

using capture::ColorQuantizer;
using capture::PaletteLookup;
using Palette = std::array<uint8_t, ColorQuantizer::kPaletteBytes>;

uint32_t NextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// Green takes only four values; red and blue are spread.
Palette FewGreens() {
    Palette palette{};
    uint32_t state = 17;
    for (int k = 0; k < 256; ++k) {
        palette[3 * k] = static_cast<uint8_t>(NextRandom(state));
        palette[3 * k + 1] = static_cast<uint8_t>(85 * (NextRandom(state) % 4));
        palette[3 * k + 2] = static_cast<uint8_t>(NextRandom(state));
    }
    return palette;
}

// 256 entries drawn from 20 colours, so most colours tie between several equal entries.
Palette Duplicates() {
    uint8_t colours[20][3];
    uint32_t state = 5;
    for (auto& colour : colours)
        for (uint8_t& channel : colour) channel = static_cast<uint8_t>(NextRandom(state));
    Palette palette{};
    for (int k = 0; k < 256; ++k) {
        const auto& colour = colours[NextRandom(state) % 20];
        std::copy(colour, colour + 3, palette.begin() + 3 * k);
    }
    return palette;
}

// The first colour where a kernel's lookup and the search disagree, or "" when none does. The colours are
// shared out among threads by their red value.
std::string FirstDifference(const std::shared_ptr<const ColorQuantizer>& quantizer) {
    std::vector<PaletteLookup::Kernel> kernels = {PaletteLookup::Kernel::Portable};
    if (PaletteLookup::Avx2Available()) kernels.push_back(PaletteLookup::Kernel::Avx2);
    const int32_t threads = std::clamp(base::UsableCores(), 1, 64);
    std::atomic<int32_t> nextRed{0};
    std::vector<std::string> found(static_cast<size_t>(threads));
    auto work = [&](std::string& difference) {
        std::vector<PaletteLookup> lookups;
        for (const PaletteLookup::Kernel kernel : kernels) lookups.emplace_back(kernel).Bind(quantizer);
        std::vector<uint32_t> row(256);
        std::vector<uint8_t> expected(256);
        std::vector<uint8_t> indices(256);
        for (int32_t r = nextRed++; r < 256; r = nextRed++) {
            for (int32_t g = 0; g < 256; ++g) {
                for (int32_t b = 0; b < 256; ++b) {
                    row[b] = static_cast<uint32_t>(r | g << 8 | b << 16);
                    expected[b] = static_cast<uint8_t>(quantizer->Map(r, g, b));
                }
                for (PaletteLookup& lookup : lookups) {
                    lookup.MapColors(row.data(), row.size(), indices.data());
                    const auto b = std::mismatch(indices.begin(), indices.end(), expected.begin()).first -
                                   indices.begin();
                    if (b == 256) continue;
                    difference =
                        (lookup.UsedKernel() == PaletteLookup::Kernel::Avx2 ? "AVX2 at " : "portable at ") +
                        std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + ": " +
                        std::to_string(indices[b]) + " instead of " + std::to_string(expected[b]);
                    return;
                }
            }
        }
    };
    std::vector<std::thread> pool;
    for (int32_t t = 0; t < threads; ++t) pool.emplace_back(work, std::ref(found[t]));
    for (auto& thread : pool) thread.join();
    for (const std::string& difference : found)
        if (!difference.empty()) return difference;
    return "";
}

TEST(PaletteLookup, GivesTheSearchsIndexForEveryColour) {
    const std::vector<uint8_t> learned = giftest::TopDownRgb(synthetic::MakeFigureFrame(128, 228, 4));
    auto trained = std::make_shared<ColorQuantizer>(learned, 10);
    trained->Process();
    struct Case {
        const char* name;
        std::shared_ptr<const ColorQuantizer> quantizer;
    };
    const Case cases[] = {
        {"learned from a figure frame", trained},
        {"four green values", std::make_shared<ColorQuantizer>(ColorQuantizer::ForPalette(FewGreens()))},
        {"20 colours in 256 entries",
         std::make_shared<ColorQuantizer>(ColorQuantizer::ForPalette(Duplicates()))},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstDifference(c.quantizer), "") << c.name;
}

}  // namespace
