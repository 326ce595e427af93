// Pictures, movies and the share screenshot from the editor's full-screen view, through the real buttons,
// the real recorder (its worker writes real files) and the share component.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "GameSceneFixture.h"
#include "capture/recorder/GIFElement.h"
#include "capture/recorder/MovieFileName.h"
#include "capture/recorder/Record.h"
#include "capture/share/QSSHARE.h"
#include "dialogs/InfoTexts.h"
#include "engine/core/Scene.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/render/Jpeg.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace game_test {
namespace {

namespace fs = std::filesystem;

// Drives the picture, movie and share buttons of a booted scene, then checks the controller's
// flags, the shown objects, the files on disk and the calls that the publisher and the platform
// recorded. Picture and movie tests boot, enter the full-screen view, press, and let time pass
// with Seconds or Frames; share tests start from the menu. A movie's file is written in real time,
// so those tests also wait in UntilMovieEnds before they look at the result. Counting the files
// and the recorded calls proves what did not happen as well as what did.
class CaptureTest : public GameSceneTest {
protected:
    // A failed ASSERT in a helper returns from the helper only: the calling test is marked as
    // failed but goes on.
    void EnterFullScreen() {
        H().Press("GO_ButtonMenu");
        H().Press("OnClickFullScreen");
        H().Seconds(0.5);
        ASSERT_TRUE(Gc().bFullScreen);
    }
    fs::path Pictures() const { return harness_->DataDir() / "PeloraStory" / "Pictures"; }
    fs::path Movies() const { return harness_->DataDir() / "PeloraStory" / "Movies"; }
    // Counts the entries directly inside the folder, subfolders included. A folder that was never
    // made sets ec and counts as 0, so tests can ask before any capture has been written.
    static size_t FilesIn(const fs::path& folder) {
        std::error_code ec;
        size_t n = 0;
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); ++it) ++n;
        return n;
    }
    // Counts the custom events whose second argument starts with "screen=": rfind from position 0
    // can match only at the start. The size test comes first, so an event with fewer arguments is
    // skipped and not indexed.
    size_t ScreenEvents() const {
        size_t n = 0;
        for (const auto& call : harness_->Publisher().Calls())
            if (call.name == "TJCustomEvent" && call.args.size() > 1 && call.args[1].rfind("screen=", 0) == 0)
                ++n;
        return n;
    }
    // Texts in the order they were shown, so a comparison also catches a toast that is extra or
    // out of turn.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> toasts;
        for (const auto& call : harness_->Publisher().Calls())
            if (call.name == "ShowToast") toasts.push_back(call.args.at(0));
        return toasts;
    }
    // Frames until the movie has ended (the worker writes in real time), at most 30 s of real time.
    void UntilMovieEnds() {
        // A steady clock, because the limit is on the worker's real time, however fast the game's
        // frames run. Each pass draws a frame so that the game can notice the end of the movie.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Gc().bMovie && std::chrono::steady_clock::now() < limit) H().Frames(1);
        ASSERT_FALSE(Gc().bMovie) << "the movie never ended";
    }
    void ExpectCaptureButtonsBack() {
        EXPECT_TRUE(H().Shown("GO_ButtonPicture"));
        EXPECT_TRUE(H().Shown("GO_ButtonMovie"));
        EXPECT_FALSE(H().Shown("GO_Recording"));
        EXPECT_FALSE(H().Shown("GO_RecordingBackground"));
        EXPECT_FALSE(Gc().R_Movie->Enabled());
        EXPECT_TRUE(Gc().bFullScreen) << "still in the full-screen view";
    }
    std::string InfoText() { return H().TextOf("Txt_Info"); }
};

