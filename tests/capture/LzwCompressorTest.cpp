#include "capture/gif/LzwCompressor.h"

#include <gtest/gtest.h>

#include "GifTestSupport.h"
#include "ReferenceLzw.h"

namespace {

std::vector<uint8_t> Compress(int32_t width, int32_t height, const std::vector<uint8_t>& indices) {
    std::vector<uint8_t> out;
    capture::LzwCompressor compressor(width, height, indices, 8);
    compressor.Encode(out);
    return out;
}

std::vector<uint8_t> RandomIndices(size_t count, uint32_t seed, int32_t levels = 256) {
    std::vector<uint8_t> indices(count);
    uint32_t state = seed;
    for (auto& index : indices) {
        state = state * 1664525u + 1013904223u;
        index = static_cast<uint8_t>((state >> 24) % levels);
    }
    return indices;
}

// The clear code, the index and the end code at 9 bits each: 27 bits in one sub-block of 4 bytes.
TEST(LzwCompressor, OnePixelImageBytes) {
    for (const uint8_t index : {uint8_t{0}, uint8_t{5}, uint8_t{255}}) {
        const uint32_t bits = 256u | static_cast<uint32_t>(index) << 9 | 257u << 18;
        const std::vector<uint8_t> expected = {0x08,
                                               0x04,
                                               static_cast<uint8_t>(bits),
                                               static_cast<uint8_t>(bits >> 8),
                                               static_cast<uint8_t>(bits >> 16),
                                               static_cast<uint8_t>(bits >> 24),
                                               0x00};
        EXPECT_EQ(Compress(1, 1, {index}), expected) << int{index};
    }
}

TEST(LzwCompressor, IndependentDecoderReadsBackEveryIndex) {
    struct Case {
        const char* name;
        std::vector<uint8_t> indices;
    };
    std::vector<uint8_t> ramp(70000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> runs;
    for (int i = 0; i < 400; ++i)
        runs.insert(runs.end(), static_cast<size_t>(1 + i % 97), static_cast<uint8_t>(i * 7));
    const Case cases[] = {
        {"constant", std::vector<uint8_t>(116480, 42)},
        {"ramp", ramp},
        {"runs", runs},
        {"four levels", RandomIndices(50000, 3, 4)},
        {"noise", RandomIndices(50000, 9)},
        {"two pixels", {7, 7}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> data = Compress(static_cast<int32_t>(c.indices.size()), 1, c.indices);
        const giftest::LzwTrace trace = giftest::DecodeLzw(data);
        EXPECT_EQ(trace.Error, "") << c.name;
        EXPECT_EQ(trace.MinCodeSize, 8) << c.name;
        EXPECT_EQ(trace.BytesUsed, data.size()) << c.name;
        EXPECT_TRUE(trace.Indices == c.indices) << c.name;
    }
}

// Codes 258..4095 hold 3838 strings; the next new string clears the table with a 12-bit clear code,
// after which codes are 9 bits wide again.
TEST(LzwCompressor, ClearCodeFollowsThe3838thNewString) {
    const std::vector<uint8_t> indices = RandomIndices(30000, 11);
    const giftest::LzwTrace trace = giftest::DecodeLzw(Compress(30000, 1, indices));
    ASSERT_EQ(trace.Error, "");
    ASSERT_TRUE(trace.Indices == indices);
    ASSERT_GE(trace.Clears.size(), 3u);
    EXPECT_EQ(trace.Clears[0], (std::pair<size_t, int32_t>{0, 9}));
    // After a clear: one code that adds nothing, then 3838 codes that each add a string.
    EXPECT_EQ(trace.Clears[1], (std::pair<size_t, int32_t>{1 + 3839, 12}));
    EXPECT_EQ(trace.Clears[2], (std::pair<size_t, int32_t>{2 * (1 + 3839), 12}));
}

TEST(LzwCompressor, SubBlocksHold254BytesExceptTheLast) {
    const std::vector<uint8_t> indices = RandomIndices(20000, 5);
    const giftest::LzwTrace trace = giftest::DecodeLzw(Compress(200, 100, indices));
    ASSERT_EQ(trace.Error, "");
    ASSERT_GT(trace.SubBlockSizes.size(), 10u);
    for (size_t i = 0; i + 1 < trace.SubBlockSizes.size(); ++i) ASSERT_EQ(trace.SubBlockSizes[i], 254u) << i;
    EXPECT_GE(trace.SubBlockSizes.back(), 1u);
    EXPECT_LE(trace.SubBlockSizes.back(), 254u);
}

// The compressor writes exactly the bytes of the step-by-step reference: whatever strings the images make,
// wherever the code width grows or the table clears, however the last sub-block ends.
TEST(LzwCompressor, WritesTheReferenceBytes) {
    struct Case {
        std::string name;
        std::vector<uint8_t> indices;
    };
    std::vector<Case> cases = {
        {"no pixels", {}},
        {"one pixel", {200}},
        {"constant", std::vector<uint8_t>(116480, 9)},
        {"noise", RandomIndices(116480, 21)},
        {"two levels", RandomIndices(90000, 4, 2)},
        {"sixteen levels", RandomIndices(90000, 8, 16)},
    };
    std::vector<uint8_t> gradient;
    for (int y = 0; y < 455; ++y)
        for (int x = 0; x < 256; ++x) gradient.push_back(static_cast<uint8_t>((x / 3 + y / 5) % 256));
    cases.push_back({"gradient", gradient});
    // Flat stretches (where each code's last extension is tried first) and grain (where it is not) in turn,
    // their borders anywhere; and long runs of four levels, whose table clears while that is on.
    std::vector<uint8_t> flatAndGrain;
    for (uint32_t k = 0; k < 60; ++k) {
        flatAndGrain.insert(flatAndGrain.end(), 300 + k * 37, static_cast<uint8_t>(k * 13));
        const std::vector<uint8_t> grain = RandomIndices(500 + k * 53, k);
        flatAndGrain.insert(flatAndGrain.end(), grain.begin(), grain.end());
    }
    cases.push_back({"flat and grain in turn", flatAndGrain});
    std::vector<uint8_t> fourLevelRuns;
    const std::vector<uint8_t> lengths = RandomIndices(6000, 17, 64);
    const std::vector<uint8_t> levels = RandomIndices(6000, 19, 4);
    for (size_t k = 0; k < lengths.size(); ++k)
        fourLevelRuns.insert(fourLevelRuns.end(), 1 + lengths[k], levels[k]);
    cases.push_back({"runs of four levels", fourLevelRuns});
    // Short images of every length around the first width changes and the first clear.
    for (const size_t length : {2, 3, 255, 256, 257, 510, 511, 512, 513, 3838, 3839, 3840, 3841, 7681}) {
        cases.push_back(
            {"noise of " + std::to_string(length), RandomIndices(length, static_cast<uint32_t>(length))});
    }
    for (const Case& c : cases) {
        const auto width = static_cast<int32_t>(c.indices.size());
        std::vector<uint8_t> expected;
        giftest::ReferenceLzw(width, 1, c.indices, 8).Encode(expected);
        EXPECT_EQ(Compress(width, 1, c.indices), expected) << c.name;
    }
}

}  // namespace
