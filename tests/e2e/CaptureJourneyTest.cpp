// The capture journey: the script takes a picture, makes a movie and shares in the full-screen view; then the
// files the game wrote are read back as a player's other programs would read them (the GIF with giflib).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

#include "GifTestSupport.h"
#include "boot/ScriptRunner.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Jpeg.h"
#include "support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

// The files in a folder whose names are a time stamp and the extension.
std::vector<fs::path> TimeStamped(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    const std::regex name("[0-9]{14}\\" + extension);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        EXPECT_TRUE(std::regex_match(entry.path().filename().string(), name)) << entry.path();
        files.push_back(entry.path());
    }
    return files;
}

std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Rgb {
    int r, g, b;
};

TEST(CaptureJourneyTest, PictureMovieAndShareFromTheFullScreenView) {
    testing_support::HarnessOptions options;
    options.seedPrefs = [](engine::PrefsStore& store) { store.SetInt("Tutorial", 0); };
    testing_support::GameHarness harness(options);
    harness.Frames(2);
    const boot::ScriptResult result =
        boot::RunScriptFile(harness.Host(), std::string(PELORA_E2E_SCRIPTS) + "/capture_share.txt");
    ASSERT_EQ(result.exitStatus, 0) << result.message;

    // One picture of the whole screen.
    const fs::path root = harness.DataDir() / "PeloraStory";
    const std::vector<fs::path> pictures = TimeStamped(root / "Pictures", ".jpg");
    ASSERT_EQ(pictures.size(), 1u);
    const auto picture = engine::DecodeJpeg(Bytes(pictures[0]));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 720);
    EXPECT_EQ(picture->height, 1280);

    // One movie: 45 frames of 256 x 455 that show the scene as the picture does (the figures and the pet),
    // not the recording panel and its dimmed background that covered the screen meanwhile.
    const std::vector<fs::path> movies = TimeStamped(root / "Movies", ".gif");
    ASSERT_EQ(movies.size(), 1u);
    giftest::DecodedGif gif;
    ASSERT_EQ(giftest::DecodeWithGiflib(giftest::ReadFile(movies[0].string()), gif), "");
    ASSERT_EQ(gif.Frames.size(), 45u);
    const Rgb background{picture->rgba[4 * (20 * 720 + 20)], picture->rgba[4 * (20 * 720 + 20) + 1],
                         picture->rgba[4 * (20 * 720 + 20) + 2]};
    for (size_t f = 0; f < gif.Frames.size(); ++f) {
        const giftest::DecodedFrame& frame = gif.Frames[f];
        ASSERT_EQ(frame.Width, 256);
        ASSERT_EQ(frame.Height, 455);
        const std::vector<uint8_t>& table = frame.HasLocalTable ? frame.LocalTable : gif.GlobalTable;
        long difference = 0, figure = 0;
        for (int y = 0; y < 455; ++y)
            for (int x = 0; x < 256; ++x) {
                const uint8_t i = frame.Indices[static_cast<size_t>(y) * 256 + x];
                const Rgb movie{table[i * 3u], table[i * 3u + 1], table[i * 3u + 2]};
                // The same point of the picture (the picture's overlay buttons are a few pixels of it).
                const size_t p =
                    4 * (static_cast<size_t>(y * 1280 / 455) * 720 + static_cast<size_t>(x * 720 / 256));
                difference += std::abs(movie.r - picture->rgba[p]) +
                              std::abs(movie.g - picture->rgba[p + 1]) +
                              std::abs(movie.b - picture->rgba[p + 2]);
                figure += std::abs(movie.r - background.r) + std::abs(movie.g - background.g) +
                                      std::abs(movie.b - background.b) >
                                  90
                              ? 1
                              : 0;
            }
        EXPECT_LT(difference / (256.0 * 455 * 3), 8.0) << "frame " << f << " differs from the scene";
        EXPECT_GT(figure, 256 * 455 / 50) << "frame " << f << " shows no figure";
    }

    // The share picture, written where the game keeps its data.
    const auto share = engine::DecodeJpeg(Bytes(harness.DataDir() / "ScreenshotQSSHARE.jpg"));
    ASSERT_TRUE(share);
    EXPECT_EQ(share->width, 720);
    EXPECT_EQ(share->height, 1280);
}

}  // namespace
