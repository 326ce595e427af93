// Loading by resource path: sprites, sheets, animations, data, audio paths, misses and refused paths.
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureData.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Gives each test an asset folder of its own. Paths in the tests are resource paths relative to
// that folder, and a test writes its files there before loading them.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetAssetRoot(dir.Path()); }
    void TearDown() override {
        // Loaded resources outlive a test, and two tests reuse a path for different pictures:
        // Images/A/A0001 is 12 × 8 in one and 16 × 16 in another. Without the clear, the later one
        // could get the earlier picture.
        Resources::Clear();
        // Tests that expect errors turn quiet on and leave it on, so it is put back here even when
        // an ASSERT ends the test early.
        Log::SetQuiet(false);
    }
    // A w × h PNG whose pixel (x, y) is (x, y, 7, 255).
    void Png(const std::string& path, int w, int h) {
        std::vector<uint8_t> px(w * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows follow one another without padding, four bytes to a pixel. In a picture 12
                // wide, pixel (3, 5) starts at byte (5 * 12 + 3) * 4 = 252 and reads back as
                // 0x030507FF.
                uint8_t* p = &px[(y * w + x) * 4];
                p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = 7, p[3] = 255;
            }
        // The path comes without its extension, as the loaders take it. The folders must exist
        // before the file can be written.
        std::filesystem::create_directories((dir / (path + ".png")).parent_path());
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs the
        // helper to return void.
        ASSERT_TRUE(SavePngFile(dir / (path + ".png"), px.data(), w, h));
    }
    // Unlike Png, this takes the name with its extension. The stream is a temporary, so the file
    // is flushed and closed when the statement ends and can be loaded straight away.
    void File(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
    // As a member it exists before SetUp runs and is destroyed only after TearDown.
    testing_support::TempDir dir;
};

TEST_F(ResourcesTest, ASpriteLoadsOnceWithItsPixels) {
    Png("Images/A/A0001", 12, 8);
    SpritePtr s = Resources::LoadSprite("Images/A/A0001");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, "A0001");
    EXPECT_EQ(s->width, 12);
    EXPECT_EQ(s->height, 8);
    EXPECT_EQ(s->texture->PixelRgba(3, 5), 0x030507FFu);
    // Compares pointers: the second load must give the very same object, not an equal copy.
    EXPECT_EQ(Resources::LoadSprite("Images/A/A0001"), s) << "cached";
}

