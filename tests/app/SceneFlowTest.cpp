// The way through the scenes: intro to main menu, play to the loading screen and the editor, and back.
#include <gtest/gtest.h>

#include "app/LoadingController.h"
#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "app/StoreLinks.h"
#include "editor/GameController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "publisher/RecordingPublisher.h"
#include "support/GameHarness.h"

using pelora::Singleton;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// The language defaults to 0. A test that assigns its own seedPrefs replaces this function
// entirely, and the tutorial and language values with it.
HarnessOptions InScene(const std::string& scene, int language = 0) {
    HarnessOptions o;
    o.scene = scene;
    // The editor's first visit would open the tutorial by itself; these journeys are not about it.
    o.seedPrefs = [language](engine::PrefsStore& store) {
        store.SetInt("Tutorial", 0);
        store.SetInt("Language", language);
    };
    return o;
}

std::string Active(GameHarness& game) {
    return game.Host().Engine().Scenes().ActiveSceneName();
}

// Runs frames until the scene is active or the seconds are over.
bool WaitForScene(GameHarness& game, const std::string& scene, double seconds) {
    // Counts 60 frames as one second, so 0.5 allows at most 30 frames. The scene is checked before
    // each frame, so no frame runs if it is already active.
    for (int i = 0; i < static_cast<int>(seconds * 60) && Active(game) != scene; ++i) game.Frames(1);
    return Active(game) == scene;
}

TEST(SceneFlow, TheIntroPlaysTheMainThemeAndItsAnimationEndLoadsTheMainMenu) {
    GameHarness game(InScene("01.Intro"));
    game.Frames(1);
    Singleton* s = Singleton::instance;
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsPlayMusic());
    const int channel = s->AS_Music->Channel();
    EXPECT_FALSE(game.Shown("GO_LoadingText"));
    // The animation runs 24 frames at 12 per second: 2 s; then its end event shows the loading text.
    int frames = 1;
    // The count starts at 1 for the frame already run. The limit of 300 frames, 5 s, ends the loop
    // if the text never appears. At 60 frames a second 120 frames make 2.0 s, and the tolerance of
    // 0.05 s is 3 frames either way.
    while (!game.Shown("GO_LoadingText") && frames < 300) {
        game.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 2.0, 0.05);
    EXPECT_EQ(Active(game), "01.Intro");
    ASSERT_TRUE(WaitForScene(game, "02.Main", 0.5));
    game.Frames(2);
    EXPECT_EQ(Singleton::instance, s);
    EXPECT_TRUE(s->IsPlayMusic());
    EXPECT_EQ(s->AS_Music->Channel(), channel) << "the main theme runs on without a restart";
    EXPECT_EQ(game.Publisher().Count("TJCustomEvent"), 2u) << "app_loading_show, then app_home_show";
}

TEST(SceneFlow, AnIntroWithoutItsAnimationGoesOnToTheMainMenu) {
    GameHarness game(InScene("01.Intro"));
    // As a pack without the animation would leave it.
    game.Object("Img_IntroAnimation").GetComponent<engine::SpriteAnimator>()->animation = nullptr;
    // Half a second is much shorter than the 2 s of the animation, so arriving in time shows that
    // the intro did not wait for it.
    ASSERT_TRUE(WaitForScene(game, "02.Main", 0.5));
    EXPECT_TRUE(game.Log().Contains("no animation to play", engine::LogLevel::Warning));
}

