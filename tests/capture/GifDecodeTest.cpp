// Files decoded by giflib hold exactly the palettes and indices the quantiser gives for our pixels, and
// the bytes never depend on threads, the colour cache or the run.
#include <gtest/gtest.h>

#include <sstream>

#include "GifTestSupport.h"
#include "SyntheticMovie.h"
#include "capture/gif/ColorQuantizer.h"
#include "capture/gif/GifEncoder.h"
#include "capture/gif/GifPixels.h"
#include "support/TempDir.h"

namespace {

using capture::ColorQuantizer;
using capture::GifFrame;
using capture::GifSettings;

// Joins the frames' top-down RGB pixels in the order `which` lists them, to rebuild the training
// input the encoder is expected to collect.
std::vector<uint8_t> Concatenate(const std::vector<GifFrame>& frames, const std::vector<size_t>& which) {
    std::vector<uint8_t> rgb;
    for (size_t i : which) {
        const std::vector<uint8_t> one = giftest::TopDownRgb(frames[i]);
        rgb.insert(rgb.end(), one.begin(), one.end());
    }
    return rgb;
}

// Gives one palette index per pixel. The loop reads three bytes at a time, so the size of `rgb`
// must be a multiple of three, and the quantizer must have run Process() first, as it has in the
// tests here.
std::vector<uint8_t> MapAll(const ColorQuantizer& quantizer, const std::vector<uint8_t>& rgb) {
    std::vector<uint8_t> indices;
    for (size_t i = 0; i < rgb.size(); i += 3) {
        indices.push_back(static_cast<uint8_t>(quantizer.Map(rgb[i], rgb[i + 1], rgb[i + 2])));
    }
    return indices;
}

// Thirteen frames make a step of 6 pick frames 0, 6 and 12, so the last frame trains the palette
// too and most frames are mapped with colours learned from others.
class GifDecode : public ::testing::Test {
protected:
    static constexpr int32_t kWidth = 72;
    static constexpr int32_t kHeight = 128;
    std::vector<GifFrame> frames = synthetic::MakeFigureMovie(kWidth, kHeight, 13);
    GifFrame watermark = giftest::NoiseFrame(20, 12, 4);
    testing_support::TempDir dir{"pelora-gif"};

