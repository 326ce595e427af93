// The capture flow's pieces that need no editor: the storage permission check, the share text, JPEG files
// and pictures of the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "capture/flow/CaptureFiles.h"
#include "capture/flow/StoragePermission.h"
#include "capture/screen/JpegFile.h"
#include "capture/share/ShareText.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Graphic.h"
#include "engine/render/Jpeg.h"
#include "engine/render/Renderer.h"
#include "publisher/Kv.h"
#include "publisher/RecordingPublisher.h"
#include "support/TempDir.h"

namespace captureflow {
namespace {

using capture::CaptureKind;

// Reads the raw bytes, with no newline translation or skipped whitespace. A file that cannot be
// opened gives an empty vector.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// --- storage permission ---

class PermissionTest : public ::testing::Test {
protected:
    // The preferences store and the publisher are reached through global settings, so both must be
    // in place before a test calls Check.
    void SetUp() override {
        store = std::make_unique<engine::PrefsStore>(dir.Path());
        engine::PlayerPrefs::SetStore(store.get());
        Kv::SetBackend(publisher);
    }
    // Runs before the fixture's members are destroyed, so the global pointer to the store is
    // cleared while the store still exists.
    void TearDown() override {
        Kv::SetBackend(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
    }
    bool Check(CaptureKind kind) { return capture::CheckStoragePermission(kind, Kv::kStoragePermission); }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> toasts;
        for (const auto& call : publisher->Calls())
            if (call.name == "ShowToast") toasts.push_back(call.args.at(0));
        return toasts;
    }
    // What is on disk, read by a second connection.
    int StoredRefusal() const {
        // Opening a new store on the same folder shows what was written out, not what the first
        // store holds in memory. A missing key also reads as 0, so 0 means that no refusal is
        // recorded.
        return engine::PrefsStore(dir.Path()).GetInt(capture::kRequestPermissionKey, 0);
    }

    testing_support::TempDir dir{"pelora-permission"};
    std::unique_ptr<engine::PrefsStore> store;
    // Shared with the global backend: the test keeps its own handle to choose the answers and to
    // read the recorded calls.
    std::shared_ptr<Kv::RecordingPublisher> publisher = std::make_shared<Kv::RecordingPublisher>();
    engine::LogCapture log;
};

TEST_F(PermissionTest, GrantedCapturesAtOnce) {
    EXPECT_TRUE(Check(CaptureKind::Picture));
    EXPECT_TRUE(log.Contains("权限申请成功----"));
    EXPECT_EQ(publisher->Count("RequestPermission"), 0u);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(PermissionTest, RefusedOnceThenOnlyPointsToTheSettings) {
    publisher->SetPermissionGranted(false);
    publisher->SetPermissionAnswer(false);

    // The recording publisher answers during the call here, so the toast and the stored refusal
    // already exist when Check returns.
    EXPECT_FALSE(Check(CaptureKind::Picture));
    EXPECT_EQ(publisher->Count("RequestPermission"), 1u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"权限申请失败"});
    EXPECT_TRUE(log.Contains("RequestPermission   obj:"));
    EXPECT_EQ(StoredRefusal(), 1) << "the refusal is on disk at once";

    // From now on nobody is asked; each button points to the settings in its own words.
    EXPECT_FALSE(Check(CaptureKind::Picture));
    EXPECT_FALSE(Check(CaptureKind::Movie));
    EXPECT_EQ(publisher->Count("RequestPermission"), 1u);
    // The list accumulates over the whole test: the first entry comes from the refusal, the second
    // from the picture button and the third from the movie button.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"权限申请失败", "请前往设置界面打开存储权限",
                                                  "请前往系统应用权限管理打开存储权限"}));

    // Granted later in the system settings: the capture goes ahead.
    publisher->SetPermissionGranted(true);
    // The permission as it stands now outweighs the refusal stored earlier.
    EXPECT_TRUE(Check(CaptureKind::Movie));
}

TEST_F(PermissionTest, AGrantCapturesNothingUntilTheNextPress) {
    publisher->SetPermissionGranted(false);
    // Keeps the request open, so Check returns before there is an answer. The grant then arrives
    // too late for that press: it only shows a toast, and a second Check is needed to get true.
    publisher->SetHoldCallbacks(true);
    EXPECT_FALSE(Check(CaptureKind::Movie));
    EXPECT_TRUE(Toasts().empty()) << "nothing until the player answers";
    publisher->AnswerHeldPermissionRequests(true);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"权限申请成功"});
    EXPECT_EQ(StoredRefusal(), 0);
    EXPECT_TRUE(Check(CaptureKind::Movie));
}

