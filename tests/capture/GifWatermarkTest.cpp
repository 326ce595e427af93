// The watermark sits on the frame's bottom-right corner, blended by its alpha.
#include <gtest/gtest.h>

#include "GifTestSupport.h"
#include "capture/gif/GifPixels.h"

namespace {

using capture::GifFrame;

// Starts from an empty vector because the function under test appends to what it is given.
std::vector<uint8_t> Read(const GifFrame& frame, const GifFrame* watermark) {
    std::vector<uint8_t> rgb;
    capture::AppendFramePixels(frame, watermark, rgb);
    return rgb;
}

TEST(GifWatermark, ReaderGivesTopRowFirstWithoutAlpha) {
    const GifFrame frame = giftest::NoiseFrame(13, 7, 3);
    EXPECT_EQ(Read(frame, nullptr), giftest::TopDownRgb(frame));
}

// A 64 x 32 watermark on a 256 x 144 frame: its alpha runs over all 256 values so every weight is used.
TEST(GifWatermark, ChangesOnlyTheBottomRightCorner) {
    const GifFrame frame = giftest::NoiseFrame(256, 144, 1);
    GifFrame mark = giftest::NoiseFrame(64, 32, 2);
    // The mark has 2048 pixels, so each alpha value from 0 to 255 occurs eight times.
    for (size_t p = 0; p < mark.Data.size() / 4; ++p) mark.Data[4 * p + 3] = static_cast<uint8_t>(p % 256);

    const std::vector<uint8_t> plain = Read(frame, nullptr);
    const std::vector<uint8_t> marked = Read(frame, &mark);
    const auto& alpha = capture::WatermarkAlphaTable();
    int32_t changed = 0;
    for (int32_t row = 0; row < 144; ++row) {
        const int32_t stored = 143 - row;
        for (int32_t x = 0; x < 256; ++x) {
            const size_t at = 3 * (static_cast<size_t>(row) * 256 + x);
            // The corner starts at column 256 - 64 = 192. Stored rows count from the bottom, so
            // its 32 rows are stored rows 0 to 31, which are output rows 112 to 143.
            const bool inCorner = x >= 192 && stored < 32;
            for (int c = 0; c < 3; ++c) {
                if (!inCorner) {
                    ASSERT_EQ(marked[at + c], plain[at + c]) << x << "," << stored;
                    continue;
                }
                // Frame and mark are both stored bottom row first and share the bottom edge, so
                // the stored row is the same in both and only x is shifted.
                const uint8_t* b = &mark.Data[4 * (static_cast<size_t>(stored) * 64 + (x - 192))];
                const uint8_t expected = capture::BlendChannel(plain[at + c], b[c], alpha[b[3]]);
                ASSERT_EQ(marked[at + c], expected);
                // The two ends of the alpha range must be exact: 0 leaves the frame's byte alone
                // and 255 gives the mark's byte, with no rounding loss.
                if (b[3] == 0) {
                    ASSERT_EQ(marked[at + c], plain[at + c]);
                }
                if (b[3] == 255) {
                    ASSERT_EQ(marked[at + c], b[c]);
                }
                // Counts channels, not pixels. The corner has 6144 of them, and the check after
                // the loops wants more than a third changed, so a mark that is never drawn can't
                // pass.
                changed += marked[at + c] != plain[at + c];
            }
        }
    }
    EXPECT_GT(changed, 64 * 32);
}

TEST(GifWatermark, BlendIsFloatLerpTruncated) {
    struct Case {
        uint8_t a, b, alpha, result;
    };
    // a + (b - a) * alpha / 255 in 32-bit float, then truncated toward zero.
    const Case cases[] = {{100, 200, 128, 150}, {0, 255, 255, 255}, {255, 0, 255, 0},  {200, 10, 1, 199},
                          {10, 11, 255, 11},    {10, 11, 254, 10},  {90, 90, 77, 90},  {0, 255, 0, 0},
                          {51, 204, 85, 102},   {255, 0, 1, 254},   {3, 250, 200, 196}};
    const auto& alpha = capture::WatermarkAlphaTable();
    // Exact comparison is right here, since 0 / 255 and 255 / 255 have no rounding error in float.
    EXPECT_EQ(alpha[0], 0.0f);
    EXPECT_EQ(alpha[255], 1.0f);
    // Cases where rounding would give another result: 3 to 250 at alpha 200 is about 196.7 and
    // gives 196, and 10 to 11 at alpha 254 is about 10.996 and gives 10.
    for (const Case c : cases) {
        // The int casts make a failure print numbers, as uint8_t would print as characters.
        EXPECT_EQ(capture::BlendChannel(c.a, c.b, alpha[c.alpha]), c.result)
            << int{c.a} << " under " << int{c.b} << " at alpha " << int{c.alpha};
    }
}

// A watermark larger than the frame keeps its bottom-right part: its left columns and top rows are cut off.
TEST(GifWatermark, LargerWatermarkIsCutOnTheLeftAndTop) {
    const GifFrame frame = giftest::NoiseFrame(32, 16, 5);
    // 40 x 30 over 32 x 16: the left 8 columns and the top 14 rows fall outside the frame.
    const GifFrame mark = giftest::NoiseFrame(40, 30, 6);  // opaque
    const std::vector<uint8_t> marked = Read(frame, &mark);
    for (int32_t row = 0; row < 16; ++row) {
        const int32_t stored = 15 - row;
        for (int32_t x = 0; x < 32; ++x) {
            // Column x of the frame shows column x + 8 of the mark. Rows need no shift because
            // both count from the bottom, and as the mark is opaque its bytes must come through
            // unchanged.
            const uint8_t* b = &mark.Data[4 * (static_cast<size_t>(stored) * 40 + x + 8)];
            for (int c = 0; c < 3; ++c) ASSERT_EQ(marked[3 * (static_cast<size_t>(row) * 32 + x) + c], b[c]);
        }
    }
}

}  // namespace