TEST_F(CaptureTest, APictureFlashesOnGameTimeAndIsSavedBeforeItsMessage) {
    Boot();
    EnterFullScreen();
    engine::Time::SetTimeScale(0.25f);  // the flash lasts 0.05 s of game time: 0.2 s of real time here
    H().Press("GO_ButtonPicture");
    EXPECT_EQ(ScreenEvents(), 1u) << "the capture is reported right after the press";
    EXPECT_TRUE(H().Shown("GO_Flash"));
    EXPECT_FALSE(H().Shown("GO_ButtonPicture"));
    EXPECT_FALSE(H().Shown("GO_ButtonMovie"));
    // At scale 0.25 this is 0.025 s of game time, half the flash; the next 0.15 s brings it to
    // 0.0625 s, past the 0.05 s.
    H().Seconds(0.1);
    EXPECT_TRUE(H().Shown("GO_Flash"));
    H().Seconds(0.15);
    EXPECT_FALSE(H().Shown("GO_Flash"));
    H().Frames(1);
    EXPECT_EQ(FilesIn(Pictures()), 1u) << "written once the frame without the flash was drawn";
    EXPECT_FALSE(H().Shown("GO_WindowInfo"));
    // Back to normal before the long wait below: at 0.25 its 1.05 s would be only about 0.26 s of
    // game time.
    engine::Time::SetTimeScale(1);
    H().Press("GO_ButtonFullScreenCancel");  // refused while the picture is being made
    EXPECT_TRUE(Gc().bFullScreen);
    H().Seconds(1.05);
    EXPECT_TRUE(H().Shown("GO_WindowInfo"));
    EXPECT_EQ(InfoText(), "截图已保存在下列文件夹中。\n\nPeloraStory/Pictures/");
    EXPECT_FALSE(Gc().bPicture);
    EXPECT_TRUE(H().Shown("GO_ButtonPicture"));
    EXPECT_EQ(H().Platform().Count("ScanMediaFile"), 1u);
}

// The movie button is pressed between two picture presses to show that both share one refusal:
// three presses make a single request.
TEST_F(CaptureTest, WithoutThePermissionNothingIsCaptured) {
    Boot();
    EnterFullScreen();
    H().Publisher().SetPermissionGranted(false);
    H().Publisher().SetPermissionAnswer(false);
    // Asked once and refused, then only pointed to the settings.
    H().Press("GO_ButtonPicture");
    H().Press("GO_ButtonMovie");
    H().Press("GO_ButtonPicture");
    EXPECT_EQ(H().Publisher().Count("RequestPermission"), 1u);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"权限申请失败", "请前往系统应用权限管理打开存储权限",
                                                  "请前往设置界面打开存储权限"}));
    // Longer than the 1.05 s after which a saved picture has shown its message, so a capture that
    // started late would be seen.
    H().Seconds(1.5);
    EXPECT_FALSE(Gc().bPicture);
    EXPECT_FALSE(Gc().bMovie);
    EXPECT_FALSE(H().Shown("GO_Flash"));
    EXPECT_FALSE(H().Shown("GO_Recording"));
    EXPECT_FALSE(H().Shown("GO_WindowInfo"));
    EXPECT_EQ(FilesIn(Pictures()), 0u);
    EXPECT_EQ(ScreenEvents(), 0u);
    EXPECT_TRUE(H().Shown("GO_ButtonPicture"));
}

TEST_F(CaptureTest, APictureThatCannotBeWrittenBringsTheButtonsBack) {
    Boot();
    EnterFullScreen();
    // An ofstream does not make missing folders, so the parent must exist before the blocking file
    // can be written.
    fs::create_directories(Pictures().parent_path());
    // The temporary stream is closed at the end of this statement, so the file is in place before
    // the button is pressed.
    std::ofstream(Pictures()) << "a file where the folder should be";
    H().Press("GO_ButtonPicture");
    H().Seconds(0.2);
    EXPECT_FALSE(Gc().bPicture);
    EXPECT_TRUE(H().Shown("GO_ButtonPicture"));
    EXPECT_TRUE(H().Shown("GO_ButtonMovie"));
    EXPECT_TRUE(H().Log().Contains("the picture is not saved", engine::LogLevel::Error));
    H().Seconds(1.5);
    EXPECT_FALSE(H().Shown("GO_WindowInfo")) << "no message for a picture that was not saved";
}