// --- share text ---

TEST(ShareTextTest, HashtagByLanguageAndLinkByMarket) {
    const capture::ShareStoreLinks links;
    struct Case {
        int language, market;
        std::string text;
    };
    // Languages 1 and 2 have their own hashtag and the others here fall back to #PeloraStory.
    // Market 0 has one link, while markets 1 and 2 choose theirs by language: language 2 in market
    // 1 gets market1[0], language 5 in market 2 gets market2[2]. Markets 3, 9 and -1 have no link,
    // and then the line break is left out as well.
    const Case cases[] = {
        {1, 0, "#ペローラストーリー\n" + links.market0},
        {1, 3, "#ペローラストーリー"},
        {2, 0, "#펠로라스토리\n" + links.market0},
        {0, 0, "#PeloraStory\n" + links.market0},
        {7, 9, "#PeloraStory"},
        {2, 1, "#펠로라스토리\n" + links.market1[0]},
        {1, 2, "#ペローラストーリー\n" + links.market2[1]},
        {5, 2, "#PeloraStory\n" + links.market2[2]},
        {0, -1, "#PeloraStory"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(capture::EditorShareText(c.language, c.market, links), c.text)
            << "language " << c.language << ", market " << c.market;
}

// --- JPEG files ---

capture::ScreenImage Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    capture::ScreenImage image{w, h, {}};
    // Four bytes a pixel with full alpha, so a well-formed image holds w * h * 4 bytes.
    for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
    return image;
}

TEST(JpegFileTest, WritesReplacesAndLeavesNothingHalfWritten) {
    testing_support::TempDir dir("pelora-jpeg");
    const std::filesystem::path path = dir / "a.jpg";
    ASSERT_TRUE(capture::WriteJpegFile(path, Solid(64, 32, 200, 10, 10), 75).Ok());
    auto first = engine::DecodeJpeg(ReadBytes(path));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 64);
    // JPEG is lossy, so even a plain colour is compared with a tolerance.
    EXPECT_NEAR(first->rgba[0], 200, 4);

    // Writes to the same path with another size and colour, so a leftover of the first picture
    // would show up in both checks.
    ASSERT_TRUE(capture::WriteJpegFile(path, Solid(16, 16, 10, 10, 200), 75).Ok());
    auto second = engine::DecodeJpeg(ReadBytes(path));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->width, 16);
    EXPECT_NEAR(second->rgba[2], 200, 4);

    // A folder that does not exist, and a damaged picture: an error naming the file, no file.
    const std::filesystem::path nowhere = dir / "missing" / "b.jpg";
    const capture::FileStatus missing = capture::WriteJpegFile(nowhere, Solid(8, 8, 0, 0, 0), 75);
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find(nowhere.string()), std::string::npos);
    capture::ScreenImage damaged = Solid(8, 8, 0, 0, 0);
    // An 8 x 8 image needs 256 bytes; with 10 the buffer no longer matches its stated size.
    damaged.rgba.resize(10);
    EXPECT_FALSE(capture::WriteJpegFile(dir / "c.jpg", damaged, 75).Ok());
    EXPECT_FALSE(std::filesystem::exists(dir / "c.jpg"));
    // Neither the final name nor the temporary .part name may remain after a failed write.
    EXPECT_FALSE(std::filesystem::exists(dir / "c.jpg.part"));

    // Removing: nothing there is fine; a folder with contents cannot go.
    bool removed = true;
    // The flag starts as true, so reading false afterwards proves that the call set it.
    EXPECT_TRUE(capture::RemoveFileIfPresent(dir / "none.jpg", &removed).Ok());
    EXPECT_FALSE(removed);
    EXPECT_TRUE(capture::RemoveFileIfPresent(path, &removed).Ok());
    EXPECT_TRUE(removed);
    // A directory that is not empty cannot be removed as if it were a file, which forces a failure
    // without relying on file permissions.
    std::filesystem::create_directories(dir / "d.jpg" / "x");
    EXPECT_FALSE(capture::RemoveFileIfPresent(dir / "d.jpg").Ok());
}

// --- pictures of the screen ---

class PictureTest : public ::testing::Test {
protected:
    // Points the media folders into the temporary directory without creating them, so making them
    // is left to the code under test.
    void SetUp() override {
        engine::PlatformFolders folders;
        folders.picturesFolder = dir / "PeloraStory" / "Pictures";
        folders.moviesFolder = dir / "PeloraStory" / "Movies";
        platform.SetFolders(folders);
        engine::SetCurrentPlatform(&platform);
    }
    void TearDown() override { engine::SetCurrentPlatform(nullptr); }

