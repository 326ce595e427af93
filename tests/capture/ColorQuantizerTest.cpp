#include "capture/gif/ColorQuantizer.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "GifTestSupport.h"
#include "SyntheticMovie.h"

namespace {

using capture::ColorQuantizer;

int32_t Distance(const std::array<uint8_t, 768>& palette, int32_t index, int32_t c0, int32_t c1, int32_t c2) {
    return std::abs(palette[3 * index] - c0) + std::abs(palette[3 * index + 1] - c1) +
           std::abs(palette[3 * index + 2] - c2);
}

// The search by the green index must find a truly nearest entry (sum of absolute differences) for any
// colour, not only for colours seen while learning.
TEST(ColorQuantizer, MapFindsANearestPaletteEntry) {
    const std::vector<uint8_t> pixels = giftest::TopDownRgb(synthetic::MakeFigureFrame(96, 170, 3));
    ColorQuantizer quantizer(pixels, 10);
    const auto palette = quantizer.Process();
    for (int32_t r = 0; r < 256; r += 15) {
        for (int32_t g = 0; g < 256; g += 5) {
            for (int32_t b = 0; b < 256; b += 15) {
                const int32_t index = quantizer.Map(r, g, b);
                ASSERT_GE(index, 0);
                ASSERT_LT(index, 256);
                int32_t best = 1000;
                for (int32_t k = 0; k < 256; ++k) best = std::min(best, Distance(palette, k, r, g, b));
                ASSERT_EQ(Distance(palette, index, r, g, b), best) << r << "," << g << "," << b;
            }
        }
    }
}

// Every learned colour keeps its channel order: a picture of one colour has that exact colour in its
// palette (the first sample moves the winning neuron all the way), and Map finds it.
TEST(ColorQuantizer, OneColourPictureKeepsTheColourInChannelOrder) {
    const std::vector<uint8_t> pixels = giftest::TopDownRgb(giftest::SolidFrame(40, 40, 200, 40, 90));
    ColorQuantizer quantizer(pixels, 70);
    const auto palette = quantizer.Process();
    const int32_t index = quantizer.Map(200, 40, 90);
    EXPECT_EQ(palette[3 * index], 200);
    EXPECT_EQ(palette[3 * index + 1], 40);
    EXPECT_EQ(palette[3 * index + 2], 90);
}

TEST(ColorQuantizer, SmallPicturesAreLearnedFromEveryPixelWhateverTheFactor) {
    struct Case {
        int32_t pixels;
        bool factorMatters;
    };
    for (const Case c : {Case{500, false}, Case{502, false}, Case{503, true}, Case{2000, true}}) {
        const capture::GifFrame frame = giftest::NoiseFrame(c.pixels, 1, 7);
        const std::vector<uint8_t> bytes = giftest::TopDownRgb(frame);
        ColorQuantizer everyPixel(bytes, 1);
        ColorQuantizer sampled(bytes, 70);
        const bool same = everyPixel.Process() == sampled.Process();
        EXPECT_EQ(same, !c.factorMatters) << c.pixels << " pixels (" << bytes.size() << " bytes)";
    }
}

TEST(ColorQuantizer, SamePixelsGiveTheSamePaletteAndIndices) {
    const std::vector<uint8_t> pixels = giftest::TopDownRgb(synthetic::MakeFigureFrame(64, 114, 5));
    ColorQuantizer first(pixels, 70);
    ColorQuantizer second(pixels, 70);
    ASSERT_EQ(first.Process(), second.Process());
    for (size_t i = 0; i < pixels.size(); i += 3) {
        ASSERT_EQ(first.Map(pixels[i], pixels[i + 1], pixels[i + 2]),
                  second.Map(pixels[i], pixels[i + 1], pixels[i + 2]));
    }
}

// The contest over the neurons, eight at a time with AVX2, four with SSE2 or one by one, picks the same
// winners: the same network and palette whatever the picture, its size or the sampling factor. (AVX2 asked
// for where there is none runs the portable contest.)
TEST(ColorQuantizer, EveryContestLearnsTheSameNetwork) {
    struct Case {
        const char* name;
        std::vector<uint8_t> pixels;
        int32_t factor;
    };
    const Case cases[] = {
        {"figure, every pixel", giftest::TopDownRgb(synthetic::MakeFigureFrame(96, 170, 2)), 1},
        {"figure, factor 70", giftest::TopDownRgb(synthetic::MakeFigureFrame(256, 455, 9)), 70},
        {"noise, factor 10", giftest::TopDownRgb(giftest::NoiseFrame(200, 150, 8)), 10},
        {"four levels of noise", giftest::TopDownRgb(giftest::NoiseFrame(120, 90, 5, 4)), 3},
        {"shorter than 1509 bytes", giftest::TopDownRgb(giftest::NoiseFrame(500, 1, 7)), 100},
        {"one colour", giftest::TopDownRgb(giftest::SolidFrame(64, 64, 10, 250, 3)), 30},
    };
    for (const Case& c : cases) {
        ColorQuantizer plain(c.pixels, c.factor, capture::Kernel::Plain);
        const auto palette = plain.Process();
        for (const capture::Kernel kernel : {capture::Kernel::Avx2, capture::Kernel::Portable}) {
            ColorQuantizer other(c.pixels, c.factor, kernel);
            EXPECT_EQ(other.Process(), palette) << c.name << ", " << capture::KernelName(kernel);
            EXPECT_EQ(other.SortedNetwork(), plain.SortedNetwork()) << c.name;
            EXPECT_EQ(other.SearchStart(), plain.SearchStart()) << c.name;
        }
    }
}

// The three contests pick the same winners and leave the same frequencies and biases, step after step, on
// networks where the first smallest distance matters: ties everywhere, ties only in the last lanes, only
// after the bias is counted, at the extremes of the channels, and learned-looking random states.
TEST(ColorQuantizer, PlainSse2AndAvx2ContestsAgree) {
    constexpr int32_t n = ColorQuantizer::kNetSize;
    struct State {
        alignas(32) std::array<int32_t, n> c0, c1, c2, freq, bias;
    };
    struct Case {
        const char* name;
        std::function<void(State&, uint32_t&)> make;  // the network before the first sample
    };
    const auto next = [](uint32_t& seed) {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const Case cases[] = {
        {"every neuron alike",
         [](State& s, uint32_t&) {
             s.c0.fill(100 << 4), s.c1.fill(50 << 4), s.c2.fill(200 << 4);
             s.freq.fill(ColorQuantizer::kIntBias / n), s.bias.fill(0);
         }},
        {"the nearest two in the last lanes",
         [](State& s, uint32_t&) {
             for (int32_t i = 0; i < n; ++i) s.c0[i] = s.c1[i] = s.c2[i] = (i < 254 ? 255 : 0) << 4;
             s.freq.fill(ColorQuantizer::kIntBias / n), s.bias.fill(0);
         }},
        {"ties only once the bias is counted",
         [](State& s, uint32_t&) {
             for (int32_t i = 0; i < n; ++i) {
                 s.c0[i] = s.c1[i] = s.c2[i] = i << 4;
                 s.freq[i] = ColorQuantizer::kIntBias / n;
                 // Samples on neuron j: every neuron from j up is as good once its bias is counted.
                 s.bias[i] = (48 * i) << (ColorQuantizer::kIntBiasShift - ColorQuantizer::kNetBiasShift);
             }
         }},
        {"channels at both ends, large biases",
         [&next](State& s, uint32_t& seed) {
             for (int32_t i = 0; i < n; ++i) {
                 s.c0[i] = (next(seed) & 1) ? 255 << 4 : 0;
                 s.c1[i] = (next(seed) & 1) ? 255 << 4 : 0;
                 s.c2[i] = (next(seed) & 1) ? 255 << 4 : 0;
                 s.freq[i] = static_cast<int32_t>(next(seed) % ColorQuantizer::kIntBias);
                 s.bias[i] = static_cast<int32_t>(next(seed) % (1u << 24)) - (1 << 23);
             }
         }},
        {"random",
         [&next](State& s, uint32_t& seed) {
             for (int32_t i = 0; i < n; ++i) {
                 s.c0[i] = static_cast<int32_t>(next(seed) % (256 << 4));
                 s.c1[i] = static_cast<int32_t>(next(seed) % (256 << 4));
                 s.c2[i] = static_cast<int32_t>(next(seed) % (256 << 4));
                 s.freq[i] = static_cast<int32_t>(next(seed) % 512);
                 s.bias[i] = static_cast<int32_t>(next(seed) % (1u << 20)) - (1 << 19);
             }
         }},
    };
    using Contest = int32_t (*)(const int32_t*, const int32_t*, const int32_t*, int32_t*, int32_t*, int32_t,
                                int32_t, int32_t);
    std::vector<std::pair<const char*, Contest>> contests = {{"SSE2", capture::ContestSse2}};
    if (capture::Avx2Available()) contests.push_back({"AVX2", capture::ContestAvx2});
    for (const Case& c : cases) {
        uint32_t seed = 7;
        State plain;
        c.make(plain, seed);
        std::vector<State> others(contests.size(), plain);
        for (int32_t step = 0; step < 300; ++step) {
            // Samples on the neurons' own values as well as anywhere.
            const int32_t at = static_cast<int32_t>(next(seed) % n);
            const bool onNeuron = step % 2 == 0;
            const int32_t s0 = onNeuron ? plain.c0[at] : static_cast<int32_t>(next(seed) % 256) << 4;
            const int32_t s1 = onNeuron ? plain.c1[at] : static_cast<int32_t>(next(seed) % 256) << 4;
            const int32_t s2 = onNeuron ? plain.c2[at] : static_cast<int32_t>(next(seed) % 256) << 4;
            const int32_t winner = capture::ContestPlain(plain.c0.data(), plain.c1.data(), plain.c2.data(),
                                                         plain.freq.data(), plain.bias.data(), s0, s1, s2);
            for (size_t k = 0; k < contests.size(); ++k) {
                State& o = others[k];
                ASSERT_EQ(contests[k].second(o.c0.data(), o.c1.data(), o.c2.data(), o.freq.data(), o.bias.data(),
                                             s0, s1, s2),
                          winner)
                    << c.name << ", " << contests[k].first << ", step " << step;
                ASSERT_EQ(o.freq, plain.freq) << c.name << ", " << contests[k].first << ", step " << step;
                ASSERT_EQ(o.bias, plain.bias) << c.name << ", " << contests[k].first << ", step " << step;
            }
        }
    }
}

// 2^31 bytes of training pixels or more (a long movie at a large size) are learned like any others; their
// count once overflowed to a negative number and nothing was learned at all. The buffer is one colour in a
// run of pages mapped again and again, so it costs no memory.
TEST(ColorQuantizer, TrainingBuffersOf2To31BytesAndMoreAreLearned) {
    constexpr size_t kChunk = 3 * 65536;  // a whole number of pixels and of pages
    constexpr size_t kChunks = (size_t{1} << 31) / kChunk + 1;
    const int fd = memfd_create("pelora-training-pixels", 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, kChunk), 0);
    std::vector<uint8_t> pattern(kChunk);
    for (size_t i = 0; i < kChunk; i += 3) {
        pattern[i] = 200;
        pattern[i + 1] = 40;
        pattern[i + 2] = 90;
    }
    ASSERT_EQ(write(fd, pattern.data(), kChunk), static_cast<ssize_t>(kChunk));
    auto* base = static_cast<uint8_t*>(
        mmap(nullptr, kChunk * kChunks, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
    ASSERT_NE(base, MAP_FAILED);
    for (size_t k = 0; k < kChunks; ++k) {
        ASSERT_NE(mmap(base + k * kChunk, kChunk, PROT_READ, MAP_SHARED | MAP_FIXED, fd, 0), MAP_FAILED) << k;
    }
    const std::span<const uint8_t> pixels(base, kChunk * kChunks);
    ASSERT_GT(pixels.size(), size_t{1} << 31);

    // A large sampling factor keeps the number of samples small; the first one moves a neuron onto the
    // colour.
    ColorQuantizer quantizer(pixels, 10000);
    const auto palette = quantizer.Process();
    munmap(base, kChunk * kChunks);
    close(fd);
    const int32_t index = quantizer.Map(200, 40, 90);
    EXPECT_EQ(palette[3 * index], 200);
    EXPECT_EQ(palette[3 * index + 1], 40);
    EXPECT_EQ(palette[3 * index + 2], 90);
}

}  // namespace
