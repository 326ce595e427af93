// A script's held pointer and cropped shots: a drag held across lines shows the editor's drag layout, a shot
// of named objects holds them with a margin and takes the shape asked for, a rectangle is cut from the frame.
#include <gtest/gtest.h>

#include <fstream>

#include "boot/ScriptRunner.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/TextureData.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

// gtest builds a new fixture for each test, so every test starts with its own game and an empty
// output folder. Within one test, successive Run calls share the same game and see what earlier
// scripts left behind.
class ScriptShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::HarnessOptions options;
        options.seedPrefs = [](engine::PrefsStore& store) { store.SetInt("Tutorial", 0); };
        harness_ = std::make_unique<testing_support::GameHarness>(options);
        harness_->Frames(2);
    }
    // Parses and runs a script on the fixture's game. The parse check is an EXPECT because gtest's
    // ASSERT macros cannot be used in a function that returns a value; if parsing fails, std::get
    // throws and the test ends there.
    boot::ScriptResult Run(const std::string& text) {
        auto parsed = boot::ParseScript(text);
        EXPECT_TRUE(std::holds_alternative<boot::Script>(parsed));
        return boot::RunScript(harness_->Host(), std::get<boot::Script>(parsed));
    }
    // Width and height of a PNG file (0, 0 when it cannot be read).
    std::pair<int, int> SizeOf(const std::filesystem::path& file) {
        auto picture = engine::LoadTextureFile(file);
        return picture ? std::pair{picture->Width(), picture->Height()} : std::pair{0, 0};
    }
    std::unique_ptr<testing_support::GameHarness> harness_;
    testing_support::TempDir out_{"pelora-shots"};
};

// Both checks have to be lines of the script itself: the trash area shows only while the pointer
// is down, and the whole script has finished by the time Run returns.
TEST_F(ScriptShotTest, AHeldDragShowsTheTrashUntilReleased) {
    const auto result =
        Run("press Img_Category6\n"
            "press Item6_2\n"
            "hold GO_Shirt0\n"
            "move 560 380\n"
            "expect GO_TrashArea shown\n"
            "release\n"
            "expect GO_TrashArea hidden\n");
    EXPECT_EQ(result.exitStatus, 0) << result.message;
}

TEST_F(ScriptShotTest, ShotsCutTheFrame) {
    const auto dir = out_.Path();
    const auto result = Run("shot " + (dir / "rect.png").string() + " 100 200 300 150\n" +  //
                            "shot " + (dir / "panel.png").string() + " GO_MenuClothes\n" + "shot " +
                            (dir / "shaped.png").string() + " 3:2 GO_MenuClothes\n" + "shot " +
                            (dir / "edge.png").string() + " 600 1200 300 300\n");
    ASSERT_EQ(result.exitStatus, 0) << result.message;
    EXPECT_EQ(SizeOf(dir / "rect.png"), (std::pair{300, 150}));
    const engine::Rect panel = harness_->Object("GO_MenuClothes").WorldRect();
    const auto [w, h] = SizeOf(dir / "panel.png");
    // The margin adds 32 to each dimension, and the width cannot exceed the 720 of the canvas: a
    // panel 720 wide would ask for 752 and get 720.
    EXPECT_EQ(w, std::min(720, static_cast<int>(std::lround(panel.w + 32))));
    EXPECT_EQ(h, static_cast<int>(std::lround(panel.h + 32)));
    const auto [sw, sh] = SizeOf(dir / "shaped.png");
    EXPECT_EQ(sw, 720);
    // At the full width of 720 the ratio 3:2 gives a height of 720 / 1.5 = 480.
    EXPECT_EQ(sh, 480) << "grown to 3:2 within the canvas";
    // The rectangle starts at 600, 1200 and overruns the 720 x 1280 canvas, which leaves 720 - 600
    // = 120 by 1280 - 1200 = 80.
    EXPECT_EQ(SizeOf(dir / "edge.png"), (std::pair{120, 80})) << "clipped to the canvas";
}

TEST_F(ScriptShotTest, BadShotsAndPointerFaultsNameTheLine) {
    // All of these parse; the faults arise while running. The first rectangle starts beyond both
    // edges of the canvas, so nothing remains to cut and it is an error, unlike the partly
    // overlapping edge.png above.
    const std::pair<const char*, const char*> cases[] = {
        {"shot x.png 800 1300 10 10\n", "outside the canvas"},
        {"shot x.png NoSuchThing\n", "there is no object named \"NoSuchThing\""},
        {"shot x.png GO_TrashArea\n", "\"GO_TrashArea\" is hidden"},
        {"move 10 10\n", "move needs the pointer held"},
        {"release\n", "release needs the pointer held"},
        {"hold Img_Category19\n", "lies outside the visible canvas"},
    };
    for (const auto& [script, says] : cases) {
        const auto result = Run(script);
        EXPECT_EQ(result.exitStatus, 2) << script;
        EXPECT_NE(result.message.find("line 1"), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(says), std::string::npos) << result.message;
    }
}

}  // namespace