TEST(SceneFlow, PlayGivesItsSoundHalfASecondOfGameTimeAndStopsTheMusicOnlyThen) {
    GameHarness game(InScene("02.Main"));
    game.Frames(2);
    Singleton* s = Singleton::instance;
    ASSERT_TRUE(s->IsPlayMusic());
    auto* sounds = game.Object("SC_Sounds").GetComponent<pelora::SoundsController>();
    game.Press("OnClickPlay");
    EXPECT_TRUE(sounds->PlayerAt(pelora::SoundsController::Game)->IsPlaying());
    EXPECT_EQ(game.Publisher().Count("ShockPhone"), 1u) << "vibration is on by default";
    EXPECT_TRUE(game.Log().Contains("震动"));
    game.Press("OnClickPlay");  // a second tap during the half second changes nothing
    EXPECT_EQ(game.Publisher().Count("ShockPhone"), 1u);
    // The first 0.4 s leave the half second unfinished, the whole second at time scale 0 adds
    // nothing to it, and the last 0.1 s complete it.
    game.Seconds(0.4);
    EXPECT_EQ(Active(game), "02.Main");
    EXPECT_TRUE(s->IsPlayMusic()) << "the music plays on until the moment of the change";
    // Game time, not real time: with the clock stopped the menu stays.
    engine::Time::SetTimeScale(0);
    game.Seconds(1);
    EXPECT_EQ(Active(game), "02.Main");
    engine::Time::SetTimeScale(1);
    game.Seconds(0.1);
    EXPECT_FALSE(s->IsPlayMusic());
    // The loading screen may already have given way to the editor by now, so either scene counts
    // as having left the menu.
    EXPECT_TRUE(Active(game) == "03.Loading" || Active(game) == "04.Game") << Active(game);
}

TEST(SceneFlow, PlayDoesNotVibrateWhenThePlayerSwitchedVibrationOff) {
    HarnessOptions o = InScene("02.Main");
    // Takes the place of the seed function from InScene, so this is the one value stored before
    // the start. As with the sound switches, 1 means off.
    o.seedPrefs = [](engine::PrefsStore& store) { store.SetInt("ZHENDONG", 1); };
    GameHarness game(o);
    game.Frames(2);
    game.Press("OnClickPlay");
    EXPECT_EQ(game.Publisher().Count("ShockPhone"), 0u);
    EXPECT_FALSE(game.Log().Contains("震动"));
}

TEST(SceneFlow, TheMainMenusSettingsSwitchVibrationOffForPlay) {
    GameHarness game(InScene("02.Main"));
    game.Frames(1);
    game.Press("OnClickSetting");
    game.Press("B_ZhenDong");
    game.Press("SettingController.OnClickClose");
    // Gives the window time to close before its state is read. The time scale must be 1 again by
    // then, because the delay after play counts game time.
    game.Seconds(0.5);
    EXPECT_FALSE(game.Shown("Settings"));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    game.Press("OnClickPlay");
    EXPECT_EQ(game.Publisher().Count("ShockPhone"), 0u);
}

TEST(SceneFlow, TheLoadingBarReachesOneExactlyWhenTheEditorMayActivate) {
    GameHarness game(InScene("03.Loading"));
    auto* bar = game.Object("Sli_Loading").GetComponent<engine::Slider>();
    std::vector<float> values;
    // The limit of 30 values ends the loop if the load never finishes; the check of the active
    // scene after it then fails.
    while (Active(game) == "03.Loading" && values.size() < 30) {
        game.Frames(1);
        // The frame just run may have replaced the scene, and the slider with it, so the bar is
        // read only while the loading screen is still active.
        if (Active(game) == "03.Loading") values.push_back(bar->GetValue());
    }
    ASSERT_EQ(Active(game), "04.Game");
    // At least two values are needed, one short of full and the full one, or the loop below would
    // have nothing to check.
    ASSERT_GE(values.size(), 2u);
    EXPECT_FLOAT_EQ(values.back(), 1) << "the last frame of the loading screen shows a full bar";
    // Leaves out the last value, the only one allowed to be 1. Writing i + 1 < size() avoids
    // subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        EXPECT_LT(values[i], 1) << "frame " << i << " showed a full bar before the editor could come";
        if (i > 0) {
            EXPECT_GE(values[i], values[i - 1]);
        }
    }
}

