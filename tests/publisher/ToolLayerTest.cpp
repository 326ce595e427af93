// The publisher tool layer's small services: cached preferences, the debug switches and their record, the
// switchable log, the frame-rate readout and the ten-tap button.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "publisher/RecordingPublisher.h"
#include "publisher/tool/CXDebug.h"
#include "publisher/tool/CallActivity.h"
#include "publisher/tool/FPS.h"
#include "publisher/tool/GameLog.h"
#include "publisher/tool/KvPlayerPrefs.h"
#include "publisher/tool/MultiTap5Button.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

using KVTOOL::CallActivity;
using KVTOOL::KvPlayerPrefs;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// The common start of these tests: the main menu with the tool layer switched on. The dev flag
// decides whether the debug switches come from the pack's record or from the host, and whether
// GameLog writes unasked.
HarnessOptions MainMenu(bool dev = false) {
    HarnessOptions o;
    o.scene = "02.Main";
    o.dev = dev;
    o.toolLayer = true;
    return o;
}

TEST(KvPlayerPrefs, TheFirstReadOfAMissingKeyCachesItsDefaultUntilAWrite) {
    GameHarness game(MainMenu());
    EXPECT_EQ(KvPlayerPrefs::GetInt("RequestPermission", 5), 5);
    EXPECT_EQ(KvPlayerPrefs::GetInt("RequestPermission", 7), 5) << "the cached default, not the new one";
    EXPECT_EQ(KvPlayerPrefs::GetStr("Nick", "a"), "a");
    EXPECT_EQ(KvPlayerPrefs::GetStr("Nick", "b"), "a");
    // A write replaces the cached default, so the reads below return 1 and "c" whatever default
    // they pass.
    KvPlayerPrefs::SetInt("RequestPermission", 1);
    KvPlayerPrefs::SetStr("Nick", "c");
    EXPECT_EQ(KvPlayerPrefs::GetInt("RequestPermission", 5), 1);
    EXPECT_EQ(KvPlayerPrefs::GetStr("Nick", "a"), "c");
}

TEST(KvPlayerPrefs, AStoredValueWinsOverTheDefaultAndANewStoreStartsAFreshCache) {
    HarnessOptions o = MainMenu();
    o.seedPrefs = [](engine::PrefsStore& store) { store.SetInt("GAMEMODEINDEX", 3); };
    {
        GameHarness game(o);
        EXPECT_EQ(KvPlayerPrefs::GetInt("GAMEMODEINDEX", 0), 3);
        // This read matters for the second half: it caches 0 for a key that the next store holds
        // as 1. A cache that outlived its store would answer 0 there.
        EXPECT_EQ(KvPlayerPrefs::GetInt("ZHENDONG", 0), 0);
    }
    // Replaces the seeding function, so the second run's seed sets ZHENDONG and no longer
    // GAMEMODEINDEX. The first harness is already gone, as its block has ended.
    o.seedPrefs = [](engine::PrefsStore& store) { store.SetInt("ZHENDONG", 1); };
    GameHarness next(o);
    EXPECT_EQ(KvPlayerPrefs::GetInt("ZHENDONG", 0), 1)
        << "the earlier run's cache was dropped with its store";
}

TEST(KvPlayerPrefs, IntegersReachTheDiskAtOnceAndTextsAtTheNextFlush) {
    GameHarness game(MainMenu());
    KvPlayerPrefs::SetStr("RequestPermission", "asked");
    KvPlayerPrefs::SetInt("ZHENDONG", 1);
    // The integer's flush took the text along; a text written after it waits.
    KvPlayerPrefs::SetStr("Later", "x");
    {
        // A second store opened on the same directory sees what is on disk, not what the running
        // game holds in memory. The default of -1 tells a missing key from a stored value.
        engine::PrefsStore onDisk(game.DataDir());
        EXPECT_EQ(onDisk.GetInt("ZHENDONG", -1), 1);
        EXPECT_EQ(onDisk.GetString("RequestPermission", ""), "asked");
        EXPECT_FALSE(onDisk.HasKey("Later"));
    }
    // The explicit flush writes the waiting text. The store above was loaded earlier, so a new one
    // is opened to read the result.
    engine::PlayerPrefs::Save();
    engine::PrefsStore onDisk(game.DataDir());
    EXPECT_EQ(onDisk.GetString("Later", ""), "x");
}

