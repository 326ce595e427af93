// The palette lookup gives exactly the published search's index (ColorQuantizer::Map) for every one of the
// 2^24 colours, with each kernel, on palettes of the shapes that make the search's ties and start
// positions hard: a learned one, one where many entries share a green value, one of duplicate entries.
#include "capture/gif/PaletteLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "GifTestSupport.h"
#include "base/UsableCores.h"
#include "capture/gif/ColorQuantizer.h"

namespace {

using capture::Avx2Available;
using capture::ColorQuantizer;
using capture::Kernel;
using capture::PaletteLookup;
using Palette = std::array<uint8_t, ColorQuantizer::kPaletteBytes>;

// A palette learned from noise over the whole colour cube. Colours far from every entry make the search
// walk nearly all 256 entries, so a spread palette keeps the test quick; the lookup's crowded cells are
// checked on learned movie palettes by the encoder tests.
Palette LearnedFromNoise() {
    const std::vector<uint8_t> pixels = giftest::TopDownRgb(giftest::NoiseFrame(512, 512, 3));
    ColorQuantizer quantizer(pixels, 1);
    return quantizer.Process();
}

// The learned palette with green snapped to eight values: about 32 entries share each green value.
Palette EightGreens(Palette palette) {
    for (int k = 0; k < 256; ++k) {
        const int level = (palette[3 * k + 1] * 7 + 127) / 255;
        palette[3 * k + 1] = static_cast<uint8_t>(level * 255 / 7);
    }
    return palette;
}

// The learned palette with every second entry a copy of the one before: every colour near them ties.
Palette Pairs(Palette palette) {
    for (int k = 1; k < 256; k += 2) std::copy_n(palette.begin() + 3 * (k - 1), 3, palette.begin() + 3 * k);
    return palette;
}

// The first colour where a kernel's lookup and the search disagree, or "" when none does. The colours are
// shared out among threads by their red value.
std::string FirstDifference(const std::shared_ptr<const ColorQuantizer>& quantizer) {
    std::vector<std::unique_ptr<PaletteLookup>> lookups;
    lookups.push_back(std::make_unique<PaletteLookup>(quantizer, Kernel::Portable));
    lookups.push_back(std::make_unique<PaletteLookup>(quantizer, Kernel::Plain));
    if (Avx2Available()) lookups.push_back(std::make_unique<PaletteLookup>(quantizer, Kernel::Avx2));
    const int32_t threads = std::clamp(base::UsableCores(), 1, 64);
    // Each thread takes the eight red values of one row of cells at a time, all sharing the lookups.
    std::atomic<int32_t> nextRow{0};
    std::vector<std::string> found(static_cast<size_t>(threads));
    auto work = [&](std::string& difference) {
        std::vector<uint32_t> row(256);
        std::vector<uint8_t> expected(256);
        std::vector<uint8_t> indices(256);
        for (int32_t cells = nextRow++; cells < 32; cells = nextRow++) {
            for (int32_t r = 8 * cells; r < 8 * cells + 8; ++r) {
                for (int32_t g = 0; g < 256; ++g) {
                    for (int32_t b = 0; b < 256; ++b) {
                        row[b] = static_cast<uint32_t>(r | g << 8 | b << 16);
                        expected[b] = static_cast<uint8_t>(quantizer->Map(r, g, b));
                    }
                    for (const auto& lookup : lookups) {
                        lookup->MapColors(row.data(), row.size(), indices.data());
                        const auto b = std::mismatch(indices.begin(), indices.end(), expected.begin()).first -
                                       indices.begin();
                        if (b == 256) continue;
                        difference = std::string(capture::KernelName(lookup->UsedKernel())) + " at " +
                                     std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) +
                                     ": " + std::to_string(indices[b]) + " instead of " +
                                     std::to_string(expected[b]);
                        return;
                    }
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

// One case per palette shape, so that the three can run side by side.
enum class Shape { Learned, EightGreens, Pairs };

class PaletteLookupShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(PaletteLookupShapes, GivesTheSearchsIndexForEveryColour) {
    const Palette learned = LearnedFromNoise();
    const Palette palette = GetParam() == Shape::Learned       ? learned
                            : GetParam() == Shape::EightGreens ? EightGreens(learned)
                                                               : Pairs(learned);
    EXPECT_EQ(FirstDifference(std::make_shared<ColorQuantizer>(ColorQuantizer::ForPalette(palette))), "");
}

std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
    switch (info.param) {
        case Shape::Learned:
            return "LearnedFromNoise";
        case Shape::EightGreens:
            return "EightGreenValues";
        case Shape::Pairs:
            return "EachEntryTwice";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteLookupShapes,
                         ::testing::Values(Shape::Learned, Shape::EightGreens, Shape::Pairs), ShapeName);

// Colours met again are answered from what the lookup remembers; that must be the search's index too,
// also where a cell holds all 256 entries as candidates (here every entry is the same colour), so that no
// palette index is left over to mark an answer not worked out yet.
TEST(PaletteLookup, AColourMetAgainGetsTheSearchsIndex) {
    Palette sameColour{};
    for (int k = 0; k < 256; ++k)
        std::copy_n(std::array<uint8_t, 3>{90, 140, 200}.begin(), 3, &sameColour[3 * k]);
    const struct {
        const char* name;
        Palette palette;
    } cases[] = {{"learned from noise", LearnedFromNoise()}, {"one colour 256 times", sameColour}};
    // Grain (every pixel its own colour), then the same colours again in runs of three: the first pass
    // works answers out, the second finds them remembered.
    std::vector<uint32_t> colors;
    uint32_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        colors.push_back(seed >> 8);
    }
    for (int i = 0; i < 20000; ++i) colors.insert(colors.end(), 3, colors[static_cast<size_t>(i)]);
    for (const auto& c : cases) {
        const auto quantizer = std::make_shared<ColorQuantizer>(ColorQuantizer::ForPalette(c.palette));
        std::vector<Kernel> kernels = {Kernel::Portable, Kernel::Plain};
        if (Avx2Available()) kernels.push_back(Kernel::Avx2);
        for (const Kernel kernel : kernels) {
            PaletteLookup lookup(quantizer, kernel);
            std::vector<uint8_t> indices(colors.size());
            lookup.MapColors(colors.data(), colors.size(), indices.data());
            for (size_t i = 0; i < colors.size(); ++i) {
                const uint32_t rgb = colors[i];
                ASSERT_EQ(indices[i], quantizer->Map(rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF))
                    << c.name << ", " << capture::KernelName(kernel) << ", colour " << i;
            }
        }
    }
}

}  // namespace
