// The share component on a real headless scene: the screenshot with the objects hidden and shown for that
// one frame, the share picture and its failures, and the icon and window animations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "capture/share/QSSHARE.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/render/Graphic.h"
#include "engine/render/Jpeg.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "support/TempDir.h"

namespace sharetest {
namespace {

using capture::ButtonShareState;
using capture::QSSHARE;
using capture::ShareType;
using engine::Color;
using engine::GameObject;
using engine::RenderLayer;

struct Rgb {
    int r, g, b;
};

// The tolerance is per channel. It absorbs the small colour shifts that JPEG compression leaves in
// the share picture.
bool Near(Rgb a, Rgb b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The pixel at canvas position (x, y) (origin at the centre, y up) of an RGBA picture of the canvas size.
Rgb At(const std::vector<uint8_t>& rgba, float x, float y) {
    // Canvas y points up and picture rows run down, so y is subtracted: (0, 400) becomes column
    // 360, row 240, and (250, 400) column 610, row 240. Positions must lie on the canvas, since
    // nothing checks the range.
    const size_t px = static_cast<size_t>(360 + x), py = static_cast<size_t>(640 - y);
    const uint8_t* p = &rgba[(py * 720 + px) * 4];
    return {p[0], p[1], p[2]};
}

constexpr Rgb kGreen{0, 255, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};

class ShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        QSSHARE::ClearEvents();
        engine::PlatformFolders folders;
        // The data folder is named but not created here; saving the share picture has to make it.
        folders.persistentDataPath = dir / "data";
        platform.SetFolders(folders);
        engine::SetCurrentPlatform(&platform);
        ASSERT_TRUE(renderer.Init(engine::RendererOptions{}).ok);
        renderer.Attach(engine);
        // All subscriptions come before the scene loads, so the closed state announced as the
        // component starts is recorded too.
        QSSHARE::OnScreenshotTaken.Subscribe(
            [this](capture::ScreenImagePtr image) { taken.push_back(image); });
        QSSHARE::OnScreenshotFailed.Subscribe([this](const std::string& why) { failures.push_back(why); });
        QSSHARE::OnButtonShareIsClosed.Subscribe([this] { states.push_back(ButtonShareState::isClosed); });
        QSSHARE::OnButtonShareisIcon.Subscribe([this] { states.push_back(ButtonShareState::isIcon); });
        QSSHARE::OnButtonShareIsShareWindow.Subscribe(
            [this] { states.push_back(ButtonShareState::isShareWindows); });
        engine.Scenes().Register("04.Game", [this](engine::Scene& scene) { Build(scene); });
        engine.Scenes().LoadScene("04.Game");
        Frames(2);  // loaded at the end of the first frame, started in the second
    }
    void TearDown() override {
        // The component is unloaded while its platform is still current. The subscribers capture
        // this fixture, so they are removed before it is destroyed.
        engine.Scenes().UnloadAll();
        QSSHARE::ClearEvents();
        engine::SetCurrentPlatform(nullptr);
    }

    // Each coloured square has a spot of its own over the green background, so one pixel at its
    // centre tells whether it was drawn: red at the middle, blue to hide at the top, yellow to
    // show at the bottom.
    void Build(engine::Scene& scene) {
        Rect(scene, "Background", 0, 0, 720, 1280, Color{0, 1, 0, 1}, RenderLayer::World);
        figure = Rect(scene, "Figure", 0, 0, 200, 200, Color{1, 0, 0, 1}, RenderLayer::World);
        hide = Rect(scene, "Hide", 0, 400, 200, 200, Color{0, 0, 1, 1}, RenderLayer::Overlay);
        hiddenBefore =
            Rect(scene, "HiddenBefore", 250, 400, 100, 100, Color{0, 0, 1, 1}, RenderLayer::Overlay);
        // It is on the list to hide but is inactive already, which tests that a screenshot does
        // not switch it on when it puts the objects back.
        hiddenBefore->SetActive(false);
        display = Rect(scene, "Display", 0, -400, 200, 200, Color{1, 1, 0, 1}, RenderLayer::Overlay);

        GameObject* root = scene.CreateObject("QSSHARE", RenderLayer::Overlay);
        root->SetLocalPosition(-262, -430);
        // The component's references are filled further down. They must all be set within this
        // builder, because the component starts in the next frame.
        share = root->AddComponent<QSSHARE>();
        GameObject* element = scene.CreateObject("Element", RenderLayer::Overlay);
        element->SetParent(root);
        element->SetSize(126, 224);
        auto* screenshot = element->AddComponent<capture::ScreenshotElement>();
        screenshot->image = element->AddComponent<engine::Image>();
        screenshot->button = element->AddComponent<engine::Button>();
        // The press goes through the static call, as in the game. This one button both opens the
        // window and shares, depending on the state it is pressed in.
        screenshot->button->onClick.AddListener([] { QSSHARE::DOOnclickedOnIconScreenshot(); });
        GameObject* close = scene.CreateObject("Close", RenderLayer::Overlay);
        close->SetParent(root);
        close->SetSize(80, 80);
        close->AddComponent<engine::Image>();
        share->buttonClose = close->AddComponent<engine::Button>();
        share->shareElement = screenshot;
        share->buttonOpenOrShareScreenshot = screenshot->button;
        // The null entry stands for an empty slot in the list; hiding and restoring must step over
        // it.
        share->ToHideOnTheScreenshot = {hide, nullptr, hiddenBefore};
        share->ToDisplayOnTheScreenshot = {display};
    }

