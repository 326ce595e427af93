// The compositor's row kernels against source-over worked out one pixel at a time: every row length from one
// to forty (every way a row can end against four- and eight-pixel steps), straight, mirrored and gathered
// sources, tinted or not, with the four-pixel rows and, where the processor has AVX2, the eight-pixel ones.
// The destination around the row is left as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/SoftRaster.h"

namespace {

using engine::RowSource;

uint32_t Mul255(uint32_t a, uint32_t b) {
    const uint32_t x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

// Premultiplied source-over of one pixel, tinted first when factors are given: each channel on its own.
uint32_t OverOne(uint32_t s, uint32_t d, const uint32_t* tint) {
    if (tint)
        s = (Mul255(s >> 24, tint[0]) << 24) | (Mul255((s >> 16) & 255, tint[1]) << 16) |
            (Mul255((s >> 8) & 255, tint[2]) << 8) | Mul255(s & 255, tint[3]);
    const uint32_t inv = 255 - (s >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= (((s >> shift) & 255) + Mul255((d >> shift) & 255, inv)) << shift;
    return out;
}

struct Kernel {
    const char* name;
    bool wide;
};
void PrintTo(const Kernel& kernel, std::ostream* os) {
    *os << kernel.name;
}

class BlendRowTest : public ::testing::TestWithParam<Kernel> {
protected:
    void TearDown() override { engine::SoftRaster::SetWideRows(true); }
};

TEST_P(BlendRowTest, EveryLengthAndSourceGivesSourceOverPixelByPixel) {
    const Kernel kernel = GetParam();
    if (kernel.wide && !engine::SoftRaster::WideRowsAvailable()) GTEST_SKIP() << "this processor has no AVX2";
    engine::SoftRaster::SetWideRows(kernel.wide);

    // Source pixels of every kind in an irregular order: opaque, transparent and translucent ones, runs of
    // opaque and of transparent ones long enough to fill whole steps.
    constexpr int kWidth = 64;
    std::vector<uint32_t> source(kWidth);
    for (int x = 0; x < kWidth; ++x) {
        const int roll = (x * 37 + 11) % 23;
        const uint8_t a = (x >= 40 && x < 52)   ? 255
                          : (x >= 20 && x < 30) ? 0
                          : roll < 8            ? 255
                          : roll < 11           ? 0
                                                : static_cast<uint8_t>(roll * 11);
        source[static_cast<size_t>(x)] =
            engine::Premultiply(static_cast<uint8_t>(x * 5), static_cast<uint8_t>(200 - x), 77, a);
    }
    std::vector<int> gathered(kWidth);  // an enlarged picture, each source column read about twice
    for (int i = 0; i < kWidth; ++i) gathered[static_cast<size_t>(i)] = (i * 5 + 3) / 9;
    uint32_t tint[4];
    engine::TintFactors({230, 128, 60, 200}, tint);

    struct Source {
        RowSource kind;
        const char* name;
    };
    const Source sources[] = {{RowSource::Straight, "straight"},
                              {RowSource::Mirrored, "mirrored"},
                              {RowSource::Gathered, "gathered"}};
    for (const Source& src : sources)
        for (const bool tinted : {false, true})
            for (int first : {0, 17})  // rows that start on a step of the source and between steps
                for (int n = 1; n <= 40; ++n) {
                    std::vector<uint32_t> dst(kWidth + 16), want;
                    for (size_t i = 0; i < dst.size(); ++i)
                        dst[i] = (i % 3 == 0) ? 0xFF3060C0u
                                              : engine::Premultiply(200, 40, 90, static_cast<uint8_t>(i * 9));
                    want = dst;
                    uint32_t* drow = dst.data() + 5;
                    const int* cols = gathered.data() + first;
                    const uint32_t* base = src.kind == RowSource::Straight   ? source.data() + first
                                           : src.kind == RowSource::Mirrored ? source.data() + first + n - 1
                                                                             : source.data();
                    for (int i = 0; i < n; ++i) {
                        const uint32_t s = src.kind == RowSource::Straight   ? base[i]
                                           : src.kind == RowSource::Mirrored ? base[-i]
                                                                             : base[cols[i]];
                        want[static_cast<size_t>(5 + i)] =
                            OverOne(s, want[static_cast<size_t>(5 + i)], tinted ? tint : nullptr);
                    }
                    engine::BlendRow(src.kind, base, cols, drow, n, tinted ? tint : nullptr);
                    ASSERT_EQ(dst, want) << kernel.name << ", " << src.name << (tinted ? ", tinted" : "")
                                         << ", " << n << " pixels from source column " << first;
                }
}

INSTANTIATE_TEST_SUITE_P(Kernels, BlendRowTest,
                         ::testing::Values(Kernel{"four-pixel rows", false},
                                           Kernel{"eight-pixel rows", true}),
                         [](const ::testing::TestParamInfo<Kernel>& info) {
                             return std::string(info.param.wide ? "EightPixel" : "FourPixel");
                         });

}  // namespace
