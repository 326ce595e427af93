// The byte layout our files take: header, screen, tables, looping block, frame blocks, trailer.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "GifTestSupport.h"
#include "capture/gif/ColorQuantizer.h"
#include "capture/gif/GifEncoder.h"

namespace {

using capture::GifEncoder;
using capture::GifError;
using capture::GifFrame;
using capture::GifSettings;

// 6 bytes of signature, 7 of screen descriptor and 256 entries of 3 bytes: the first byte after
// the global table is at 781.
constexpr size_t kAfterGlobalTable = 6 + 7 + 768;

// Copies count bytes from at on. There is no range check, so at + count must not pass the end of
// bytes.
std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, size_t at, size_t count) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(at),
            bytes.begin() + static_cast<std::ptrdiff_t>(at + count)};
}

TEST(GifLayout, LoopingBlockFollowsTheRepeatCount) {
    const std::vector<uint8_t> netscape = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S',
                                           'C',  'A',  'P',  'E', '2', '.', '0'};
    struct Case {
        int32_t repeat;
        bool hasBlock;
        uint8_t low;
        uint8_t high;
    };
    // -1 stands for no block at all and 0 is written as a count of 0. 300 needs both bytes, low
    // one first: 300 = 1 * 256 + 44.
    for (const Case c :
         {Case{-1, false, 0, 0}, Case{0, true, 0, 0}, Case{3, true, 3, 0}, Case{300, true, 44, 1}}) {
        GifSettings settings;
        settings.Repeat = c.repeat;
        const GifFrame frame = giftest::NoiseFrame(8, 4, 1);
        const std::vector<uint8_t> bytes = giftest::EncodeToBytes({&frame, 1}, settings);
        if (!c.hasBlock) {
            // Without the looping block, the graphic control extension of the first frame follows
            // the table directly.
            EXPECT_EQ(Slice(bytes, kAfterGlobalTable, 2), (std::vector<uint8_t>{0x21, 0xF9})) << c.repeat;
            continue;
        }
        std::vector<uint8_t> block = netscape;
        // A sub-block of 3 bytes: the id 1 and the 16-bit count, then the terminator. With the 14
        // bytes before it, the whole block is 19 bytes long.
        block.insert(block.end(), {0x03, 0x01, c.low, c.high, 0x00});
        EXPECT_EQ(Slice(bytes, kAfterGlobalTable, block.size()), block) << c.repeat;
        giftest::DecodedGif gif;
        ASSERT_EQ(giftest::DecodeWithGiflib(bytes, gif), "");
        EXPECT_EQ(gif.LoopCount, c.repeat);
    }
}

TEST(GifLayout, DelayIsRoundedToHundredthsHalfToEven) {
    struct Case {
        int32_t ms;
        int32_t hundredths;
    };
    // The two ties show the rule: 125 ms is 12.5 and goes down to the even 12, 135 ms is 13.5 and
    // goes up to the even 14. 67 ms is 6.7 and becomes 7, 4 ms is 0.4 and becomes 0, and a
    // negative delay ends as 0.
    for (const Case c : {Case{67, 7}, Case{125, 12}, Case{135, 14}, Case{50, 5}, Case{4, 0}, Case{-30, 0}}) {
        GifEncoder encoder;
        encoder.SetDelay(c.ms);
        EXPECT_EQ(encoder.FrameDelay(), c.hundredths) << c.ms << " ms";
    }
    GifSettings settings;
    // The same tie again, this time through a whole file, to see that the rounded value reaches
    // the control block of every frame.
    settings.DelayMs = 125;
    const std::vector<GifFrame> frames = {giftest::NoiseFrame(4, 4, 1), giftest::NoiseFrame(4, 4, 2)};
    giftest::DecodedGif gif;
    ASSERT_EQ(giftest::DecodeWithGiflib(giftest::EncodeToBytes(frames, settings), gif), "");
    ASSERT_EQ(gif.Frames.size(), 2u);
    EXPECT_EQ(gif.Frames[0].Delay, 12);
    EXPECT_EQ(gif.Frames[1].Delay, 12);
}