    static GameObject* Rect(engine::Scene& scene, const char* name, float x, float y, float w, float h,
                            Color color, RenderLayer layer) {
        GameObject* o = scene.CreateObject(name, layer);
        o->SetLocalPosition(x, y);
        o->SetSize(w, h);
        o->AddComponent<engine::Image>()->color = color;
        return o;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1 / 60.f);
    }
    std::vector<uint8_t> Screen() {
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(renderer.ReadPixels(renderer.Frame(), rgba));
        return rgba;
    }
    // The request alone takes nothing: the picture is read when the next frame is drawn, so one
    // frame must run before the image arrives. Comparing with the count before shows that exactly
    // one was delivered.
    capture::ScreenImagePtr Screenshot() {
        const size_t before = taken.size();
        EXPECT_TRUE(QSSHARE::DOTakeScreenShot());
        Frames(1);
        EXPECT_EQ(taken.size(), before + 1);
        return taken.empty() ? nullptr : taken.back();
    }
    std::filesystem::path SharePath() const { return dir / "data" / "ScreenshotQSSHARE.jpg"; }
    std::optional<engine::DecodedImage> ShareFile() const {
        std::ifstream in(SharePath(), std::ios::binary);
        return engine::DecodeJpeg({std::istreambuf_iterator<char>(in), {}});
    }

    testing_support::TempDir dir{"pelora-share"};
    engine::LogCapture log;
    engine::RecordingPlatform platform;
    engine::Engine engine;
    engine::Renderer renderer;
    QSSHARE* share = nullptr;
    GameObject *figure = nullptr, *hide = nullptr, *hiddenBefore = nullptr, *display = nullptr;
    std::vector<capture::ScreenImagePtr> taken;
    std::vector<std::string> failures;
    std::vector<ButtonShareState> states;
};

TEST_F(ShareTest, TheScreenshotHidesAndShowsItsObjectsForThatFrameOnly) {
    EXPECT_FALSE(display->ActiveSelf()) << "the objects to show are hidden from the start";
    const capture::ScreenImagePtr shot = Screenshot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 720);
    EXPECT_EQ(shot->height, 1280);
    EXPECT_TRUE(Near(At(shot->rgba, 0, 0), kRed)) << "the figure";
    // Green is the background showing through where the blue square would be.
    EXPECT_TRUE(Near(At(shot->rgba, 0, 400), kGreen)) << "the object to hide is absent";
    EXPECT_TRUE(Near(At(shot->rgba, 0, -400), kYellow)) << "the object to show is there";
    // The component holds the very image it announced, not a copy: the two pointers are equal.
    EXPECT_EQ(share->createdTexture, shot);

    // Right after, the screen is as before; an object that was hidden already stays hidden.
    EXPECT_TRUE(hide->ActiveSelf());
    EXPECT_FALSE(display->ActiveSelf());
    EXPECT_FALSE(hiddenBefore->ActiveSelf());
    // The objects are active again at once, but the renderer still holds the frame drawn for the
    // screenshot. Another frame has to be drawn before the screen shows them.
    Frames(1);
    const std::vector<uint8_t> screen = Screen();
    EXPECT_TRUE(Near(At(screen, 0, 400), kBlue));
    EXPECT_TRUE(Near(At(screen, 0, -400), kGreen));
    EXPECT_TRUE(failures.empty());
}

TEST_F(ShareTest, ObjectsShownAfterTheRequestAreStillHiddenFromTheScreenshot) {
    // As the full-screen view does: it asks for the screenshot, then shows its cancel button in the same
    // frame.
    QSSHARE::DOTakeScreenShot();
    // At the request this object was still inactive. It can be absent from the picture and active
    // afterwards only if states are noted and changed when the frame is drawn, not when the
    // screenshot is asked for.
    hiddenBefore->SetActive(true);
    Frames(1);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(Near(At(taken[0]->rgba, 250, 400), kGreen)) << "hidden from the screenshot";
    EXPECT_TRUE(hiddenBefore->ActiveSelf()) << "and shown right after";
}

