// Picture decoding: the quick PNG decoder gives exactly the words of the general decoder (SDL_image), for
// every kind of row filter and for every picture of the default pack; other kinds of PNG go to the general
// decoder; damaged files are refused with a reason; pictures opened from files know their size at once and
// decode on first use.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftRaster.h"
#include "engine/render/TextureData.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

uint32_t Crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& body) {
    Put32(png, static_cast<uint32_t>(body.size()));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    Put32(png, Crc32(&png[start], body.size() + 4));
}

// A zlib stream of stored (uncompressed) blocks.
std::vector<uint8_t> Zlib(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    do {
        const size_t n = std::min<size_t>(65535, data.size() - pos);
        z.push_back(pos + n == data.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n)), z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n)), z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), data.begin() + static_cast<long>(pos), data.begin() + static_cast<long>(pos + n));
        pos += n;
    } while (pos < data.size());
    uint32_t a = 1, b = 0;
    for (uint8_t c : data) a = (a + c) % 65521, b = (b + a) % 65521;
    Put32(z, (b << 16) | a);
    return z;
}

int Predict(int filter, int left, int up, int upLeft) {
    switch (filter) {
        case 1:
            return left;
        case 2:
            return up;
        case 3:
            return (left + up) / 2;
        case 4: {
            const int p = left + up - upLeft, pa = std::abs(p - left), pb = std::abs(p - up),
                      pc = std::abs(p - upLeft);
            return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
        }
        default:
            return 0;
    }
}

struct PngPicture {
    int width = 0, height = 0, depth = 8, colourType = 6, interlace = 0;
    std::vector<uint8_t> pixels;                    // raw samples, rows top first
    std::vector<int> filters;                       // one per row (cycled)
    std::vector<std::vector<uint8_t>> extraChunks;  // PLTE / tRNS bodies, in order, with their names below
    std::vector<std::string> extraNames;
};

// A PNG file: rows filtered as asked, so that the decoder has to undo exactly those filters.
std::vector<uint8_t> EncodePng(const PngPicture& s) {
    const int channels = s.colourType == 6 ? 4 : s.colourType == 2 ? 3 : s.colourType == 4 ? 2 : 1;
    const int bpp = channels * s.depth / 8;
    const int stride = s.width * bpp;
    std::vector<uint8_t> filtered;
    for (int y = 0; y < s.height; ++y) {
        const int f = s.filters[static_cast<size_t>(y) % s.filters.size()];
        filtered.push_back(static_cast<uint8_t>(f));
        const uint8_t* row = &s.pixels[static_cast<size_t>(y) * stride];
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        for (int i = 0; i < stride; ++i) {
            const int left = i >= bpp ? row[i - bpp] : 0, above = up ? up[i] : 0,
                      upLeft = up && i >= bpp ? up[i - bpp] : 0;
            filtered.push_back(static_cast<uint8_t>(row[i] - Predict(f, left, above, upLeft)));
        }
    }
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(s.width));
    Put32(ihdr, static_cast<uint32_t>(s.height));
    ihdr.insert(ihdr.end(), {static_cast<uint8_t>(s.depth), static_cast<uint8_t>(s.colourType), 0, 0,
                             static_cast<uint8_t>(s.interlace)});
    Chunk(png, "IHDR", ihdr);
    for (size_t i = 0; i < s.extraChunks.size(); ++i) Chunk(png, s.extraNames[i].c_str(), s.extraChunks[i]);
    Chunk(png, "IDAT", Zlib(filtered));
    Chunk(png, "IEND", {});
    return png;
}

// An RGBA or RGB picture of w × h noisy samples (so that every branch of every filter's predictor is
// taken) with transparent, opaque and in-between alpha.
PngPicture Picture(int colourType, int w, int h, std::vector<int> filters) {
    PngPicture s;
    s.width = w, s.height = h, s.colourType = colourType, s.filters = std::move(filters);
    const int channels = colourType == 6 ? 4 : 3;
    uint32_t seed = 7;
    for (int i = 0; i < w * h * channels; ++i) {
        seed = seed * 1664525u + 1013904223u;
        s.pixels.push_back(static_cast<uint8_t>(seed >> 24));
    }
    if (channels == 4)
        for (int i = 3; i < w * h * 4; i += 4) s.pixels[i] = i % 3 == 0 ? 0 : i % 3 == 1 ? 255 : s.pixels[i];
    return s;
}