TEST_F(CaptureTest, AMovieRecordsFiveSecondsAndNamesItsFile) {
    Boot();
    EnterFullScreen();
    H().Press("GO_ButtonMovie");
    EXPECT_EQ(ScreenEvents(), 1u);
    EXPECT_TRUE(H().Shown("GO_Recording"));
    EXPECT_TRUE(H().Shown("GO_RecordingBackground"));
    EXPECT_TRUE(Gc().R_Movie->Enabled());
    EXPECT_EQ(H().TextOf("Txt_Recording"), "GIF动图录制中...\n\n稍作休息，马上就好");
    EXPECT_EQ(H().Publisher().Count("OpenYsAd"), 1u) << "the bottom native advert opens with the panel";

    // Leaving is refused every way while it records: the cancel button, the menu, the back key.
    H().Seconds(2);
    H().Press("GO_ButtonFullScreenCancel");
    // Called directly, so that the handler's own refusal is tested and not just whether its button
    // can be reached.
    Gc().OnClickMenu();
    H().Player().Key("Escape");
    EXPECT_TRUE(Gc().bFullScreen);
    EXPECT_FALSE(Gc().bMenu);

    // A Saving report changes nothing.
    Gc().OnSavedGIF(capture::GIFSaveState::Saving);
    EXPECT_TRUE(Gc().bMovie);
    EXPECT_TRUE(H().Shown("GO_Recording"));

    // With the 2 s above this makes 4.9 s, still inside the five seconds; the next 0.2 s passes
    // them.
    H().Seconds(2.9);
    EXPECT_EQ(capture::GIFElement::Instance()->State, capture::RecorderState::Recording);
    H().Seconds(0.2);
    EXPECT_NE(capture::GIFElement::Instance()->State, capture::RecorderState::Recording) << "saved after 5 s";
    // Leaving the Recording state is not the end: the worker may still be writing, and the file
    // and the message are checked only after bMovie has fallen.
    UntilMovieEnds();
    ExpectCaptureButtonsBack();
    EXPECT_EQ(InfoText(), "GIF动图已保存在下列文件夹中。\n\nPeloraStory/Movies/");
    // The controller's name has no extension, so it is added here. The one scanned path must be
    // this same file.
    const fs::path movie = Movies() / (Gc().sMovieFileName + ".gif");
    EXPECT_TRUE(fs::exists(movie));
    EXPECT_EQ(FilesIn(Movies()), 1u);
    EXPECT_EQ(H().Platform().Arguments("ScanMediaFile"), std::vector<std::string>{movie.string()});
}

// Each case breaks a different step of making a movie, yet all must end alike: the same message,
// the buttons back, no movie file and no media scan.
TEST_F(CaptureTest, EveryMovieFailureShowsItsMessageAndRestoresTheScreen) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"nothing captured", [this] { Gc().R_Movie = nullptr; }},
        {"the movie folder cannot be made",
         [this] {
             fs::create_directories(Movies().parent_path());
             std::ofstream(Movies()) << "a file where the folder should be";
         }},
        {"the file cannot be written",
         [this] {
             // The name the recorder will use; a folder in its place.
             const auto when = std::chrono::system_clock::now();
             // The clock is frozen at one moment, so the name worked out below is the one the
             // recorder will use; with a running clock the two could differ. The inner folder "x"
             // keeps the blocking folder from being empty, so a plain remove cannot clear it away.
             capture::GIFElement::Instance()->clock = [when] { return when; };
             fs::create_directories(Movies() / (capture::MovieTimeStamp(when) + ".gif") / "x");
         }},
        {"no recorder to save from", [] { capture::Record::instance = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        EnterFullScreen();
        // After Boot, because the cases change objects and statics that the running scene uses,
        // and before the press that starts the movie.
        c.arrange();
        H().Press("GO_ButtonMovie");
        H().Seconds(5.1);
        UntilMovieEnds();
        EXPECT_TRUE(H().Shown("GO_WindowInfo"));
        EXPECT_EQ(InfoText(), "Failed to make a movie file.\n\nPlease try again later.");
        EXPECT_TRUE(H().Shown("GO_ButtonPicture"));
        EXPECT_TRUE(H().Shown("GO_ButtonMovie"));
        EXPECT_FALSE(H().Shown("GO_Recording"));
        EXPECT_FALSE(H().Shown("GO_RecordingBackground"));
        EXPECT_TRUE(Gc().bFullScreen);
        std::error_code ec;
        // Only regular files count, since the folder put in the movie's place remains. Where
        // Movies is itself a file, or was never made, ec is set and the loop has no passes.
        for (const auto& entry : fs::recursive_directory_iterator(Movies(), ec))
            EXPECT_FALSE(entry.is_regular_file()) << "no movie file is left: " << entry.path();
        EXPECT_EQ(H().Platform().Count("ScanMediaFile"), 0u);
        // The player can leave, and the next movie starts afresh.
        H().Press("GO_ButtonOkay");
        // Lets the message window close first; while closing it could still take the press meant
        // for the cancel button.
        H().Seconds(0.6);
        H().Press("GO_ButtonFullScreenCancel");
        H().Seconds(0.5);
        EXPECT_FALSE(Gc().bFullScreen);
        // Each pass boots a scene of its own, so the last one is taken down here. The framework
        // calls TearDown once more after the test, so it must bear being repeated.
        TearDown();
    }
}