TEST(SceneFlow, TheLoadingScreenLetsTheEditorInAtOrPastTheHeldPoint) {
    struct Case {
        float progress;
        float bar;
        bool allowed;
    };
    // A load may report a hair above 0.9 or jump over it; only the exact value used to let it in.
    const Case cases[] = {{0, 0, false},   {0.45f, 0.5f, false},  {0.8999f, 0.8999f / 0.9f, false},
                          {0.9f, 1, true}, {0.9000001f, 1, true}, {0.95f, 1, true},
                          {1, 1, true}};
    GameHarness game(InScene("02.Main"));
    engine::GameObject& holder = *game.Host().Engine().Scenes().ActiveScene()->CreateObject("Bar");
    holder.SetSize(100, 10);
    auto* bar = holder.AddComponent<engine::Slider>();
    // Each case gets a fresh operation that starts held, so the flag read afterwards was set by
    // this call. The bar shows progress / 0.9, at most 1: 0.45 gives 0.5, while 0.95 gives 1 and
    // lets the scene in. 0.8999 gives about 0.99989, which the tolerance of 1e-6 still tells from
    // a full bar.
    for (const Case& c : cases) {
        engine::AsyncOperation load;
        load.progress = c.progress;
        load.allowSceneActivation = false;
        pelora::LoadingController::ShowProgress(load, bar);
        EXPECT_NEAR(bar->GetValue(), c.bar, 1e-6) << c.progress;
        EXPECT_EQ(load.allowSceneActivation, c.allowed) << c.progress;
    }
}

TEST(SceneFlow, ReturningFromTheEditorRestartsTheMainThemeFromTheBeginning) {
    GameHarness game(InScene("04.Game"));
    game.Frames(2);
    Singleton* s = Singleton::instance;
    ASSERT_TRUE(s->IsPlayMusic());
    // The clip is remembered before the exit because the same source plays another one in the main
    // menu.
    const auto gameTheme = s->AS_Music->clip;
    pelora::GameController::Instance->Exit();
    // Checked before any frame runs: Exit itself stops the music, not the change of scene that
    // follows.
    EXPECT_FALSE(s->IsPlayMusic()) << "the editor's exit stops the music";
    game.Frames(2);
    ASSERT_EQ(Active(game), "02.Main");
    EXPECT_TRUE(s->IsPlayMusic());
    EXPECT_NE(s->AS_Music->clip, gameTheme);
    EXPECT_NE(s->AS_Music->clip->Path().find("Music/Main"), std::string::npos) << s->AS_Music->clip->Path();
}

TEST(SceneFlow, ScreensTallerThanSixteenByNineGiveTheTopBarA52UnitMargin) {
    struct Case {
        int width, height;
        bool margin;
    };
    // The limit is a ratio, not a height: 1920 / 1080 and 1280 / 720 are both exactly 16:9 and get
    // no margin, while a single pixel more, 1921, is enough for it.
    const Case cases[] = {
        {1080, 2400, true}, {1080, 1920, false}, {720, 1280, false}, {1440, 3200, true}, {1080, 1921, true}};
    for (const Case& c : cases) {
        GameHarness game(InScene("02.Main"));
        // The screen size is set and the bar measured before the first frame, so the edges below
        // are those of the bar as built and the frame then applies the margin.
        game.Platform().SetScreen(c.width, c.height, 420);
        engine::GameObject& bar = game.Object("MenuPanel");
        const engine::Vec2 size = bar.Size();
        const engine::Vec3 position = bar.LocalPosition();
        // The edges are worked out from the centre and half the height. With a margin the top
        // drops by 52 and the bottom stays, so the bar gets 52 lower in height and its centre
        // moves down by 26.
        const float top = position.y + size.y / 2, bottom = position.y - size.y / 2;
        game.Frames(1);
        const float margin = c.margin ? 52.0f : 0.0f;
        EXPECT_FLOAT_EQ(bar.LocalPosition().y + bar.Size().y / 2, top - margin)
            << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(bar.LocalPosition().y - bar.Size().y / 2, bottom) << "the bottom edge stays";
    }
}