class PictureDecodeTest : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path file = dir_.Path() / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    testing_support::TempDir dir_;
};

// Every row filter, for RGBA and RGB rows, of widths that leave every tail length of the vector loops.
TEST_F(PictureDecodeTest, TheQuickDecoderUndoesEveryFilterExactlyAsTheGeneralOne) {
    for (int colourType : {6, 2})
        for (int w : {1, 2, 3, 4, 5, 7, 8, 9, 33}) {
            const PngPicture made = Picture(colourType, w, 10, {0, 1, 2, 3, 4, 4, 3, 2, 1, 0});
            const fs::path file = Write("f.png", EncodePng(made));
            int qw = 0, qh = 0, gw = 0, gh = 0;
            engine::PixelBuffer quick, general;
            std::string error;
            ASSERT_EQ(engine::DecodePngQuickly(file, qw, qh, quick, &error), engine::PngOutcome::Decoded)
                << error;
            ASSERT_TRUE(engine::DecodeWithImageLibrary(file, gw, gh, general, &error)) << error;
            EXPECT_EQ(qw, w);
            EXPECT_EQ(qh, 10);
            EXPECT_EQ(quick, general) << "colour type " << colourType << ", width " << w;
            // And the words are the premultiplied samples themselves.
            const int channels = colourType == 6 ? 4 : 3;
            const uint8_t* p = &made.pixels[static_cast<size_t>(9 * w + w - 1) * channels];
            EXPECT_EQ(quick.back(), engine::Premultiply(p[0], p[1], p[2], channels == 4 ? p[3] : 255));
        }
}

TEST_F(PictureDecodeTest, OtherKindsOfPngGoToTheGeneralDecoder) {
    PngPicture palette;
    palette.width = 3, palette.height = 1, palette.colourType = 3, palette.filters = {0};
    palette.pixels = {0, 1, 2};
    palette.extraNames = {"PLTE", "tRNS"};
    palette.extraChunks = {{255, 0, 0, 0, 255, 0, 0, 0, 255}, {255, 128, 0}};
    PngPicture keyed = Picture(2, 4, 2, {1});
    keyed.extraNames = {"tRNS"};
    keyed.extraChunks = {{0, keyed.pixels[0], 0, keyed.pixels[1], 0, keyed.pixels[2]}};
    PngPicture deep = Picture(6, 2, 2, {0});
    deep.depth = 16;
    deep.pixels.resize(deep.pixels.size() * 2, 200);
    for (const PngPicture* made : {&palette, &keyed, &deep}) {
        const fs::path file = Write("other.png", EncodePng(*made));
        int w = 0, h = 0;
        engine::PixelBuffer words;
        EXPECT_EQ(engine::DecodePngQuickly(file, w, h, words, nullptr), engine::PngOutcome::NotHandled);
        std::string error;
        EXPECT_TRUE(engine::DecodePictureFile(file, w, h, words, &error)) << error;
    }
    const fs::path file = Write("palette.png", EncodePng(palette));
    auto picture = engine::LoadTextureFile(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->PixelRgba(0, 0), 0xFF0000FFu);
    EXPECT_EQ(picture->PixelRgba(1, 0) & 0xFF, 128u);
    EXPECT_EQ(picture->PixelRgba(2, 0), 0u) << "a fully transparent palette entry";
}