// The debug record of the pack says the debug menu is allowed; only development runs listen to it.
TEST(CallActivity, OnlyTheEditorKindReadsTheDebugRecordOthersAskTheHost) {
    // The first three fields are the inputs, namely the kind of run and the host's two answers.
    // The last two are what CallActivity should report.
    struct Case {
        bool dev;
        bool hostMenu;
        bool hostPingCe;
        bool menu;
        bool pingCe;
    };
    const Case cases[] = {
        {false, false, false, false, false},
        {false, true, false, true, false},
        {false, false, true, false, true},
        {true, false, false, true, false},  // the pack's record: menu on, test mode off
        {true, true, true, true, false},    // the host is not asked in development runs
    };
    for (const Case& c : cases) {
        // A new harness for each row, so neither the host's answers nor the kind of run carries
        // over from the row before.
        GameHarness game(MainMenu(c.dev));
        game.Publisher().SetActivityAnswer("ISDEBGMENU", c.hostMenu);
        game.Publisher().SetActivityAnswer("IsPingCe", c.hostPingCe);
        EXPECT_EQ(CallActivity::DebugMenu(), c.menu) << c.dev << c.hostMenu << c.hostPingCe;
        EXPECT_EQ(CallActivity::IsPingCe(), c.pingCe) << c.dev << c.hostMenu << c.hostPingCe;
    }
}