TEST(GifLayout, OnePixelFileBytes) {
    const GifFrame frame = giftest::SolidFrame(1, 1, 10, 20, 30);
    GifSettings settings;
    settings.Repeat = -1;
    settings.DelayMs = 0;
    settings.Quality = 10;
    const std::vector<uint8_t> bytes = giftest::EncodeToBytes({&frame, 1}, settings);

    const std::vector<uint8_t> rgb = {10, 20, 30};
    // The palette and index are computed with the quantizer itself from the same pixel and
    // quality. The test thus fixes the file's layout and doesn't break when the quantizer picks
    // its colours differently.
    capture::ColorQuantizer quantizer(rgb, 10);
    const auto palette = quantizer.Process();
    const uint32_t index = static_cast<uint32_t>(quantizer.Map(10, 20, 30));
    // Three 9-bit codes packed from the lowest bit up: clear (256) at bit 0, the index at bit 9,
    // end (257) at bit 18. For index 5 this gives 0x04040B00, written as 00 0B 04 04.
    const uint32_t bits = 256u | index << 9 | 257u << 18;

    // The size is 1 x 1 with the low byte first. 0xF7 announces a global table of 256 entries, and
    // the background index and aspect ratio are 0.
    std::vector<uint8_t> expected = {'G', 'I', 'F', '8', '9', 'a', 0x01, 0x00, 0x01, 0x00, 0xF7, 0x00, 0x00};
    expected.insert(expected.end(), palette.begin(), palette.end());
    // Graphic control extension with a delay of 0 and no transparent colour.
    expected.insert(expected.end(), {0x21, 0xF9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00});
    // Image descriptor: position 0, 0, size 1 x 1, and a last byte of 0 because the first frame
    // uses the global table.
    expected.insert(expected.end(), {0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00});
    expected.insert(expected.end(),
                    {0x08, 0x04, static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                     static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24), 0x00});
    expected.push_back(0x3B);
    EXPECT_EQ(bytes, expected);
}

// One frame carries no local table; every later frame carries its own 256 entries, even when they equal the
// global ones.
TEST(GifLayout, EveryFrameButTheFirstHasALocalTable) {
    std::vector<GifFrame> frames;
    for (uint32_t i = 0; i < 4; ++i) frames.push_back(giftest::NoiseFrame(16, 8, i));
    // 6 takes one palette for the whole file and 0 takes a palette per frame. Both must give the
    // same block structure, so only the table contents are checked differently below.
    for (const int32_t framesPerSample : {6, 0}) {
        for (const size_t count : {size_t{1}, size_t{4}}) {
            GifSettings settings;
            settings.FramesPerColorSample = framesPerSample;
            const std::vector<uint8_t> bytes = giftest::EncodeToBytes({frames.data(), count}, settings);
            giftest::DecodedGif gif;
            ASSERT_EQ(giftest::DecodeWithGiflib(bytes, gif), "");
            ASSERT_EQ(gif.Frames.size(), count);
            EXPECT_FALSE(gif.Frames[0].HasLocalTable);
            for (size_t i = 1; i < count; ++i) {
                ASSERT_TRUE(gif.Frames[i].HasLocalTable) << i;
                EXPECT_EQ(gif.Frames[i].LocalTable.size(), 768u);
                if (framesPerSample > 0) {
                    EXPECT_EQ(gif.Frames[i].LocalTable, gif.GlobalTable);
                }
            }
            // Every block has a fixed size apart from the image data, whose sub-blocks we step over.
            size_t at = kAfterGlobalTable + 19;
            // The walk starts at 781 + 19 = 800, just past the looping block, and each step lands
            // on the next block only if every size before it was right.
            for (size_t i = 0; i < count; ++i) {
                ASSERT_EQ(bytes[at], 0x21);
                at += 8;
                ASSERT_EQ(bytes[at], 0x2C);
                // 0x87 is the local table flag plus the size field 7, which means 2^(7 + 1) = 256
                // entries.
                ASSERT_EQ(bytes[at + 9], i == 0 ? 0x00 : 0x87);
                at += 10 + (i == 0 ? 0 : 768);
                // The slice runs to the end of the file because the length of the image data isn't
                // known beforehand. The decoder stops at the block terminator and BytesUsed says
                // how far that was.
                at += giftest::DecodeLzw(Slice(bytes, at, bytes.size() - at)).BytesUsed;
            }
            // Exactly one byte may be left after the last frame, the trailer.
            EXPECT_EQ(at + 1, bytes.size());
            EXPECT_EQ(bytes.back(), 0x3B);
        }
    }
}