TEST_F(ShareTest, ASecondShareReplacesTheFile) {
    Screenshot();
    ASSERT_TRUE(QSSHARE::DOShareScreenshot("#PeloraStory", ShareType::Native));
    auto first = ShareFile();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 720);
    EXPECT_EQ(first->height, 1280);
    EXPECT_TRUE(Near(At(first->rgba, 0, 0), kRed));

    // The new colour lets the second file be told from the first: its centre must decode to blue
    // instead of red.
    figure->GetComponent<engine::Image>()->color = Color{0, 0, 1, 1};
    Frames(1);
    log.Clear();
    QSSHARE::DOTakeScreenShot();
    // The message is matched exactly as the component writes it, spelling included.
    EXPECT_TRUE(log.Contains("old screenshot deetcted ==> deleting..."));
    // Checked before a frame runs: the old file goes at the request itself, so it cannot be shared
    // while the new picture is pending.
    EXPECT_FALSE(std::filesystem::exists(SharePath())) << "a new screenshot deletes the old share picture";
    Frames(1);
    ASSERT_TRUE(QSSHARE::DOShareScreenshot("", ShareType::Twitter));
    auto second = ShareFile();
    ASSERT_TRUE(second);
    EXPECT_TRUE(Near(At(second->rgba, 0, 0), kBlue));
    // No partly written file may stay beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(SharePath().string() + ".part"));
}

TEST_F(ShareTest, SavingWritesNothingWhenItCannot) {
    // Nothing held yet.
    EXPECT_FALSE(share->SaveScreenshotFile("text"));
    EXPECT_TRUE(log.Contains("there is no screenshot to share", engine::LogLevel::Warning));
    EXPECT_FALSE(std::filesystem::exists(SharePath()));

    // The desktop editor only says what it would share.
    Screenshot();
    // The screenshot is taken first, so the refusal below comes from the platform kind and not
    // from a missing picture.
    platform.SetKind(engine::PlatformKind::Editor);
    log.Clear();
    EXPECT_FALSE(share->SaveScreenshotFile("#PeloraStory"));
    // Exactly two warnings, counted from the cleared log; one of them carries the share text.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(
        log.Contains("********** share text will be : #PeloraStory **********", engine::LogLevel::Warning));
    EXPECT_FALSE(std::filesystem::exists(SharePath()));
}

TEST_F(ShareTest, FileErrorsAreLoggedAndReported) {
    Screenshot();
    // A folder in the share picture's place cannot be deleted nor written over.
    std::filesystem::create_directories(SharePath() / "inside");
    log.Clear();
    EXPECT_FALSE(share->SaveScreenshotFile("text"));
    // Both errors must appear, so a failed delete does not stop the attempt to write.
    EXPECT_TRUE(log.Contains("cannot delete", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("cannot write", engine::LogLevel::Error));
    QSSHARE::DOTakeScreenShot();  // deleting at a new screenshot fails the same way, logged
    Frames(1);
    // The second screenshot is delivered although the old path could not be deleted.
    EXPECT_EQ(taken.size(), 2u);

    // A file in the data folder's place: the folder cannot be made.
    std::filesystem::remove_all(dir / "data");
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // save tries to make a folder of the same name.
    std::ofstream(dir / "data") << "not a folder";
    log.Clear();
    EXPECT_FALSE(share->SaveScreenshotFile("text"));
    EXPECT_TRUE(log.Contains("cannot make the folder", engine::LogLevel::Error));
}

TEST_F(ShareTest, AScreenshotThatCannotBeTakenIsAnnouncedAndPutsTheObjectsBack) {
    // The component switched off before the frame was drawn.
    QSSHARE::DOTakeScreenShot();
    EXPECT_TRUE(share->TakingScreenshot());
    // Switching off cancels the pending screenshot at once: the failure is counted without a frame
    // being run.
    share->SetEnabled(false);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(hide->ActiveSelf());
    EXPECT_FALSE(display->ActiveSelf());
    share->SetEnabled(true);

    // No renderer to read from.
    renderer.Shutdown();
    QSSHARE::DOTakeScreenShot();
    Frames(1);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures.back(), "no renderer is running");
    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(hide->ActiveSelf());
    // A failed attempt leaves no image behind that could be shared by mistake.
    EXPECT_FALSE(share->HasScreenshot());

    // Without a share component nothing is asked for.
    engine.Scenes().UnloadAll();
    // The static call returns false when no component is there to take the request.
    EXPECT_FALSE(QSSHARE::DOTakeScreenShot());
}