    void SetUp() override {
        // Alpha is every fourth byte, starting at 3. The cast keeps the low eight bits, so the
        // first three pixels get 111, 3 and 151, and the watermark is blended at many strengths.
        for (size_t i = 3; i < watermark.Data.size(); i += 4)
            watermark.Data[i] = static_cast<uint8_t>(i * 37);
    }
};

TEST_F(GifDecode, PalettesAndIndicesAreTheQuantizersOwn) {
    struct Case {
        const char* name;
        int32_t framesPerSample;
        bool watermarked;
        int32_t quality;
    };
    // A step of 0 gives each frame a palette of its own; a step above 0 trains one palette that
    // all frames share.
    const Case cases[] = {
        {"palette from every 6th frame", 6, false, 70}, {"palette from every frame", 1, false, 10},
        {"palette of each frame's own", 0, false, 70},  {"every 6th frame, watermarked", 6, true, 30},
        {"each frame's own, watermarked", 0, true, 30},
    };
    for (const Case& c : cases) {
        GifSettings settings;
        settings.FramesPerColorSample = c.framesPerSample;
        settings.Quality = c.quality;
        settings.Watermark = c.watermarked ? &watermark : nullptr;
        settings.Threads = 3;
        const std::string path = (dir / "movie.gif").string();
        ASSERT_TRUE(capture::EncodeGifFile(path, frames, settings).Ok()) << c.name;
        giftest::DecodedGif gif;
        ASSERT_EQ(giftest::DecodeWithGiflib(giftest::ReadFile(path), gif), "") << c.name;
        EXPECT_EQ(gif.Width, kWidth);
        EXPECT_EQ(gif.Height, kHeight);
        EXPECT_EQ(gif.LoopCount, 0);
        ASSERT_EQ(gif.Frames.size(), frames.size()) << c.name;

        std::unique_ptr<ColorQuantizer> global;
        std::vector<uint8_t> training;
        // The shared palette learns from the frames without the watermark, even in the watermarked
        // case. The expected quantizer is therefore built from the untouched frames, not from the
        // blended pixels used for mapping below.
        if (c.framesPerSample > 0) {
            std::vector<size_t> sampled;
            for (size_t i = 0; i < frames.size(); i += static_cast<size_t>(c.framesPerSample))
                sampled.push_back(i);
            training = Concatenate(frames, sampled);
            global = std::make_unique<ColorQuantizer>(training, c.quality);
            global->Process();
        }
        for (size_t i = 0; i < frames.size(); ++i) {
            // The watermark is blended by the encoder's reader, whose corner is tested on its own.
            std::vector<uint8_t> rgb;
            capture::AppendFramePixels(frames[i], settings.Watermark, rgb);
            std::unique_ptr<ColorQuantizer> own;
            // With no shared palette, the frame's quantizer learns from the same pixels it will
            // map, so here the blended watermark does take part in the learning.
            if (!global) {
                own = std::make_unique<ColorQuantizer>(rgb, c.quality);
                own->Process();
            }
            const ColorQuantizer& quantizer = global ? *global : *own;
            const std::vector<uint8_t> table(quantizer.Palette().begin(), quantizer.Palette().end());
            const giftest::DecodedFrame& decoded = gif.Frames[i];
            // The first frame's colours sit in the file's global table and each later frame
            // carries a local table, even when all of them share one palette.
            EXPECT_EQ(i == 0 ? gif.GlobalTable : decoded.LocalTable, table) << c.name << ", frame " << i;
            // GIF counts delays in hundredths of a second, so 7 means 70 ms. The settings above
            // leave the delay at its default.
            EXPECT_EQ(decoded.Delay, 7);
            // Covers all 72 x 128 = 9216 indices of the frame. The first frame that differs ends
            // the test, so later frames and cases are not reported.
            ASSERT_TRUE(decoded.Indices == MapAll(quantizer, rgb)) << c.name << ", frame " << i;
        }
    }
}

TEST(GifTraining, FramesThatTrainThePalette) {
    struct Case {
        size_t frames;
        std::vector<size_t> sampled;
    };
    // The sampled frames are the multiples of 6 below the frame count: 45 frames reach 42, while
    // 42 frames stop at 36 because index 42 is just past the end. A single frame still trains on
    // itself.
    const Case cases[] = {
        {45, {0, 6, 12, 18, 24, 30, 36, 42}},
        {42, {0, 6, 12, 18, 24, 30, 36}},
        {1, {0}},
    };
    const std::vector<GifFrame> movie = synthetic::MakeFigureMovie(24, 16, 45);
    for (const Case& c : cases) {
        const std::vector<GifFrame> frames(movie.begin(),
                                           movie.begin() + static_cast<std::ptrdiff_t>(c.frames));
        const std::vector<uint8_t> expected = Concatenate(frames, c.sampled);
        // Checks the helper before its result is trusted as the expectation: 8 sampled frames of
        // 24 x 16 RGB pixels are 9216 bytes.
        EXPECT_EQ(expected.size(), c.sampled.size() * 24 * 16 * 3);
        EXPECT_TRUE(capture::CollectTrainingPixels(frames, 6) == expected) << c.frames << " frames";

        ColorQuantizer quantizer(expected, 70);
        const auto palette = quantizer.Process();
        // Left at the defaults on purpose of the comparison below: an encode with default settings
        // must yield the palette learned with a step of 6 and quality 70.
        GifSettings settings;
        giftest::DecodedGif gif;
        ASSERT_EQ(giftest::DecodeWithGiflib(giftest::EncodeToBytes(frames, settings), gif), "");
        EXPECT_EQ(gif.GlobalTable, std::vector<uint8_t>(palette.begin(), palette.end()))
            << c.frames << " frames";
    }
}

TEST(GifTraining, WatermarkIsNotLearned) {
    const std::vector<GifFrame> frames = synthetic::MakeFigureMovie(64, 40, 7);
    const GifFrame mark = giftest::SolidFrame(30, 20, 0, 255, 0);
    GifSettings plain;
    GifSettings marked;
    marked.Watermark = &mark;
    giftest::DecodedGif a, b;
    ASSERT_EQ(giftest::DecodeWithGiflib(giftest::EncodeToBytes(frames, plain), a), "");
    ASSERT_EQ(giftest::DecodeWithGiflib(giftest::EncodeToBytes(frames, marked), b), "");
    // Equal tables alone would also pass if the watermark were ignored, so the next check needs
    // the indices to differ, which shows that the mark was drawn.
    EXPECT_EQ(a.GlobalTable, b.GlobalTable);
    EXPECT_NE(a.Frames[0].Indices, b.Frames[0].Indices);
}

// Threads code frames out of order and each keeps its own palette lookup; the file must not show it, nor
// which lookup kernel ran.
TEST(GifDeterminism, SameBytesWhateverTheThreadsTheKernelOrTheRun) {
    const std::vector<GifFrame> movie = synthetic::MakeFigureMovie(128, 228, 21);
    const GifFrame mark = giftest::NoiseFrame(40, 24, 9);
    // Runs everything with one shared palette, then with a palette for each frame.
    // BuildGlobalPalette is called in both modes.
    for (const int32_t framesPerSample : {6, 0}) {
        using Kernel = capture::Kernel;
        // Does a whole encode in the order the encoder is driven here: setters, Start,
        // BuildGlobalPalette, AddFrames, Finish. The checks inside are EXPECT because ASSERT
        // returns without a value and would not compile in a lambda that returns a string.
        // `progress` may be null when the caller doesn't need the indices.
        auto encode = [&](int32_t threads, Kernel kernel, std::vector<int32_t>* progress) {
            std::ostringstream out;
            capture::GifEncoder encoder(0, 70);
            encoder.SetDelay(67);
            encoder.SetWatermark(&mark);
            encoder.SetFramesPerColorSample(framesPerSample);
            encoder.SetThreadCount(threads);
            encoder.SetKernel(kernel);
            EXPECT_TRUE(encoder.Start(&out).Ok());
            EXPECT_TRUE(encoder.BuildGlobalPalette(movie).Ok());
            EXPECT_TRUE(encoder
                            .AddFrames(movie,
                                       [&](int32_t index, int32_t count) {
                                           EXPECT_EQ(count, static_cast<int32_t>(movie.size()));
                                           if (progress) progress->push_back(index);
                                       })
                            .Ok());
            EXPECT_TRUE(encoder.Finish().Ok());
            return out.str();
        };
        // The frame-by-frame path with the portable kernel is the reference.
        std::string reference;
        {
            std::ostringstream out;
            capture::GifEncoder encoder(0, 70);
            encoder.SetDelay(67);
            encoder.SetWatermark(&mark);
            encoder.SetFramesPerColorSample(framesPerSample);
            encoder.SetKernel(Kernel::Portable);
            ASSERT_TRUE(encoder.Start(&out).Ok());
            ASSERT_TRUE(encoder.BuildGlobalPalette(movie).Ok());
            for (const GifFrame& frame : movie) ASSERT_TRUE(encoder.AddFrame(frame).Ok());
            ASSERT_TRUE(encoder.Finish().Ok());
            reference = out.str();
        }
        // Five thread counts times three kernels make 15 encodes per palette mode, each compared
        // with the same reference bytes.
        for (const int32_t threads : {1, 2, 3, 8, 0}) {
            for (const Kernel kernel : {Kernel::Avx2, Kernel::Portable, Kernel::Plain}) {
                std::vector<int32_t> progress;
                EXPECT_TRUE(encode(threads, kernel, &progress) == reference)
                    << threads << " threads, " << capture::KernelName(kernel)
                    << " kernel, frames per sample " << framesPerSample;
                // Progress must arrive as 0, 1, 2 up to 20, once per frame, even when several
                // threads finish frames in another order.
                std::vector<int32_t> inOrder(movie.size());
                for (size_t i = 0; i < inOrder.size(); ++i) inOrder[i] = static_cast<int32_t>(i);
                EXPECT_EQ(progress, inOrder);
            }
        }
        EXPECT_TRUE(encode(8, Kernel::Avx2, nullptr) == reference) << "second run";
    }
}

}  // namespace

