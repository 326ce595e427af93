// The recorder on a real headless scene: the movie holds the game camera's world and none of the overlay
// panels drawn above it (the recording panel that covers the screen while a movie is made).
#include <gtest/gtest.h>

#include <cstdlib>

#include "GifTestSupport.h"
#include "capture/recorder/Record.h"
#include "capture/recorder/RecordDebugOverlay.h"
#include "engine/Engine.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "support/TempDir.h"

namespace rectest {
namespace {

using namespace capture;
using engine::Color;
using engine::RenderLayer;

struct Rgb {
    int r, g, b;
};

// Compares each channel on its own, so a colour passes only if red, green and blue are all within
// tolerance. The default of 24 leaves room for the colours of a GIF palette: {240, 10, 5} still
// counts as {255, 0, 0}, {230, 0, 0} does not.
bool Near(Rgb a, Rgb b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class RecorderSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        Record::ClearEvents();
        // The platform gets its folders and becomes current before the scene loads, so the movie
        // is written inside the temporary folder.
        engine::PlatformFolders folders;
        folders.moviesFolder = dir / "Movies";
        platform.SetFolders(folders);
        engine::SetCurrentPlatform(&platform);
        ASSERT_TRUE(renderer.Init(engine::RendererOptions{}).ok);
        renderer.Attach(engine);
        Record::OnSaveGIFEvent.Subscribe([this](GIFSaveState s) { states.push_back(s); });
        // The builder runs when the scene is loaded, not here, and it captures the fixture, so the
        // fixture must outlive the loaded scene.
        engine.Scenes().Register("04.Game", [this](engine::Scene& scene) {
            AddRect(scene, "Background", 0, 0, 720, 1280, Color{0, 1, 0, 1}, RenderLayer::World);
            // Centred on 720 x 1280, the figure covers x 240 to 480 and y 400 to 880 from the top.
            // The panel below covers y 290 to 990 and so hides it completely on the screen.
            AddRect(scene, "Figure", 0, 0, 240, 480, Color{1, 0, 0, 1}, RenderLayer::World);
            // The recording panel: covers the middle of the screen, above the world.
            AddRect(scene, "GO_Recording", 0, 0, 720, 700, Color{0, 0, 1, 1}, RenderLayer::Overlay);
            engine::GameObject* camera = scene.CreateObject("R_Movie", RenderLayer::World);
            camera->AddComponent<GIFElement>();
            camera->AddComponent<Recorder>();
            camera->AddComponent<Record>()->DEBUG = true;
        });
        engine.Scenes().LoadScene("04.Game");
        engine.Frame(1 / 60.f);
    }
    void TearDown() override {
        // The scene goes first, while the platform is still current. The subscribers capture this
        // fixture and must be cleared before it is destroyed.
        engine.Scenes().UnloadAll();
        Record::ClearEvents();
        engine::SetCurrentPlatform(nullptr);
    }

    static void AddRect(engine::Scene& scene, const char* name, float x, float y, float w, float h,
                        Color color, RenderLayer layer) {
        engine::GameObject* o = scene.CreateObject(name, layer);
        o->SetLocalPosition(x, y);
        o->SetSize(w, h);
        o->AddComponent<engine::Image>()->color = color;
    }

    testing_support::TempDir dir{"pelora-recorder-scene"};
    engine::RecordingPlatform platform;
    engine::Engine engine;
    engine::Renderer renderer;
    std::vector<GIFSaveState> states;
};

TEST_F(RecorderSceneTest, TheMovieHoldsTheWorldButNotTheOverlayPanel) {
    Record::DOReset();
    Record::DORec();
    // Sixty steps of 1/60 s record one second of game time.
    for (int i = 0; i < 60; ++i) engine.Frame(1 / 60.f);
    ASSERT_TRUE(Record::DOSave());
    // Saving goes on while frames run, so the loop keeps the engine going until a state other than
    // Saving arrives. The limit of 20000 turns a stuck save into a failed test instead of a hang.
    for (int i = 0; i < 20000 && (states.empty() || states.back() == GIFSaveState::Saving); ++i)
        engine.Frame(1 / 60.f);
    ASSERT_EQ(states.back(), GIFSaveState::Done);

    // The screen itself shows the panel over the figure.
    std::vector<uint8_t> screen;
    ASSERT_TRUE(renderer.ReadPixels(renderer.Frame(), screen));
    // Row 640, column 360, four bytes a pixel: the middle of the 720-wide picture.
    const uint8_t* centre = &screen[(640u * 720 + 360) * 4];
    EXPECT_TRUE(Near({centre[0], centre[1], centre[2]}, {0, 0, 255}, 2));

    giftest::DecodedGif gif;
    ASSERT_EQ(giftest::DecodeWithGiflib(giftest::ReadFile(Record::instance->lastFileSaved()), gif), "");
    // The movie keeps the screen's proportions: 1280 * 256 / 720 = 455.1, cut to 455.
    ASSERT_EQ(gif.Width, 256);
    ASSERT_EQ(gif.Height, 455);
    ASSERT_GE(gif.Frames.size(), 14u);
    for (size_t f = 0; f < gif.Frames.size(); ++f) {
        const giftest::DecodedFrame& frame = gif.Frames[f];
        // A GIF frame may bring its own palette, which then replaces the global one for that
        // frame.
        const std::vector<uint8_t>& table = frame.HasLocalTable ? frame.LocalTable : gif.GlobalTable;
        auto at = [&](int x, int y) {  // y from the top
            const uint8_t i = frame.Indices[static_cast<size_t>(y) * 256 + x];
            return Rgb{table[i * 3u], table[i * 3u + 1], table[i * 3u + 2]};
        };
        // Scaled by 256/720, the figure covers about x 85 to 171 and y 142 to 313, so (128, 227)
        // lies inside it and (10, 227) well to its left.
        EXPECT_TRUE(Near(at(128, 227), {255, 0, 0})) << "the figure, frame " << f;
        EXPECT_TRUE(Near(at(10, 227), {0, 255, 0})) << "the background beside it, frame " << f;
        EXPECT_TRUE(Near(at(8, 6), {0, 255, 0})) << "no debug text, frame " << f;
        // Counts over the whole frame with a wider tolerance of 60, so a dimmed trace of the panel
        // is found too, not just pure blue.
        int blue = 0;
        for (int y = 0; y < 455; ++y)
            for (int x = 0; x < 256; ++x) blue += Near(at(x, y), {0, 0, 255}, 60) ? 1 : 0;
        EXPECT_EQ(blue, 0) << "frame " << f;
    }

    // The debug overlay shows Record's column above the world.
    engine::GameObject* overlay = engine.Scenes().Find("Record.DebugOverlay");
    ASSERT_NE(overlay, nullptr);
    const engine::Text* label = overlay->GetComponent<RecordDebugOverlay>()->Label();
    EXPECT_NE(label->text.find("Recorder State : Paused"), std::string::npos);
    EXPECT_NE(label->text.find("Last File Saved : " + Record::instance->lastFileSaved()), std::string::npos);
}

}  // namespace
}  // namespace rectest