TEST(CXDebug, AMissingOrDamagedRecordLeavesBothFlagsOff) {
    testing_support::TempDir pack("pelora-cxdebug");
    GameHarness game(MainMenu(true));
    // The asset root is global, so the old one is kept here and put back at the end for the tests
    // that follow.
    const auto restore = engine::Resources::AssetRoot();
    engine::Resources::SetAssetRoot(pack.Path());
    // The empty text stands for a missing file. In the second record the menu flag is the number
    // 1, not a boolean, and counts as off, while the proper true beside it is still read. The
    // third cannot be parsed, and both flags stay off.
    for (const char* record : {"", "{\"_IsMenu\": 1, \"_IsPingce\": true}", "not json"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the record is read. Opening it again for the next record replaces the old text.
        if (*record) std::ofstream(pack.Path() / "CXDebug.json") << record;
        // Both steps come before the read: Clear drops loaded resources and Reset drops the record
        // already taken from them, so that this round's file is the one that counts.
        engine::Resources::Clear();
        KVTOOL::CXDebug::Reset();
        EXPECT_FALSE(KVTOOL::CXDebug::Instance().IsMenu()) << record;
        // The expected value is worked out from the record itself: only the second text contains
        // "true".
        EXPECT_EQ(KVTOOL::CXDebug::Instance().IsPingce(),
                  std::string(record).find("true") != std::string::npos)
            << record;
    }
    // Reached even after a failed check, because the loop uses EXPECT and not ASSERT. Clearing and
    // resetting again keep the temporary pack's data out of later tests.
    engine::Resources::SetAssetRoot(restore);
    engine::Resources::Clear();
    KVTOOL::CXDebug::Reset();
}

TEST(CallActivity, AdvertsAreHeldBackOnlyWithTheDebugMenuAndTheVideoSwitchOrInTestMode) {
    struct Case {
        bool menu;
        int debugVideo;
        bool pingCe;
        bool adDebug;
    };
    // The rows amount to (menu and debugVideo not 0) or pingCe. Menu on with the switch at 0 gives
    // false, while test mode alone gives true with both others off.
    const Case cases[] = {
        {false, 1, false, false},  // "DEBUGVIDEO" alone: adverts are still asked for
        {true, 1, false, true},   {true, 0, false, false},
        {false, 0, true, true},   {true, 7, false, true},  // any non-zero value is on
    };
    for (const Case& c : cases) {
        HarnessOptions o = MainMenu();
        // The switch is a stored preference, so it is seeded before the game starts, while the
        // host's answers can be set on the running game.
        o.seedPrefs = [c](engine::PrefsStore& store) { store.SetInt("DEBUGVIDEO", c.debugVideo); };
        GameHarness game(o);
        game.Publisher().SetActivityAnswer("ISDEBGMENU", c.menu);
        game.Publisher().SetActivityAnswer("IsPingCe", c.pingCe);
        EXPECT_EQ(CallActivity::IsAdDebug(), c.adDebug) << c.menu << c.debugVideo << c.pingCe;
    }
}

TEST(CallActivity, TheContactLineFollowsTheHostsAnswers) {
    GameHarness game(MainMenu());
    game.Publisher().SetConfigValue("Email", "help@example.org");
    game.Publisher().SetConfigValue("QQ", "12345");
    // Both contact values are known by now, but the line stays empty until the host says which one
    // to show.
    EXPECT_EQ(CallActivity::GetEmial(), "");
    game.Publisher().SetActivityAnswer("GetEmailOppo", true);
    EXPECT_EQ(CallActivity::GetEmial(), "客服QQ:12345");
    // The Oppo answer is still true here, so this checks precedence: with both set, the Vivo
    // answer wins and the mail address replaces the QQ number.
    game.Publisher().SetActivityAnswer("GetEmailVivo", true);
    EXPECT_EQ(CallActivity::GetEmial(), "反馈邮箱:help@example.org");
}

TEST(GameLog, WritesOnlyWhenDevelopmentOrTheHostSwitchedItOn) {
    {
        GameHarness game(MainMenu());
        KVTOOL::GameLog::Log("quiet");
        EXPECT_FALSE(game.Log().Contains("quiet"));
        // Set after a first message was already refused, which shows that the host is asked again
        // for a later message and that the first refusal is not remembered.
        game.Publisher().SetActivityAnswer("LOGENABLE", true);
        KVTOOL::GameLog::Log("asked anew");
        EXPECT_TRUE(game.Log().Contains("<color=yellow>asked anew</color>"));
    }
    GameHarness dev(MainMenu(true));
    KVTOOL::GameLog::Log("development");
    EXPECT_TRUE(dev.Log().Contains("<color=yellow>development</color>"));
}

TEST(FPS, ShowsTheFramesOfEachSecondTruncatedAndOnlyInDebugRuns) {
    {
        GameHarness game(MainMenu());
        game.Frames(1);
        EXPECT_FALSE(game.Shown("FpsText")) << "no debug menu, no frame rate";
    }
    GameHarness game(MainMenu(true));
    game.Frames(1);
    ASSERT_TRUE(game.Shown("FpsText"));
    auto* fps = game.Object("FPS").GetComponent<KVTOOL::FPS>();
    // The frame above has already been counted, so both counters go back to 0 for the sums below
    // to hold.
    fps->time = 0;
    fps->frameCount = 0;
    // 59 frames of 1.01/60 s make about 0.993 s, just short of a second. The 60th brings it to
    // 1.01 s, and 60 / 1.01 = 59.4 is shown as 59.
    for (int i = 0; i < 59; ++i) game.Host().Engine().Frame(1.01f / 60);
    EXPECT_EQ(fps->frameCount, 59) << "not a second yet";
    game.Host().Engine().Frame(1.01f / 60);
    EXPECT_EQ(game.TextOf("FpsText"), "59") << "60 frames in 1.01 s";
    EXPECT_EQ(fps->frameCount, 0);
}

TEST(MultiTap5Button, TenQuickTapsOpenTheDebugDialogOnceAndALongPauseStartsAgain) {
    GameHarness game(MainMenu());
    game.Frames(1);
    int clicks = 0;
    game.Object("MultiTap5Button").GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // The pause comes before the press, so its length is the gap since the previous tap.
    auto tap = [&](double pauseBefore) {
        game.Seconds(pauseBefore);
        game.Press("MultiTap5Button");
    };
    // The limit applies to the gap between two taps, not to the whole series: nine taps 1.9 s
    // apart take over 15 s and still count together.
    for (int i = 1; i <= 9; ++i) tap(i == 1 ? 2.5 : 1.9);
    EXPECT_EQ(game.Publisher().Count("ShowYXDebugDialog"), 0u);
    EXPECT_EQ(clicks, 0) << "taps one to nine run no click";
    tap(1.9);
    EXPECT_EQ(game.Publisher().Count("ShowYXDebugDialog"), 1u);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(game.Log().Contains("打开调试"));
    // The tenth tap set the count back to 0, so a further ten are needed, and the dialog opens for
    // the second time on tap twenty.
    for (int i = 11; i <= 19; ++i) tap(0.2);
    EXPECT_EQ(game.Publisher().Count("ShowYXDebugDialog"), 1u) << "taps eleven to nineteen do nothing";
    tap(0.2);
    EXPECT_EQ(game.Publisher().Count("ShowYXDebugDialog"), 2u);

    // Five taps, a pause of more than two seconds, then nine: the count started again.
    for (int i = 0; i < 5; ++i) tap(0.2);
    // This tap is the first of a new count, and the eight after it make nine. Had the five earlier
    // taps been kept, the fourth of those eight would have been the tenth and opened the dialog.
    tap(2.2);
    for (int i = 0; i < 8; ++i) tap(0.2);
    EXPECT_EQ(game.Publisher().Count("ShowYXDebugDialog"), 2u);
    tap(0.2);
    EXPECT_EQ(game.Publisher().Count("ShowYXDebugDialog"), 3u);
}

}  // namespace