TEST(GifLayout, MisuseFailsWithItsMessage) {
    struct Case {
        const char* name;
        // Runs the calls of one case and returns the status of the last one, which is the one
        // compared.
        std::function<capture::GifStatus(GifEncoder&, std::ostringstream&)> steps;
        GifError error;
        const char* message;
    };
    const GifFrame frame = giftest::NoiseFrame(4, 4, 1);
    const Case cases[] = {
        {"frame before Start", [&](GifEncoder& e, std::ostringstream&) { return e.AddFrame(frame); },
         GifError::InvalidState, "Call Start() before adding frames to the gif."},
        {"null frame",
         [&](GifEncoder& e, std::ostringstream& out) {
             e.Start(&out);
             return e.AddFrame(nullptr);
         },
         GifError::InvalidArgument, "Can't add a null frame to the gif."},
        {"null frame before Start", [&](GifEncoder& e, std::ostringstream&) { return e.AddFrame(nullptr); },
         GifError::InvalidArgument, "Can't add a null frame to the gif."},
        {"Finish twice",
         [&](GifEncoder& e, std::ostringstream& out) {
             e.Start(&out);
             e.BuildGlobalPalette({&frame, 1});
             e.AddFrame(frame);
             EXPECT_TRUE(e.Finish().Ok());
             return e.Finish();
         },
         GifError::InvalidState, "Can't finish a non-started gif."},
        {"Finish before Start", [&](GifEncoder& e, std::ostringstream&) { return e.Finish(); },
         GifError::InvalidState, "Can't finish a non-started gif."},
        {"null stream",
         [&](GifEncoder& e, std::ostringstream&) { return e.Start(static_cast<std::ostream*>(nullptr)); },
         GifError::InvalidArgument, "Stream is null."},
    };
    // Every case has a new encoder and stream, so the state left by one misuse can't change the
    // message of the next.
    for (const Case& c : cases) {
        GifEncoder encoder;
        std::ostringstream out;
        const capture::GifStatus status = c.steps(encoder, out);
        EXPECT_EQ(status.Error, c.error) << c.name;
        EXPECT_EQ(status.Message, c.message) << c.name;
    }
}

// A frame that a file can't hold correctly is refused instead of writing a damaged file.
TEST(GifLayout, FramesThatDontFitAreRefused) {
    GifFrame shortData = giftest::NoiseFrame(8, 8, 1);
    // One pixel is missing: 252 bytes where 8 x 8 pixels need 256.
    shortData.Data.resize(shortData.Data.size() - 4);
    GifFrame tooWide;
    // Sizes are stored in 16 bits, so 65535 is the widest a file can state. Data has all 280,000
    // bytes, which rules out missing data as the reason for the refusal.
    tooWide.Width = 70000;
    tooWide.Height = 1;
    tooWide.Data.resize(70000 * 4);
    const GifFrame first = giftest::NoiseFrame(8, 8, 2);
    const GifFrame otherSize = giftest::NoiseFrame(8, 9, 3);
    struct Case {
        const char* name;
        const GifFrame* frame;
    };
    for (const Case c :
         {Case{"data too short", &shortData}, Case{"too wide", &tooWide}, Case{"other size", &otherSize}}) {
        GifEncoder encoder;
        // With 0, frames can be added without a call to BuildGlobalPalette, as the successful
        // first AddFrame below shows.
        encoder.SetFramesPerColorSample(0);
        std::ostringstream out;
        ASSERT_TRUE(encoder.Start(&out).Ok());
        // The first frame settles the size as 8 x 8, which makes the 8 x 9 frame wrong later.
        ASSERT_TRUE(encoder.AddFrame(first).Ok());
        const capture::GifStatus status = encoder.AddFrame(*c.frame);
        EXPECT_EQ(status.Error, GifError::InvalidArgument) << c.name;
        // The failure sticks: the file is incomplete, so finishing reports it instead of success.
        EXPECT_EQ(encoder.Finish().Message, status.Message) << c.name;
    }
}

}  // namespace