TEST_F(ShareTest, IconAndWindowIgnorePressesWhileTheyMove) {
    // The icon and the window are one button on one element that changes size, so every press
    // below goes to the same object and the state decides its effect.
    engine::Button* icon = share->buttonOpenOrShareScreenshot;
    GameObject* element = share->shareElement->gameObject();
    GameObject* root = share->gameObject();
    ASSERT_EQ(states, std::vector{ButtonShareState::isClosed});

    // Without a screenshot the icon does not open.
    EXPECT_FALSE(QSSHARE::DOOpenScreenshotButton());
    EXPECT_FALSE(element->ActiveSelf());

    Screenshot();
    // Drops the closed state from the start, so the list compared at the end holds only the
    // changes made from here.
    states.clear();
    ASSERT_TRUE(QSSHARE::DOOpenScreenshotButton());
    EXPECT_TRUE(share->IsAnimating());
    icon->Press();  // growing: ignored
    // Nine frames are 0.15 s, and a scale near 0.5 puts the whole growth at about 0.3 s. The ten
    // frames below bring it to 19, or 0.317 s, just past the end.
    Frames(9);      // 0.15 s
    EXPECT_NEAR(element->LocalScale().x, 0.5f, 0.05f);
    icon->Press();
    // No state is announced during the growth, so the two presses neither finished it nor started
    // another change.
    EXPECT_TRUE(states.empty());
    Frames(10);
    EXPECT_EQ(states, std::vector{ButtonShareState::isIcon});
    EXPECT_FALSE(share->IsAnimating());
    // Compared exactly: the last step must set the scale to 1, not stop close to it.
    EXPECT_EQ(element->LocalScale().x, 1.0f);

    // The icon grows into the window; presses meanwhile share nothing.
    icon->Press();
    // The close button is active from the first moment of the growth, before the window state is
    // announced.
    EXPECT_TRUE(share->buttonClose->gameObject()->ActiveSelf());
    Frames(5);
    // Five frames in, the element is still moving. The missing file shows that this press did not
    // count as one on the open window.
    icon->Press();
    EXPECT_FALSE(std::filesystem::exists(SharePath()));
    Frames(14);
    EXPECT_EQ(states.back(), ButtonShareState::isShareWindows);
    // The window is the canvas less 216 on each axis, 504 x 1064, and the root has moved from x =
    // -262 to 0 to centre it.
    EXPECT_EQ(element->Size(), (engine::Vec2{720 - 216, 1280 - 216}));
    EXPECT_EQ(root->LocalPosition().x, 0);
    EXPECT_NEAR(share->buttonClose->gameObject()->GetComponent<engine::Image>()->color.a, 0.7f, 1e-4);

    // A press on the open window shares.
    icon->Press();
    // The file is there without another frame, so the press saves within the call.
    EXPECT_TRUE(std::filesystem::exists(SharePath()));

    // Closing shrinks it back to the icon where it stood; hiding closes it.
    QSSHARE::DOCloseShareWindow();
    // If this second call were obeyed, the animation would start over or an extra state would show
    // up in the list at the end.
    QSSHARE::DOCloseShareWindow();  // ignored while it moves
    Frames(19);
    EXPECT_EQ(states.back(), ButtonShareState::isIcon);
    // Size and position match the values from the builder exactly, so the component must remember
    // where the icon stood before it grew.
    EXPECT_EQ(element->Size(), (engine::Vec2{126, 224}));
    EXPECT_EQ(root->LocalPosition().x, -262);
    EXPECT_EQ(root->LocalPosition().y, -430);
    EXPECT_FALSE(share->buttonClose->gameObject()->ActiveSelf());
    QSSHARE::DOHideScreenshotIcon();
    Frames(19);
    EXPECT_EQ(QSSHARE::GetButtonShareState(), ButtonShareState::isClosed);
    EXPECT_FALSE(element->ActiveSelf());
    // The full list shows that each change was announced once and in order, and that the ignored
    // presses and the repeated close added nothing.
    EXPECT_EQ(states, (std::vector{ButtonShareState::isIcon, ButtonShareState::isShareWindows,
                                   ButtonShareState::isIcon, ButtonShareState::isClosed}));
}

TEST_F(ShareTest, TheShareTextIsTheCustomTextOrTheDefault) {
    EXPECT_EQ(share->ShareText(),
              "#PeloraStory\nhttps://play.google.com/store/apps/details?id=com.pelorastory");
    // The custom text counts only with this flag set, and the text is chosen at each call, so a
    // change after the start takes effect.
    share->useCustomShareText = true;
    share->customShareText = "YOUR TEXT HERE";
    EXPECT_EQ(share->ShareText(), "YOUR TEXT HERE");
}

}  // namespace
}  // namespace sharetest
