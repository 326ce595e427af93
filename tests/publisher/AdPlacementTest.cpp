// The adverts at their moments: the first launch's hold-off, the debug switch, the one-second "game_win"
// rule, "level_win" on tab changes, the bottom native advert and the hide requests of the main menu's video.
#include <gtest/gtest.h>

#include "dialogs/InfoController.h"
#include "editor/GameController.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "publisher/RecordingPublisher.h"
#include "publisher/tool/AdManager.h"
#include "publisher/tool/KvUIManager.h"
#include "publisher/tool/NativeAdElements.h"
#include "publisher/tool/UIBase.h"
#include "publisher/tool/YuansHTPanel.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

using KVTOOL::AdManager;
using KVTOOL::YuansHTPanel;
using KVTOOL::YUANSTYPE;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

HarnessOptions Options(const std::string& scene) {
    HarnessOptions o;
    o.scene = scene;
    o.seedPrefs = [](engine::PrefsStore& store) { store.SetInt("Tutorial", 0); };
    return o;
}

int OnDisk(GameHarness& game, const std::string& key) {
    engine::PrefsStore store(game.DataDir());
    return store.GetInt(key, -1);
}

// The last word about the main menu's video advert was to show it.
bool VideoShown(GameHarness& game) {
    bool shown = false;
    for (const auto& call : game.Publisher().Calls()) {
        if (call.args.empty() || call.args[0] != "mini_video") continue;
        if (call.name == "OpenYsAdWhenReady") shown = true;
        if (call.name == "CloseAd") shown = false;
    }
    return shown;
}

std::string Active(GameHarness& game) {
    return game.Host().Engine().Scenes().ActiveSceneName();
}

bool WaitForScene(GameHarness& game, const std::string& scene) {
    for (int i = 0; i < 10 * 60 && Active(game) != scene; ++i) game.Frames(1);
    return Active(game) == scene;
}

// --- the first launch's hold-off ---

TEST(HoldOff, TheFirstLaunchHoldsInterstitialsBackForThirtySecondsOfRealTimeButNotTheBanner) {
    HarnessOptions o = Options("01.Intro");
    o.firstLaunch = true;
    GameHarness game(o);
    game.Frames(2);
    EXPECT_EQ(game.Publisher().Count("OpenAd", "banner"), 1u)
        << "the banner is asked for during the hold-off";
    EXPECT_EQ(OnDisk(game, "FIRSTENTERGAME_AD"), 1);
    EXPECT_EQ(OnDisk(game, "PLAQUESTART_AD"), -1);

    // Real time, not game time: a stopped clock does not stretch the hold-off.
    engine::Time::SetTimeScale(0);
    AdManager::Instance().OpenAd("level_win");
    game.Seconds(29);
    AdManager::Instance().OpenAd("game_win");
    EXPECT_EQ(game.Publisher().Count("OpenAd"), 1u) << "only the banner";
    EXPECT_EQ(OnDisk(game, "PLAQUESTART_AD"), -1);
    game.Seconds(1.1);
    EXPECT_EQ(OnDisk(game, "PLAQUESTART_AD"), 1);
    AdManager::Instance().OpenAd("level_win");
    EXPECT_EQ(game.Publisher().Count("OpenAd", "level_win"), 1u);
}

TEST(HoldOff, QuittingWithinTheThirtySecondsHoldsOnUntilTheNextLaunchLetsThemThroughAtOnce) {
    testing_support::TempDir data("pelora-holdoff");
    HarnessOptions o = Options("01.Intro");
    o.firstLaunch = true;
    o.dataDir = data.Path();
    {
        GameHarness first(o);
        first.Seconds(10);
        first.EndGame();
        engine::PrefsStore store(data.Path());
        EXPECT_EQ(store.GetInt("FIRSTENTERGAME_AD", -1), 1);
        EXPECT_EQ(store.GetInt("PLAQUESTART_AD", 0), 0);
    }
    GameHarness next(o);
    next.Frames(1);
    EXPECT_EQ(OnDisk(next, "PLAQUESTART_AD"), 1);
    AdManager::Instance().OpenAd("level_win");
    EXPECT_EQ(next.Publisher().Count("OpenAd", "level_win"), 1u);
}

// --- logging and the debug switch ---

struct DebugCase {
    const char* name;
    bool dev;        // the local debug record allows the debug menu
    int debugVideo;  // "DEBUGVIDEO"
    bool testMode;   // the host reports its test mode
    bool requested;  // the publisher is asked
};

