// Pictures larger than the game loads are refused from their header, before any pixel is allocated.
#include "engine/render/PictureLimits.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Log.h"
#include "engine/render/TextureData.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"

namespace {

// The signature and IHDR chunk of a PNG declaring width × height, and nothing after it.
std::string PngHeader(uint32_t width, uint32_t height) {
    // The length is passed because the literal holds zero bytes, at which a plain conversion would
    // stop: 8 of signature, 4 of chunk length and 4 of chunk name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores its numbers with the highest byte first, so the shifts run from 24 down to 0.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

TEST(PictureLimits, TheHeaderDecidesBeforeDecoding) {
    testing_support::TempDir dir;
    struct Case {
        uint32_t width, height;
        bool loads;
    };
    // 4096 × 4096 and 16384 × 1024 both come to 16777216 pixels and load. One more pixel per side,
    // or a width of 16385 at a height of only 16, is refused, so area alone does not decide.
    const Case cases[] = {
        {1018, 4352, true},  // the tallest sheet of the default pack
        {4096, 4096, true}, {16384, 1024, true}, {60000, 60000, false}, {20000, 20000, false},
        {16385, 16, false}, {4097, 4097, false}, {0, 5, false},         {0xffffffff, 1, false},
    };
    for (const Case& c : cases) {
        const auto file = dir / "p.png";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << PngHeader(c.width, c.height);
        const std::string why = engine::CheckPictureHeader(file);
        EXPECT_EQ(why.empty(), c.loads) << c.width << " x " << c.height << ": " << why;
        if (!c.loads) {
            std::string error;
            // The loader must refuse with the very reason the header check gave.
            EXPECT_EQ(engine::LoadTextureFile(file, &error), nullptr);
            EXPECT_EQ(error, why);
        }
    }
    // Twenty bytes end right after the width, before the height.
    std::ofstream(dir / "short.png", std::ios::binary) << PngHeader(10, 10).substr(0, 20);
    EXPECT_NE(engine::CheckPictureHeader(dir / "short.png").find("too short"), std::string::npos);
    // The padding makes 46 bytes, more than a whole header here, so the signature is what gets
    // refused.
    std::ofstream(dir / "gif.png", std::ios::binary) << "GIF89a" << std::string(40, '\0');
    EXPECT_NE(engine::CheckPictureHeader(dir / "gif.png").find("not a PNG"), std::string::npos);
}

TEST(PictureLimits, ASpriteTooLargeIsRefusedWithItsPathAndReason) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "Images" / "G");
    std::ofstream(dir / "Images" / "G" / "G0010.png", std::ios::binary) << PngHeader(60000, 60000);
    engine::Resources::SetAssetRoot(dir.Path());
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    EXPECT_EQ(engine::Resources::LoadSprite("Images/G/G0010"), nullptr);
    EXPECT_TRUE(
        log.Contains("Images/G/G0010.png: a picture of 60000 × 60000 pixels, larger than the game loads",
                     engine::LogLevel::Error));
    // Quiet mode and the asset root outlive the test's objects, so both are reset by hand.
    engine::Log::SetQuiet(false);
    engine::Resources::Clear();
}

}  // namespace