TEST(SceneFlow, TheMainMenuShowsTheTitleOfThePlayersLanguage) {
    struct Case {
        int language;
        const char* shown;
    };
    // The values 3 and -1 belong to no title of their own and must show the same one as language
    // 0.
    const Case cases[] = {
        {0, "GO_TitleE"}, {1, "GO_TitleJ"}, {2, "GO_TitleK"}, {3, "GO_TitleE"}, {-1, "GO_TitleE"}};
    for (const Case& c : cases) {
        GameHarness game(InScene("02.Main", c.language));
        game.Frames(1);
        // Goes through all three titles, so a second one left visible fails as well as a missing
        // one.
        for (const char* title : {"GO_TitleK", "GO_TitleJ", "GO_TitleE"})
            EXPECT_EQ(game.Shown(title), std::string(title) == c.shown) << c.language << " " << title;
        EXPECT_FALSE(game.Shown("Settings"));
        EXPECT_FALSE(game.Shown("GO_WindowReview"));
    }
}

TEST(SceneFlow, ALanguagePickedInTheMainMenusSettingsShowsAtOnceInTheTitle) {
    GameHarness game(InScene("02.Main"));
    game.Frames(1);
    game.Press("OnClickSetting");
    const struct {
        const char* option;
        const char* shown;
    } picks[] = {{"Option2", "GO_TitleK"}, {"Option1", "GO_TitleJ"}, {"Option0", "GO_TitleE"}};
    // The game starts with language 0, so picking 2, then 1, then 0 makes each step a real change
    // of title.
    for (const auto& pick : picks) {
        game.Press("D_Language");
        game.Press(pick.option);
        for (const char* title : {"GO_TitleK", "GO_TitleJ", "GO_TitleE"})
            EXPECT_EQ(game.Shown(title), std::string(title) == pick.shown) << pick.option << " " << title;
    }
}

TEST(SceneFlow, TheMainMenuOpensTheReviewAndSettingsWindowsWithTheClockStopped) {
    GameHarness game(InScene("02.Main"));
    game.Frames(1);
    Singleton* s = Singleton::instance;
    game.Press("GO_ButtonReview");
    EXPECT_TRUE(game.Shown("GO_WindowReview"));
    EXPECT_TRUE(s->GetShowReviewPopup());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    game.Press("ReviewController.OnClickClose");
    // The flag and the time scale are read after half a second, so the window may take a moment to
    // close.
    game.Seconds(0.5);
    EXPECT_FALSE(game.Shown("GO_WindowReview"));
    EXPECT_FALSE(s->GetShowReviewPopup());
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    game.Press("OnClickSetting");
    EXPECT_TRUE(game.Shown("Settings"));
    EXPECT_TRUE(s->GetShowSettingPopup());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    game.Press("SettingController.OnClickClose");
    game.Seconds(0.5);
    EXPECT_FALSE(s->GetShowSettingPopup());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST(SceneFlow, StoreButtonsOpenTheirPagesAndExitQuits) {
    GameHarness game(InScene("02.Main"));
    game.Frames(1);
    game.Press("GO_ButtonOtherGames");
    game.Press("OnClickAd");
    const pelora::StoreLinks links;
    // The links are compared as a list in the order of the presses, which also shows that each
    // button opened exactly one page. The expected addresses come from a default StoreLinks.
    EXPECT_EQ(game.Platform().Arguments("OpenLink"),
              (std::vector<std::string>{links.developerPage, links.advertGamePage}));
    // Opening a store page must leave the game running, so the quit below can come only from the
    // exit button.
    EXPECT_FALSE(game.Host().QuitRequested());
    game.Press("OnClickExit");
    EXPECT_TRUE(game.Host().QuitRequested());
}

}  // namespace