TEST_F(ResourcesTest, AMissingResourceLogsItsPathOnceAndGivesNothing) {
    LogCapture log;
    // Quiet does not keep messages from the capture; the checks on the log below depend on that.
    Log::SetQuiet(true);
    EXPECT_EQ(Resources::LoadSprite("Images/B/B9999"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Images/B/B9999"), nullptr);
    EXPECT_TRUE(log.Contains("Images/B/B9999", LogLevel::Error));
    // Counted before the loads below, which log errors of their own.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "once per path";
    EXPECT_EQ(Resources::LoadAnimation("ImagesAni/B/B0011"), nullptr);
    EXPECT_EQ(Resources::LoadSheet("UI/Nope"), nullptr);
    EXPECT_FALSE(Resources::LoadText("Data/DataQ"));
    EXPECT_EQ(Resources::LoadJson("Data/DataQ"), nullptr);
    EXPECT_FALSE(Resources::AudioClipPath("Music/None"));
    for (const char* p : {"ImagesAni/B/B0011", "UI/Nope", "Data/DataQ", "Music/None"})
        EXPECT_TRUE(log.Contains(p, LogLevel::Error)) << p;
}

TEST_F(ResourcesTest, PathsOutsideTheAssetFolderAreRefused) {
    LogCapture log;
    Log::SetQuiet(true);
    std::filesystem::create_directories(dir / "inner");
    Resources::SetAssetRoot(dir / "inner");
    // Png still writes under dir while the root is now dir/inner, so "../secret" names a picture
    // that really exists. A null result then means the path was refused, not that the file was
    // missing.
    Png("secret", 2, 2);  // beside the asset folder
    for (const char* p : {"../secret", "/etc/passwd", "Images/../../secret", "", "a\\b"}) {
        EXPECT_EQ(Resources::LoadSprite(p), nullptr) << p;
        EXPECT_FALSE(Resources::Resolve(p, ".png")) << p;
    }
}

TEST_F(ResourcesTest, SheetSpritesAreFoundByNameWithEitherSizeSpelling) {
    Png("UI/UI", 64, 32);
    // A border lists left, bottom, right, top. "bad" reaches from x = 60 to 70 in a picture 64
    // wide, so 4 of its 10 columns remain. "junk" is no object and is dropped, which leaves three
    // sprites out of four entries.
    File("UI/UI.json", R"({"pixelsPerUnit": 2, "sprites": [
        {"name": "000", "x": 0, "y": 0, "w": 16, "h": 16},
        {"name": "001", "x": 16, "y": 4, "width": 20, "height": 10, "border": [1, 2, 3, 4]},
        {"name": "bad", "x": 60, "y": 0, "w": 10, "h": 10},
        "junk"]})");
    LogCapture log;
    Log::SetQuiet(true);
    SpriteSheetPtr sheet = Resources::LoadSheet("UI/UI");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->sprites.size(), 3u);
    SpritePtr s = sheet->Find("001");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->x, 16);
    EXPECT_EQ(s->y, 4);
    EXPECT_EQ(s->width, 20);
    EXPECT_EQ(s->height, 10);
    EXPECT_EQ(s->borderLeft, 1);
    EXPECT_EQ(s->borderBottom, 2);
    EXPECT_EQ(s->borderRight, 3);
    EXPECT_EQ(s->borderTop, 4);
    // 20 × 10 pixels at 2 pixels per unit.
    EXPECT_EQ(s->NativeSize(), (Vec2{10, 5}));
    // The texture is the whole sheet, so its pixels are addressed in sheet coordinates: (16, 4)
    // gives the bytes 0x10 and 0x04.
    EXPECT_EQ(s->texture->PixelRgba(s->x, s->y), 0x100407FFu);
    EXPECT_EQ(sheet->Find("bad")->width, 4) << "cut to the picture";
    EXPECT_EQ(Resources::LoadSheetSprite("UI/UI", "000"), sheet->Find("000"));
    // There is no UI/UI/001.png; the last part of the path is taken as a sprite's name within the
    // sheet UI/UI.
    EXPECT_EQ(Resources::LoadSprite("UI/UI/001"), s) << "a sheet sprite by path";
    EXPECT_EQ(Resources::LoadSheetSprite("UI/UI", "999"), nullptr);
    EXPECT_TRUE(log.Contains("UI/UI/999", LogLevel::Error));
}

TEST_F(ResourcesTest, AnimationFramesResolveBesideTheAnimationOrFromTheRoot) {
    Png("ImagesAni/F/F00111", 4, 4);
    Png("ImagesAni/F/F00112", 4, 4);
    Png("Shared/Blink", 4, 4);
    // The first two names are found in the animation's own folder and "Shared/Blink" from the
    // asset root. "Missing" is in neither and is left out, so four names give three frames with no
    // null among them.
    File("ImagesAni/F/F0011.json",
         R"({"name": "F0011", "fps": 6, "frames": ["F00111", "F00112", "Shared/Blink", "Missing"]})");
    LogCapture log;
    Log::SetQuiet(true);
    SpriteAnimationPtr a = Resources::LoadAnimation("ImagesAni/F/F0011");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "F0011");
    EXPECT_FLOAT_EQ(a->framesPerSecond, 6);
    ASSERT_EQ(a->frames.size(), 3u);
    // The same object as a direct load, so frames share the cache with single sprites.
    EXPECT_EQ(a->frames[0], Resources::LoadSprite("ImagesAni/F/F00111"));
    EXPECT_EQ(a->frames[2]->name, "Blink");
    EXPECT_TRUE(log.Contains("Missing", LogLevel::Error));
}

