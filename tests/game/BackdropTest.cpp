// Every modal window's backdrop takes every press: with a window open, a press anywhere on the canvas lands
// on the window or its backdrop, and a tap beside the window does not reach the editor behind it.
#include "GameSceneFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace game_test {
namespace {

struct WindowCase {
    const char* name;
    const char* window;
    const char* backdrop;
    std::function<void(testing_support::GameHarness&, pelora::GameController&)> open;
};

void FromMenu(testing_support::GameHarness& h, const char* entry) {
    h.Press("GO_ButtonMenu");
    h.Press(entry);
}

class BackdropTest : public GameSceneTest, public ::testing::WithParamInterface<int> {};

const WindowCase kWindows[] = {
    {"message", "GO_WindowInfo", "InfoController.GO_Panel",
     [](testing_support::GameHarness&, pelora::GameController& gc) { gc.Info()->LoadEmpty(); }},
    {"game mode", "GO_WindowGameMode", "ModeController.GO_Panel",
     [](testing_support::GameHarness& h, pelora::GameController&) { h.Press("GO_ButtonGameMode"); }},
    {"save/load", "GO_SaveLoad", "SaveLoadController.GO_Panel",
     [](testing_support::GameHarness& h, pelora::GameController&) { FromMenu(h, "OnClickSaveLoad"); }},
    {"settings", "GO_WindowSetting", "SettingController.GO_Panel",
     [](testing_support::GameHarness& h, pelora::GameController&) { FromMenu(h, "OnClickSetting"); }},
    {"tutorial", "GO_WindowTutorial", "TutorialController.GO_Panel",
     [](testing_support::GameHarness& h, pelora::GameController&) { FromMenu(h, "OnClickTutorial"); }},
};

bool Within(const engine::GameObject* o, const engine::GameObject& ancestor) {
    for (; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

TEST_P(BackdropTest, APressAnywhereLandsOnTheWindowOrItsBackdrop) {
    const WindowCase& c = kWindows[GetParam()];
    SCOPED_TRACE(c.name);
    Boot();
    PickItem(19, 0);  // a pet on the scene: a world collider under the backdrop
    c.open(H(), Gc());
    H().Frames(2);
    ASSERT_TRUE(H().Shown(c.window));
    ASSERT_TRUE(H().Shown(c.backdrop));
    const engine::GameObject& window = H().Object(c.window);
    const engine::GameObject& backdrop = H().Object(c.backdrop);
    int outside = 0;
    for (float y = 5; y < engine::Input::kCanvasHeight; y += 30)
        for (float x = 5; x < engine::Input::kCanvasWidth; x += 30) {
            const engine::Vec2 p = engine::Input::ScreenToCanvas(x, y);
            const engine::GameObject* top = engine::EventSystem::Current().RaycastTop(p);
            if (top != &backdrop && !Within(top, window)) {
                ADD_FAILURE() << "a press at (" << x << ", " << y << ") reaches "
                              << (top ? top->Name() : "nothing");
                if (++outside > 5) return;
            }
        }

    // A tap on the first shirt button, beside or under the window: the editor does not react.
    const std::string shirt = SpriteOf("GO_Shirt0");
    const int category = Gc().iCategory;
    for (const char* behind : {"Item0_1", "Img_Category6"}) {
        const engine::Vec2 at = boot::Player::ScreenCentre(H().Object(behind));
        H().Player().Tap(at.x, at.y);
    }
    H().Frames(2);
    EXPECT_EQ(Gc().iCategory, category);
    EXPECT_EQ(SpriteOf("GO_Shirt0"), shirt);
    EXPECT_TRUE(H().Shown(c.window));
}

INSTANTIATE_TEST_SUITE_P(Windows, BackdropTest, ::testing::Range(0, 5), [](const auto& info) {
    std::string name = kWindows[info.param].name;
    std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
    return name;
});

// The backdrop goes with its window: hidden once the window has closed, so the editor takes presses again.
using BackdropClosingTest = GameSceneTest;

TEST_F(BackdropClosingTest, TheBackdropHidesWithItsWindow) {
    Boot();
    FromMenu(H(), "OnClickSetting");
    ASSERT_TRUE(H().Shown("SettingController.GO_Panel"));
    H().Press("SettingController.OnClickClose");
    H().Seconds(0.2);
    EXPECT_TRUE(H().Shown("SettingController.GO_Panel")) << "the closing window still holds the presses";
    LetWindowClose();
    EXPECT_FALSE(H().Shown("GO_WindowSetting"));
    EXPECT_FALSE(H().Shown("SettingController.GO_Panel"));
    H().Press("Img_Category6");
    EXPECT_EQ(Gc().iCategory, 6);
}

}  // namespace
}  // namespace game_test