class AdDebugTest : public ::testing::TestWithParam<DebugCase> {};

TEST_P(AdDebugTest, LogsEveryRequestAndDropsItWhileAdvertsAreInDebugMode) {
    const DebugCase& c = GetParam();
    HarnessOptions o = Options("02.Main");
    o.dev = c.dev;
    o.seedPrefs = [&c](engine::PrefsStore& store) { store.SetInt("DEBUGVIDEO", c.debugVideo); };
    GameHarness game(o);
    game.Publisher().SetActivityAnswer("IsPingCe", c.testMode);
    game.Publisher().SetActivityAnswer("LOGENABLE", true);
    game.Frames(1);
    game.Publisher().ClearCalls();
    AdManager::Instance().OpenAd("level_win");
    AdManager::Instance().OpenAd("banner");
    EXPECT_EQ(game.Publisher().Count("OpenAd"), c.requested ? 2u : 0u);
    EXPECT_TRUE(game.Log().Contains("[KVTOOL] 打开插屏广告:level_win"));
    EXPECT_TRUE(game.Log().Contains("[KVTOOL] 打开插屏广告:banner"));
    // The banner gets no completion callback, interstitials one that ignores the answer.
    for (const auto& call : game.Publisher().Calls()) {
        if (call.name != "OpenAd") continue;
        EXPECT_EQ(call.hasCallback, call.args.at(0) != "banner") << call.args.at(0);
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, AdDebugTest,
                         ::testing::Values(DebugCase{"plain", false, 0, false, true},
                                           DebugCase{"debugMenuAndVideoSwitch", true, 1, false, false},
                                           DebugCase{"videoSwitchWithoutDebugMenu", false, 1, false, true},
                                           DebugCase{"debugMenuWithoutVideoSwitch", true, 0, false, true},
                                           DebugCase{"testMode", false, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- "game_win" one second after a window opened ---

class GameWinTest : public ::testing::Test {
protected:
    GameHarness game_{Options("04.Game")};
    pelora::InfoController& Info() { return *pelora::GameController::Instance->Info(); }
    size_t GameWins() { return game_.Publisher().Count("OpenAd", "game_win"); }
    // A message opened and closed with its OK button after `seconds`, then left to finish closing.
    void QuickMessage(double seconds) {
        Info().LoadEmpty();
        game_.Seconds(seconds);
        game_.Press("GO_ButtonOkay");
        game_.Seconds(0.45);
    }
};

TEST_F(GameWinTest, TwoQuickOpeningsOfUnderASecondRequestNone) {
    game_.Frames(2);
    QuickMessage(0.2);  // its second ends while the next opening is up
    Info().LoadEmpty();
    game_.Seconds(0.5);
    EXPECT_EQ(GameWins(), 0u) << "the first opening's timer does not ask for the second";
    game_.Press("GO_ButtonOkay");
    game_.Seconds(2);
    EXPECT_EQ(GameWins(), 0u);
}

TEST_F(GameWinTest, AnOpeningKeptForASecondRequestsOneOnRealTime) {
    game_.Frames(2);
    Info().LoadEmpty();  // stops the game clock
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    game_.Seconds(0.9);
    EXPECT_EQ(GameWins(), 0u);
    game_.Seconds(0.2);
    EXPECT_EQ(GameWins(), 1u);
    game_.Seconds(3);
    EXPECT_EQ(GameWins(), 1u) << "once per opening";
}

TEST_F(GameWinTest, AWindowDestroyedWithinTheSecondIsNotTouched) {
    game_.Frames(2);
    Info().LoadEmpty();
    game_.Seconds(0.3);
    game_.Host().Engine().Scenes().LoadScene("02.Main");  // the editor and its windows go
    game_.Seconds(1.5);
    EXPECT_EQ(Active(game_), "02.Main");
    EXPECT_EQ(GameWins(), 0u);
}

// --- "level_win" on tab changes ---

TEST(LevelWin, TheSameTabTwiceRequestsOneAndSwitchingBackAndForthRequestsEachTime) {
    GameHarness game(Options("04.Game"));
    game.Frames(2);
    game.Press("Img_Category3");
    game.Press("Img_Category3");
    EXPECT_EQ(game.Publisher().Count("OpenAd", "level_win"), 1u);
    game.Press("Img_Category0");
    game.Press("Img_Category3");
    game.Press("Img_Category0");
    EXPECT_EQ(game.Publisher().Count("OpenAd", "level_win"), 4u);
}

// --- the bottom native advert ---

TEST(NativeAd, OpensOnceForTwoOpensAndOneCloseClosesIt) {
    GameHarness game(Options("04.Game"));
    game.Frames(1);
    ASSERT_NE(YuansHTPanel::Instance, nullptr) << "made for a scene started directly too";
    game.Publisher().ClearCalls();
    YuansHTPanel::SetYuans(true, YUANSTYPE::DOWN);
    YuansHTPanel::SetYuans(true, YUANSTYPE::DOWN);
    EXPECT_EQ(game.Publisher().Count("OpenYsAd", "load_msg"), 1u);
    ASSERT_EQ(game.Publisher().Calls().size(), 1u);
    // Drawn along the bottom of the screen, in screen pixels from the top-left corner.
    EXPECT_EQ(game.Publisher().Calls()[0].args.at(1), "0,1180,720,100");
    EXPECT_TRUE(game.Log().Contains("[KVTOOL] 打开原生广告"));
    YuansHTPanel::SetYuans(false, YUANSTYPE::DOWN);
    YuansHTPanel::SetYuans(false, YUANSTYPE::DOWN);
    EXPECT_EQ(game.Publisher().Count("CloseAd", "load_msg"), 1u);
    EXPECT_TRUE(game.Log().Contains("[KVTOOL] 关闭原生广告"));
}

TEST(NativeAd, MonoYuansFollowsItsElementAndOpenIsHTWaitsOneAndAHalfSecondsOfGameTime) {
    GameHarness game(Options("04.Game"));
    game.Frames(1);
    game.Publisher().ClearCalls();
    engine::Scene* scene = game.Host().Engine().Scenes().ActiveScene();
    engine::GameObject* marker = scene->CreateObject("Marker");
    marker->AddComponent<KVTOOL::MonoYuans>();
    game.Frames(1);
    EXPECT_EQ(game.Publisher().Count("OpenYsAd", "load_msg"), 1u);
    engine::Destroy(marker);
    game.Frames(1);
    EXPECT_EQ(game.Publisher().Count("CloseAd", "load_msg"), 1u);

    engine::GameObject* video = scene->CreateObject("Video");
    video->SetSize(200, 100);
    video->SetLocalPosition(0, 0);
    video->AddComponent<KVTOOL::OpenIsHT>();
    game.Seconds(1.4);
    EXPECT_EQ(game.Publisher().Count("OpenYsAdWhenReady", "mini_video"), 0u);
    game.Seconds(0.2);
    ASSERT_EQ(game.Publisher().Count("OpenYsAdWhenReady", "mini_video"), 1u);
    EXPECT_EQ(game.Publisher().Calls().back().args.at(1), "260,590,200,100") << "its own rectangle";
    video->SetActive(false);
    EXPECT_EQ(game.Publisher().Count("CloseAd", "mini_video"), 1u);
    video->SetActive(true);
    game.Seconds(1);
    video->SetActive(false);  // within the 1.5 seconds: nothing is asked
    game.Seconds(1);
    EXPECT_EQ(game.Publisher().Count("OpenYsAdWhenReady", "mini_video"), 1u);
}

// --- the main menu's video advert ---

// The publisher draws the video over the game and takes the touches there: its rectangle may cover the
// menu's art, never a button of the menu or of what opens over it with the video still shown: the review
// prompt, and in development runs the debug panel.
TEST(HideRequests, TheMainMenusVideoCoversNoButton) {
    struct Case {
        const char* opener;  // empty: the menu alone
        bool dev;
    };
    for (const Case& c :
         {Case{"", false}, Case{"GO_ButtonReview", false}, Case{"", true}, Case{"b_Debug", true}}) {
        const char* opener = c.opener;
        SCOPED_TRACE(std::string(*opener ? opener : "the menu alone") + (c.dev ? ", development run" : ""));
        HarnessOptions o = Options("02.Main");
        o.dev = c.dev;
        o.toolLayer = true;
        GameHarness game(o);
        game.Frames(1);
        if (*opener) game.Press(opener);
        game.Seconds(0.5);
        ASSERT_TRUE(VideoShown(game));
        ASSERT_NE(YuansHTPanel::Instance, nullptr);
        const YuansHTPanel& panel = *YuansHTPanel::Instance;
        ASSERT_LT(static_cast<size_t>(panel.htType), panel.Ht.size());
        const Kv::ScreenRect video = YuansHTPanel::ScreenRectOf(*panel.Ht[static_cast<size_t>(panel.htType)]);
        EXPECT_GE(video.x, 0);
        EXPECT_GE(video.y, 0);
        EXPECT_LE(video.x + video.width, 720);
        EXPECT_LE(video.y + video.height, 1280);
        size_t buttons = 0;
        // The menu's scene and the panels that live across scenes.
        engine::VisitLiveObjects([&](engine::GameObject& b) {
            // A panel's own button covers its backdrop, which takes every press while the panel is up.
            if (!b.GetComponent<engine::Button>() || b.GetComponent<KVTOOL::UIBase>()) return;
            ++buttons;
            const Kv::ScreenRect r = YuansHTPanel::ScreenRectOf(b);
            const bool apart = r.x + r.width <= video.x || video.x + video.width <= r.x ||
                               r.y + r.height <= video.y || video.y + video.height <= r.y;
            EXPECT_TRUE(apart) << b.Name() << " lies under the video at " << r.x << "," << r.y << " "
                               << r.width << "x" << r.height;
        });
        EXPECT_GT(buttons, 0u);
    }
}

TEST(HideRequests, AWithdrawalWithNoRequestOpenKeepsTheCountAtNone) {
    GameHarness game(Options("02.Main"));
    game.Frames(1);
    ASSERT_EQ(YuansHTPanel::htNumber(), 0) << "the main menu withdrew the one it starts with";
    game.Publisher().ClearCalls();
    YuansHTPanel::SetHTState(true);
    EXPECT_EQ(YuansHTPanel::htNumber(), 0);
    EXPECT_TRUE(YuansHTPanel::HTState());
    EXPECT_EQ(game.Publisher().Count("OpenYsAdWhenReady", "mini_video"), 1u)
        << "shown again, nothing counted";
    YuansHTPanel::SetHTState(false);
    EXPECT_EQ(YuansHTPanel::htNumber(), 1);
    EXPECT_EQ(game.Publisher().Count("CloseAd", "mini_video"), 1u);
}

TEST(HideRequests, TheVideoShowsInTheMainMenuAndIsGoneFromTheLoadingScreenOn) {
    GameHarness game(Options("01.Intro"));
    ASSERT_TRUE(WaitForScene(game, "02.Main"));
    game.Frames(2);
    EXPECT_EQ(YuansHTPanel::htNumber(), 0);
    EXPECT_TRUE(VideoShown(game));
    for (const auto& call : game.Publisher().Calls()) {
        if (call.name == "OpenYsAdWhenReady") {
            EXPECT_EQ(call.args.at(1), "530,680,180,180") << "on the right of the stage";
        }
    }

    // Windows over the menu hide it while they are up.
    game.Press("OnClickSetting");
    EXPECT_EQ(YuansHTPanel::htNumber(), 1);
    EXPECT_FALSE(VideoShown(game));
    game.Press("SettingController.OnClickClose");
    game.Seconds(0.5);
    EXPECT_EQ(YuansHTPanel::htNumber(), 0);
    EXPECT_TRUE(VideoShown(game));
    game.Player().Key("Escape");
    EXPECT_EQ(YuansHTPanel::htNumber(), 1);
    EXPECT_FALSE(VideoShown(game));
    game.Press("ButContinue");
    EXPECT_EQ(YuansHTPanel::htNumber(), 0);
    EXPECT_TRUE(VideoShown(game));

    game.Press("OnClickPlay");
    ASSERT_TRUE(WaitForScene(game, "03.Loading"));
    game.Frames(1);
    EXPECT_EQ(YuansHTPanel::htNumber(), 1);
    EXPECT_FALSE(VideoShown(game));
    ASSERT_TRUE(WaitForScene(game, "04.Game"));
    game.Frames(2);
    EXPECT_EQ(YuansHTPanel::htNumber(), 1);
    EXPECT_FALSE(VideoShown(game)) << "not in the editor";

    pelora::GameController::Instance->Exit();
    ASSERT_TRUE(WaitForScene(game, "02.Main"));
    game.Frames(2);
    EXPECT_EQ(YuansHTPanel::htNumber(), 0);
    EXPECT_TRUE(VideoShown(game)) << "back in the main menu";
}

}  // namespace
