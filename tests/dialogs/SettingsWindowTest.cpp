// The settings window through its real widgets in the game scene: the volume sliders, the language
// drop-down and the labels, the vibration switch, the publisher's buttons, the contact line, the flush on
// close and the advert moments; and the same window placed in the main menu.
#include "app/Singleton.h"
#include "boot/Player.h"
#include "dialogs/SettingController.h"
#include "editor/GameController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "publisher/RecordingPublisher.h"
#include "support/WindowTest.h"

namespace {

using testing_support::WindowBoot;

// Opens and closes the window through the same buttons a player presses. Boot must come first,
// since every helper works on the running scene.
class SettingsWindowTest : public testing_support::WindowTest {
protected:
    // Looks the controller up on each call instead of keeping it, so a test that loads the scene
    // again gets the new window's controller. The reference should not be held across a scene
    // load.
    pelora::SettingController& Settings() {
        return *H().Object("GO_WindowSetting").GetComponent<pelora::SettingController>();
    }
    // The settings entry is reached through the menu button, so the two presses must stay in this
    // order.
    void Open() {
        H().Press("GO_ButtonMenu");
        H().Press("OnClickSetting");
    }
    // Waits until the closing is over, so that checks after it see the window hidden and the
    // values on disk.
    void Close() {
        H().Press("SettingController.OnClickClose");
        LetWindowClose();
    }
    // Drags a slider's handle to a fraction of its track, through the pointer.
    void DragSlider(const std::string& slider, float fraction) {
        engine::GameObject& handle = *H().Object(slider).FindChild("Track")->FindChild("Handle");
        const engine::Rect track = handle.Parent()->WorldRect();
        const engine::Vec2 from = boot::Player::ScreenCentre(handle);
        // World x is measured from the middle of the 720 wide screen, so adding 360 turns it into
        // a pointer position. A track with x -100 and width 200 dragged to 0.25 ends at -100 + 50
        // + 360 = 310. The height stays that of the handle.
        H().Player().Drag(from.x, from.y, track.x + track.w * fraction + 360, from.y);
    }
    // Reads the music player's own volume field, which is separate from the listener volume that
    // carries the effects setting.
    float MusicPlayerVolume() { return pelora::Singleton::instance->AS_Music->volume; }
};

// Follows a volume through the state, the sounding player, the store in memory and, after the
// close, the file. The tolerance of 0.02 leaves room for where the drag lands on the track.
TEST_F(SettingsWindowTest, ASliderMovesOnlyItsOwnVolumeAtOnceAndClosingWritesItToDisk) {
    Boot();
    Open();
    ASSERT_TRUE(H().Shown("GO_WindowSetting"));
    DragSlider("S_MusicVolume", 0.25f);
    auto* state = pelora::Singleton::instance;
    EXPECT_NEAR(state->GetMusicVolume(), 0.25f, 0.02f);
    EXPECT_NEAR(MusicPlayerVolume(), 0.25f, 0.02f) << "the music changes at once";
    EXPECT_FLOAT_EQ(state->GetSoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f) << "the effects keep their volume";
    EXPECT_NEAR(H().Host().Prefs().GetFloat("MusicVolume", -1), 0.25f, 0.02f);

    // The music now stands at 0.25 rather than its starting value, so moving the effects slider
    // shows independence in the other direction too.
    DragSlider("S_SoundVolume", 0.6f);
    EXPECT_NEAR(state->GetSoundVolume(), 0.6f, 0.02f);
    EXPECT_NEAR(engine::AudioListener::Volume(), 0.6f, 0.02f);
    EXPECT_NEAR(MusicPlayerVolume(), 0.25f, 0.02f) << "the music keeps its own volume";

    Close();
    EXPECT_NEAR(FloatOnDisk("MusicVolume", -1), 0.25f, 0.02f);
    EXPECT_NEAR(FloatOnDisk("SoundVolume", -1), 0.6f, 0.02f);
    EXPECT_FALSE(H().Shown("GO_WindowSetting"));
    EXPECT_FALSE(H().Shown("SettingController.GO_Panel"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(state->GetShowSettingPopup());
}

TEST_F(SettingsWindowTest, TheSlidersOpenAtTheStoredVolumes) {
    // The volumes are put into the store as part of the boot, so the window finds them as if an
    // earlier run had saved them.
    Boot({.morePrefs = [](engine::PrefsStore& s) {
        s.SetFloat("MusicVolume", 0.3f);
        s.SetFloat("SoundVolume", 0.7f);
    }});
    Open();
    EXPECT_FLOAT_EQ(Settings().S_MusicVolume->GetValue(), 0.3f);
    EXPECT_FLOAT_EQ(Settings().S_SoundVolume->GetValue(), 0.7f);
    // The controller keeps its own copy of each slider value, which must agree with the widget
    // from the start.
    EXPECT_FLOAT_EQ(Settings().fMusicSlider, 0.3f);
    EXPECT_FLOAT_EQ(Settings().fSoundSlider, 0.7f);
}

// The stored number is inverted: 1 means off and 0 means on. With nothing stored the switch shows
// on, the first press writes 1 and the second writes 0.
TEST_F(SettingsWindowTest, TheVibrationSwitchIsOnAfterInstallingAndOnePressStoresOffAtOnce) {
    Boot();
    Open();
    EXPECT_TRUE(H().Shown("G_ZhenDongOn"));
    EXPECT_FALSE(H().Shown("G_ZhenDongOff"));
    EXPECT_TRUE(pelora::SettingController::ZhenDongState());

    H().Press("B_ZhenDong");
    EXPECT_FALSE(H().Shown("G_ZhenDongOn"));
    EXPECT_TRUE(H().Shown("G_ZhenDongOff"));
    // The default of -1 is neither state, so a key that never reached the disk cannot pass for a
    // stored value.
    EXPECT_EQ(IntOnDisk("ZHENDONG", -1), 1) << "written to disk without waiting for the close";

    H().Press("B_ZhenDong");
    EXPECT_TRUE(H().Shown("G_ZhenDongOn"));
    EXPECT_EQ(IntOnDisk("ZHENDONG", -1), 0);
}

// Starts from a stored 1 without any press, which checks that the window reads the inverted value
// the same way as the switch writes it.
TEST_F(SettingsWindowTest, AStoredOffShowsTheSwitchOff) {
    Boot({.morePrefs = [](engine::PrefsStore& s) { s.SetInt("ZHENDONG", 1); }});
    Open();
    EXPECT_TRUE(H().Shown("G_ZhenDongOff"));
    EXPECT_FALSE(H().Shown("G_ZhenDongOn"));
}

// Holds the expected captions for one stored language; shownOption is the text the closed
// drop-down displays.
struct LabelCase {
    int language;
    const char *music, *sound, *languageLabel, *shownOption;
};

class SettingsLabelTest : public SettingsWindowTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(SettingsLabelTest, LabelsFollowTheLanguage) {
    const LabelCase& c = GetParam();
    Boot({.language = c.language});
    Open();
    EXPECT_EQ(H().TextOf("Txt_Music"), c.music);
    EXPECT_EQ(H().TextOf("Txt_Sound"), c.sound);
    EXPECT_EQ(H().TextOf("Txt_Language"), c.languageLabel);
    EXPECT_EQ(H().TextOf("D_Language"), c.shownOption);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsLabelTest,
                         ::testing::Values(LabelCase{0, "音乐", "音效", "Language", "中文"},
                                           LabelCase{1, "音楽", "効果音", "言語", "日本語"},
                                           LabelCase{2, "음악", "효과음", "언어", "한국어"}),
                         [](const auto& info) { return "language" + std::to_string(info.param.language); });

// The choice has to reach the state, this window's labels, the captions of the menu behind it and
// the store in memory before the window closes. The file is checked only after the close.
TEST_F(SettingsWindowTest, ChoosingALanguageRelabelsAtOnceAndStoresIt) {
    Boot();
    Open();
    H().Press("D_Language");
    // Stops the test here if the list did not open, since the following lines read and press its
    // options.
    ASSERT_NE(H().Find("Option2"), nullptr) << "the list opens";
    EXPECT_EQ(H().TextOf("Option0"), "中文");
    EXPECT_EQ(H().TextOf("Option1"), "日本語");
    EXPECT_EQ(H().TextOf("Option2"), "한국어");
    H().Press("Option1");
    EXPECT_EQ(pelora::Singleton::instance->GetLanguage(), 1);
    EXPECT_EQ(H().TextOf("Txt_Music"), "音楽");
    EXPECT_EQ(H().TextOf("Txt_Language"), "言語");
    EXPECT_EQ(H().TextOf("Txt_Settings"), "セッティング") << "the menu captions change at once";
    EXPECT_EQ(H().TextOf("Txt_Exit"), "ゲーム終了");
    EXPECT_EQ(H().Host().Prefs().GetInt("Language", -1), 1);
    Close();
    EXPECT_EQ(IntOnDisk("Language", -1), 1);

    // The next window filled speaks the new language.
    H().Press("GO_ButtonGameMode");
    EXPECT_EQ(H().TextOf("Txt_Warning"), "※ 注意\n設定を変更するとゲームがリセットされます。");
}

struct ContactCase {
    bool vivo, oppo;
    const char* line;
};

class ContactLineTest : public SettingsWindowTest, public ::testing::WithParamInterface<ContactCase> {};

// Boot has already started one window with the publisher's earlier answers. The new answers must
// therefore be set before the scene is loaded again, or the line would still show the old result.
TEST_P(ContactLineTest, ShowsWhatTheHostAllows) {
    const ContactCase& c = GetParam();
    Boot();
    H().Publisher().SetActivityAnswer("GetEmailVivo", c.vivo);
    H().Publisher().SetActivityAnswer("GetEmailOppo", c.oppo);
    H().Publisher().SetConfigValue("Email", "help@example.org");
    H().Publisher().SetConfigValue("QQ", "12345");
    // The line is filled when the window starts: in a new visit to the scene.
    H().Host().Engine().Scenes().LoadScene("04.Game");
    H().Frames(3);
    Open();
    EXPECT_EQ(H().TextOf("T_Email"), c.line);
}

// Both contact values are configured in every case, so the first row shows that they stay hidden
// unless a host answer is true. When both answers are true the mail line wins. The run names
// combine both flags, for example "VivoNoOppo".
INSTANTIATE_TEST_SUITE_P(Hosts, ContactLineTest,
                         ::testing::Values(ContactCase{false, false, ""},
                                           ContactCase{true, false, "反馈邮箱:help@example.org"},
                                           ContactCase{false, true, "客服QQ:12345"},
                                           ContactCase{true, true, "反馈邮箱:help@example.org"}),
                         [](const auto& info) {
                             return std::string(info.param.vivo ? "Vivo" : "NoVivo") +
                                    (info.param.oppo ? "Oppo" : "NoOppo");
                         });

TEST_F(SettingsWindowTest, ThePublisherButtonsOpenTheirPages) {
    Boot();
    Open();
    EXPECT_FALSE(H().Shown("Gdjc")) << "no more-games entry where the publisher offers none";
    H().Press("B_YinSi");
    H().Press("B_YongHu");
    EXPECT_EQ(PublisherCalls("OpenPrivacyPolicy"), 1u);
    EXPECT_EQ(PublisherCalls("OpenUserAgreementByWeb"), 1u);
    EXPECT_TRUE(H().Log().Contains("隐私"));
    EXPECT_TRUE(H().Log().Contains("用户"));

    // The button's visibility is checked again in a fresh scene visit, so the publisher's answer
    // has to change before the load.
    H().Publisher().SetMoreGameBtn(true);
    H().Host().Engine().Scenes().LoadScene("04.Game");
    H().Frames(3);
    Open();
    ASSERT_TRUE(H().Shown("Gdjc"));
    H().Press("Gdjc");
    EXPECT_EQ(PublisherCalls("OpenMoreGame"), 1u);
}

TEST_F(SettingsWindowTest, TheBottomAdvertShowsFromTheSecondOpeningOn) {
    Boot();
    // The window is enabled once while the scene is set up, and that enable must not count as an
    // opening by the player.
    EXPECT_EQ(PublisherCalls("OpenYsAd", "load_msg"), 0u)
        << "the enable during the scene's set-up shows none";
    Open();
    EXPECT_EQ(PublisherCalls("OpenYsAd", "load_msg"), 1u);
    // Takes the number of closes so far as a base, because only the one added by closing the
    // window matters here.
    const size_t closes = PublisherCalls("CloseAd", "load_msg");
    Close();
    EXPECT_EQ(PublisherCalls("CloseAd", "load_msg"), closes + 1);
    EXPECT_EQ(PublisherCalls("CloseAd", "mini_video"), 0u) << "no video advert outside the main menu";
}

// Taps a screen position instead of pressing the tab by name, so whatever lies on top receives the
// tap. The second tap at the same point, after the close, proves that the point really hits the
// tab and that only the window held it back.
TEST_F(SettingsWindowTest, TheBackdropTakesEveryPress) {
    Boot();
    Open();
    auto* gc = pelora::GameController::Instance;
    const int category = gc->iCategory;
    engine::GameObject& tab = H().Object("Img_Category3");
    const engine::Vec2 at = boot::Player::ScreenCentre(tab);
    H().Player().Tap(at.x, at.y);
    EXPECT_EQ(gc->iCategory, category);
    Close();
    H().Player().Tap(at.x, at.y);
    EXPECT_EQ(gc->iCategory, 3);
}

// The main menu places the same window; while it is open there, the menu's video advert is hidden.
TEST_F(SettingsWindowTest, InTheMainMenuTheVideoAdvertIsHiddenWhileTheWindowIsOpen) {
    Boot();
    H().Host().Engine().Scenes().LoadScene("02.Main");
    H().Frames(3);
    // Drops the calls made by the boot and by both scenes' set-up, so the counts below belong to
    // this one opening and closing.
    H().Publisher().ClearCalls();
    // In this scene the window's object is called "Settings", and the test activates it directly
    // instead of going through the game scene's menu.
    H().Object("Settings").SetActive(true);
    H().Frames(1);
    EXPECT_EQ(PublisherCalls("CloseAd", "mini_video"), 1u);
    H().Press("SettingController.OnClickClose");
    LetWindowClose();
    EXPECT_FALSE(H().Shown("Settings"));
    // Closing asks for the advert through the "when ready" call, not the plain OpenYsAd that the
    // bottom advert uses.
    EXPECT_EQ(PublisherCalls("OpenYsAdWhenReady", "mini_video"), 1u);
}

}  // namespace