namespace {

// Noise makes a new string of nearly every pixel, so the table is cleared many times within the frame;
// giflib must read every index back across those clears.
TEST(GifDecodeClears, NoisyFrameDecodesAcrossClearCodes) {
    const std::vector<GifFrame> frames = {giftest::NoiseFrame(200, 150, 21),
                                          giftest::NoiseFrame(200, 150, 22)};
    GifSettings settings;
    // A step of 1 trains on both frames, which is why the expected quantizer below is fed frames 0
    // and 1 in that order.
    settings.FramesPerColorSample = 1;
    settings.Quality = 1;
    const std::vector<uint8_t> bytes = giftest::EncodeToBytes(frames, settings);
    giftest::DecodedGif gif;
    ASSERT_EQ(giftest::DecodeWithGiflib(bytes, gif), "");
    const std::vector<uint8_t> training = Concatenate(frames, {0, 1});
    ColorQuantizer quantizer(training, 1);
    quantizer.Process();
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(gif.Frames[i].Indices == MapAll(quantizer, giftest::TopDownRgb(frames[i]))) << i;
    }
    // Adds up the GIF blocks before the first image's data: header, screen descriptor, global
    // table of 256 x 3 bytes, loop extension, graphic control extension and image descriptor, 818
    // bytes in all. It holds for the first frame alone, as later ones carry a local table, and
    // must change if the encoder writes other blocks ahead of it.
    constexpr size_t kFirstImageData = 6 + 7 + 768 + 19 + 8 + 10;
    const giftest::LzwTrace trace =
        giftest::DecodeLzw(std::span<const uint8_t>(bytes).subspan(kFirstImageData));
    // GIF codes stop at 4096, and 256 colours plus two control codes leave 3838 for new strings.
    // At nearly one string per pixel, 30000 pixels fill that about 7.8 times, so 5 leaves some
    // slack.
    EXPECT_GE(trace.Clears.size(), 5u);
}

}  // namespace