TEST_F(PictureDecodeTest, DamagedFilesAreRefusedWithAReason) {
    const std::vector<uint8_t> good = EncodePng(Picture(6, 8, 8, {4}));
    const size_t idat = 8 + 25;  // signature, then the IHDR chunk of 25 bytes
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    auto flipped = good;
    flipped[idat + 20] ^= 0x40;
    cases.push_back({"a pixel byte changed", flipped, "checksum"});
    cases.push_back(
        {"cut in the middle", std::vector<uint8_t>(good.begin(), good.begin() + 60), "cut short"});
    PngPicture badFilter = Picture(6, 4, 2, {5});
    cases.push_back({"an unknown row filter", EncodePng(badFilter), "filter"});
    auto noHeader = good;
    noHeader.erase(noHeader.begin() + 8, noHeader.begin() + 8 + 25);
    cases.push_back({"no header", noHeader, "header"});
    for (const Case& c : cases) {
        const fs::path file = Write("bad.png", c.bytes);
        int w = 0, h = 0;
        engine::PixelBuffer words;
        std::string error;
        EXPECT_FALSE(engine::DecodePictureFile(file, w, h, words, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

// A quarter of the pack's pictures (every fourth by path, so every folder and kind is met) and its largest
// sheet decode to the same words through both decoders.
TEST_F(PictureDecodeTest, ThePacksPicturesDecodeAsTheGeneralDecoderDecodesThem) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(PELORA_ASSET_DIR))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<fs::path> chosen;
    for (size_t i = 0; i < files.size(); i += 4) chosen.push_back(files[i]);
    chosen.push_back(fs::path(PELORA_ASSET_DIR) / "UI" / "UI.png");
    for (const fs::path& file : chosen) {
        int qw = 0, qh = 0, gw = 0, gh = 0;
        engine::PixelBuffer quick, general;
        std::string error;
        ASSERT_TRUE(engine::DecodePictureFile(file, qw, qh, quick, &error)) << file << error;
        ASSERT_TRUE(engine::DecodeWithImageLibrary(file, gw, gh, general, &error)) << error;
        ASSERT_TRUE(qw == gw && qh == gh && quick == general) << file;
    }
    EXPECT_GT(chosen.size(), 30u);
}

TEST_F(PictureDecodeTest, AnOpenedPictureKnowsItsSizeAndDecodesOnFirstUse) {
    const PngPicture made = Picture(2, 5, 3, {2});  // opaque: read back exactly
    const fs::path file = Write("lazy.png", EncodePng(made));
    std::string error;
    auto picture = engine::OpenTextureFile(file, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->Width(), 5);
    EXPECT_EQ(picture->Height(), 3);
    EXPECT_FALSE(picture->Decoded()) << "opening reads the header only";
    EXPECT_EQ(picture->PixelRgba(1, 0) >> 24, made.pixels[3]) << "red of the second pixel";
    EXPECT_TRUE(picture->Decoded());

    // A file that breaks after it was opened draws nothing and says why once.
    const fs::path broken = Write("later.png", EncodePng(made));
    auto later = engine::OpenTextureFile(broken, &error);
    ASSERT_TRUE(later);
    std::ofstream(broken, std::ios::binary | std::ios::trunc).write("\x89PNG", 4);
    engine::LogCapture log;
    EXPECT_EQ(later->Premultiplied(), nullptr);
    EXPECT_EQ(later->PixelRgba(0, 0), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "logged once";
    EXPECT_FALSE(engine::OpenTextureFile(Write("text.png", {'h', 'i'}), &error)) << "not a picture at all";
}

// Decoding ahead: pictures opened while a renderer that wants it runs are decoded in the background after
// its first frame, in the order they were opened; without it they wait for their first use.
TEST_F(PictureDecodeTest, PicturesAreDecodedAheadAfterTheFirstFrameOnlyWhenAsked) {
    std::vector<fs::path> files;
    for (int i = 0; i < 6; ++i)
        files.push_back(Write("ahead" + std::to_string(i) + ".png", EncodePng(Picture(6, 64, 64, {i % 5}))));
    for (bool ahead : {false, true}) {
        engine::Engine engine;
        engine::Renderer renderer;
        engine::RendererOptions options;
        options.decodeAhead = ahead;
        ASSERT_TRUE(renderer.Init(options).ok);
        std::vector<engine::TextureDataPtr> pictures;
        for (const fs::path& f : files) pictures.push_back(engine::OpenTextureFile(f));
        EXPECT_EQ(engine::Renderer::PicturesWaiting(), ahead ? files.size() : 0u);
        renderer.DrawFrame();
        for (int wait = 0; wait < 500 && engine::Renderer::PicturesWaiting() > 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (const auto& p : pictures) EXPECT_EQ(p->Decoded(), ahead) << (ahead ? "decoded ahead" : "waits");
    }
}

}  // namespace