    testing_support::TempDir dir{"pelora-picture"};
    engine::RecordingPlatform platform;
};

// Builds a time point from local calendar fields. std::tm counts years from 1900 and months from
// 0, so 2024 and March become 124 and 2; tm_isdst = -1 lets mktime work out daylight saving. File
// names use local time too, so the expected name holds in whatever time zone the test runs.
std::chrono::system_clock::time_point LocalTime(int y, int mo, int d, int h, int mi, int s) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

TEST_F(PictureTest, TheWholeScreenAsAJpegNamedByTheTime) {
    engine::Engine engine;
    engine::Renderer renderer;
    ASSERT_TRUE(renderer.Init(engine::RendererOptions{}).ok);
    renderer.Attach(engine);
    engine.Scenes().Register("04.Game", [](engine::Scene& scene) {
        engine::GameObject* world = scene.CreateObject("World", engine::RenderLayer::World);
        world->SetSize(720, 1280);
        world->AddComponent<engine::Image>()->color = engine::Color{0, 1, 0, 1};
        engine::GameObject* panel = scene.CreateObject("Panel", engine::RenderLayer::Overlay);
        // Positions are measured from the centre of the screen with y upwards, so 500 puts the
        // panel's centre on pixel row 640 - 500 = 140 from the top; at 200 high it covers rows 40
        // to 240.
        panel->SetLocalPosition(0, 500);
        panel->SetSize(720, 200);
        panel->AddComponent<engine::Image>()->color = engine::Color{0, 0, 1, 1};
    });
    engine.Scenes().LoadScene("04.Game");
    // Two frames, because a scene that is switched in at the end of one frame is drawn only by the
    // next.
    engine.Frame(1 / 60.f);
    engine.Frame(1 / 60.f);

    const capture::PictureResult result =
        capture::SavePicture(capture::PicturesFolder(), LocalTime(2024, 3, 5, 7, 8, 9));
    ASSERT_TRUE(result.Ok()) << result.error;
    // Year, month, day, hour, minute and second run together, each padded with zeros: 7:08:09
    // becomes 070809.
    EXPECT_EQ(result.path, dir / "PeloraStory" / "Pictures" / "20240305070809.jpg");
    auto jpeg = engine::DecodeJpeg(ReadBytes(result.path));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width, 720);
    EXPECT_EQ(jpeg->height, 1280);
    // The index is (row * width + column) * 4 + channel: row 640, column 360, green. The next
    // check reads blue on row 140, inside the panel, and would fail if the picture were upside
    // down.
    EXPECT_NEAR(jpeg->rgba[(640u * 720 + 360) * 4 + 1], 255, 8) << "the world";
    EXPECT_NEAR(jpeg->rgba[(140u * 720 + 360) * 4 + 2], 255, 8) << "the overlay panel is part of the screen";
    // Locals are destroyed in reverse order, the renderer before the engine, so the scene's
    // objects are unloaded here while both still exist.
    engine.Scenes().UnloadAll();
}

TEST_F(PictureTest, FailuresSayWhy) {
    // No renderer.
    capture::PictureResult result = capture::SavePicture(capture::PicturesFolder(), {});
    EXPECT_NE(result.error.find("no renderer is running"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "PeloraStory" / "Pictures")) << "the folder is made";

    // A file where the folder should be.
    std::ofstream(dir / "blocked") << "x";
    // A regular file cannot be the parent of a directory. The error is about the folder although
    // the renderer is missing too, because the folder step comes first.
    result = capture::SavePicture(dir / "blocked" / "Pictures", {});
    EXPECT_NE(result.error.find("cannot make the folder"), std::string::npos);
}

TEST_F(PictureTest, NewFilesAreAnnouncedExceptByTheDesktopEditor) {
    // MoviePath takes the bare time stamp and adds both the movies folder and the .gif ending.
    EXPECT_EQ(capture::MoviePath("20240305070809"), dir / "PeloraStory" / "Movies" / "20240305070809.gif");
    capture::AnnounceMediaFile(capture::MoviePath("20240305070809"));
    EXPECT_EQ(platform.Arguments("ScanMediaFile"),
              std::vector<std::string>{(dir / "PeloraStory" / "Movies" / "20240305070809.gif").string()});
    platform.SetKind(engine::PlatformKind::Editor);
    capture::AnnounceMediaFile(dir / "x.jpg");
    // The count is still the 1 from the movie announced above; the call made as the editor added
    // nothing.
    EXPECT_EQ(platform.Count("ScanMediaFile"), 1u);
}

}  // namespace
}  // namespace captureflow