TEST_F(ResourcesTest, DataRecordsComeRawOrParsedAndAudioAsAFilePath) {
    File("Data/DataA.json", R"({"rows": [{"sCode": "A0001"}]})");
    File("Data/Broken.json", "{ not json");
    // Four bytes are enough, as only the file's path is asked for.
    File("Music/Main.wav", "RIFF");
    EXPECT_EQ(Resources::LoadText("Data/DataA").value_or(""), R"({"rows": [{"sCode": "A0001"}]})");
    auto j = Resources::LoadJson("Data/DataA");
    ASSERT_TRUE(j);
    EXPECT_EQ((*j)["rows"][0]["sCode"], "A0001");
    LogCapture log;
    Log::SetQuiet(true);
    // The file is there but does not parse, and that counts as a miss, logged under its resource
    // path.
    EXPECT_EQ(Resources::LoadJson("Data/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Data/Broken", LogLevel::Error));
    EXPECT_EQ(Resources::AudioClipPath("Music/Main"), dir / "Music/Main.wav");
    EXPECT_TRUE(Resources::Exists("Music/Main", ".wav"));
    EXPECT_FALSE(Resources::Exists("Music/Main", ".ogg"));
}

TEST_F(ResourcesTest, AnUnreadablePictureIsAMissNotACrash) {
    // The file exists, so the path resolves and the failure comes from reading the picture.
    File("Images/C/C0001.png", "definitely not a png");
    LogCapture log;
    Log::SetQuiet(true);
    EXPECT_EQ(Resources::LoadSprite("Images/C/C0001"), nullptr);
    EXPECT_TRUE(log.Contains("Images/C/C0001", LogLevel::Error));
}

}  // namespace

namespace {

// After a new scene's first frame, pictures only the scene before drew give their pixels back; they come
// back, the same, when drawn again.
TEST_F(ResourcesTest, PicturesOnlyTheSceneBeforeShowedAreFreedAndComeBackWhenDrawnAgain) {
    Png("Images/A/A0001", 16, 16);
    Png("Images/B/B0001", 8, 8);
    Png("Images/C/C0001", 4, 4);
    Engine engine;
    auto build = [](const char* path) {
        // The scene builder keeps the bare pointer, which is fine for string literals as they live
        // as long as the program.
        return [path](Scene& s) {
            GameObject* o = s.CreateObject("Picture", RenderLayer::World);
            o->SetSize(100, 100);
            o->AddComponent<Image>()->sprite = Resources::LoadSprite(path);
        };
    };
    engine.Scenes().Register("A", build("Images/A/A0001"));
    engine.Scenes().Register("B", build("Images/B/B0001"));
    // Declared after the engine, so it is destroyed before the engine it is attached to.
    Renderer renderer;
    ASSERT_TRUE(renderer.Init().ok);
    renderer.Attach(engine);
    // These pointers keep the sprites alive across scene changes. Since loads are cached, they are
    // the same objects the scenes draw, so their textures tell what the renderer freed.
    const SpritePtr a = Resources::LoadSprite("Images/A/A0001");
    const SpritePtr b = Resources::LoadSprite("Images/B/B0001");
    const SpritePtr never = Resources::LoadSprite("Images/C/C0001");
    never->texture->Decode();  // decoded ahead, never drawn: kept

    engine.Scenes().LoadScene("A");
    engine.Frame(1 / 60.f);
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(a->texture->Decoded());
    engine.Scenes().LoadScene("B");
    engine.Frame(1 / 60.f);
    // The second frame makes sure the freeing due after the new scene's first frame is done before
    // the checks.
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(a->texture->Decoded()) << "only scene A drew it";
    EXPECT_TRUE(b->texture->Decoded());
    EXPECT_TRUE(never->texture->Decoded()) << "a picture never drawn stays as it is";
    engine.Scenes().LoadScene("A");
    engine.Frame(1 / 60.f);
    engine.Frame(1 / 60.f);
    // Checked before any pixel is read, so drawing alone must have brought the pixels back.
    EXPECT_TRUE(a->texture->Decoded());
    EXPECT_EQ(a->texture->PixelRgba(3, 5), 0x030507FFu);
    EXPECT_FALSE(b->texture->Decoded());
}

}  // namespace