TEST_F(CaptureTest, ShareLeavesTheNextFullScreenViewWithItsButtons) {
    Boot({.language = 1});
    H().Press("GO_ButtonMenu");
    H().Press("OnClickShare");
    EXPECT_TRUE(Gc().bShare);
    EXPECT_FALSE(H().Shown("GO_ButtonPicture"));
    H().Seconds(0.5);
    EXPECT_FALSE(Gc().bShare);
    // The share is over but the full-screen view is still open, without its capture buttons.
    // Leaving and entering again must bring them back.
    EXPECT_FALSE(H().Shown("GO_ButtonPicture"));
    EXPECT_TRUE(fs::exists(harness_->DataDir() / "ScreenshotQSSHARE.jpg"));
    EXPECT_TRUE(H().Shown("GO_ButtonFullScreenCancel")) << "hidden only for the screenshot";
    H().Press("GO_ButtonFullScreenCancel");
    H().Seconds(0.5);
    EnterFullScreen();
    EXPECT_TRUE(H().Shown("GO_ButtonPicture"));
    EXPECT_TRUE(H().Shown("GO_ButtonMovie"));
}

TEST_F(CaptureTest, TheSharePictureLeavesOutTheCancelButtonWithTheClothesMenuHiddenToo) {
    // Without the slide, the view shows its cancel button in the frame the screenshot is taken in.
    Boot();
    H().Press("GO_ButtonToggle");
    H().Seconds(0.8);
    ASSERT_EQ(Gc().iToggleMenu, 0);
    H().Press("GO_ButtonMenu");
    H().Press("OnClickShare");
    H().Seconds(0.5);
    EXPECT_TRUE(H().Shown("GO_ButtonFullScreenCancel"));
    std::ifstream in(harness_->DataDir() / "ScreenshotQSSHARE.jpg", std::ios::binary);
    // istreambuf_iterator passes on every byte; istream_iterator would skip those that look like
    // white space and spoil the JPEG.
    const auto share = engine::DecodeJpeg({std::istreambuf_iterator<char>(in), {}});
    ASSERT_TRUE(share);
    std::vector<uint8_t> screen;
    ASSERT_TRUE(H().Host().Renderer().ReadPixels(H().Host().Renderer().Frame(), screen));
    // The cancel button's middle (canvas x 300, y 580 from the centre), on the screen and in the picture.
    long onScreen = 0, inPicture = 0;
    // Canvas x 300 from the centre of a 720-wide picture is 360 + 300 = 660, the middle of columns
    // 640 to 679; rows 40 to 79 lie around y 60 in the same way.
    for (int y = 40; y < 80; ++y)
        for (int x = 640; x < 680; ++x) {
            // Four bytes a pixel, row by row: x 640, y 40 starts at 4 * (40 * 720 + 640) = 117760.
            // The background is taken 200 pixels to the left in the same row, at 116960.
            const size_t p = 4 * (static_cast<size_t>(y) * 720 + x),
                         background = 4 * (static_cast<size_t>(y) * 720 + x - 200);
            // Red, green and blue only; alpha says nothing about the button.
            for (int c = 0; c < 3; ++c) {
                onScreen += std::abs(screen[p + c] - screen[background + c]);
                inPicture += std::abs(share->rgba[p + c] - share->rgba[background + c]);
            }
        }
    // The sums cover 40 * 40 * 3 = 4800 samples, so the button must differ from the background by
    // more than 10 a sample on average. The picture may differ by less than 3, not exactly 0,
    // because JPEG is lossy.
    EXPECT_GT(onScreen, 40 * 40 * 3 * 10) << "the button is on the screen";
    EXPECT_LT(inPicture, 40 * 40 * 3 * 3) << "but not in the share picture";
}

// With no screenshot to wait for, the share must still finish by itself, or bShare would stay set.
// Entering the view again shows that the buttons survive it.
TEST_F(CaptureTest, AShareWhoseScreenshotCannotBeTakenEndsToo) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "no share component" : "the share component switched off");
        Boot();
        if (removed)
            engine::Destroy(&H().Object("QSSHARE"));
        else
            capture::QSSHARE::self->SetEnabled(false);
        // A frame for the removal or the switching off to take effect before the share begins.
        H().Frames(1);
        H().Press("GO_ButtonMenu");
        H().Press("OnClickShare");
        H().Seconds(0.5);
        EXPECT_FALSE(Gc().bShare);
        EXPECT_FALSE(fs::exists(harness_->DataDir() / "ScreenshotQSSHARE.jpg"));
        H().Press("GO_ButtonFullScreenCancel");
        H().Seconds(0.5);
        EnterFullScreen();
        EXPECT_TRUE(H().Shown("GO_ButtonPicture"));
        TearDown();
    }
}

}  // namespace
}  // namespace game_test
