/*
 * Calls the publisher managers through their singletons and checks what comes out behind them with
 * a recording backend, with no backend and with the desktop backend. The installed backend is
 * state shared by the managers, so a fixture has to install it in SetUp before the test body calls
 * one. From there a manager call passes to the backend, which records it, answers it or hands it
 * on to the platform. The tests keep their own handle on the fake or the platform, set answers
 * through it first and read the recorded calls afterwards. LogCapture stands in for that handle
 * where a call leaves only a log line.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/platform/RecordingPlatform.h"
#include "publisher/DesktopPublisher.h"
#include "publisher/Kv.h"
#include "publisher/RecordingPublisher.h"

using engine::LogCapture;
using Kv::PublisherCall;

namespace {

// Installs a backend for one test and removes it afterwards, so no test sees another's backend.
class PublisherTest : public ::testing::Test {
protected:
    // Takes the pointer by value and moves it on, so a fixture that wants to reach its backend
    // later has to keep a copy of its own, as RecordingPublisherTest does with fake_.
    void Install(std::shared_ptr<Kv::PublisherBackend> backend) { Kv::SetBackend(std::move(backend)); }
    // GoogleTest runs this even when an ASSERT ended the test early, and before the fixture's
    // members are destroyed. The desktop backend is therefore uninstalled while the platform_ it
    // was built on still exists.
    void TearDown() override { Kv::SetBackend(nullptr); }
};

class RecordingPublisherTest : public PublisherTest {
protected:
    void SetUp() override { Install(fake_); }
    // Built with the fixture object, before SetUp installs it. GoogleTest makes a new fixture for
    // each test, so the recorded calls and the set answers start afresh.
    std::shared_ptr<Kv::RecordingPublisher> fake_ = std::make_shared<Kv::RecordingPublisher>();
};

// The calls are made first and compared as one list at the end, so a swapped, dropped or doubled
// call fails as surely as a wrong argument. The last value of an expected entry tells whether a
// callback came with the call.
TEST_F(RecordingPublisherTest, EveryManagerOperationReachesTheBackendInOrderWithItsArguments) {
    Kv::ADManager::Instance().OpenAd("banner");
    Kv::ADManager::Instance().OpenAd("level_win", [](bool) {});
    Kv::ADManager::Instance().CloseAd("load_msg");
    // The rectangle comes first in the call but second in the record, after the advert's name,
    // joined with commas: "10,1180,700,100".
    Kv::ADManager::Instance().OpenYsAd({10, 1180, 700, 100}, "load_msg");
    // The fraction checks the number format: 320.5 keeps its decimal, while whole values such as
    // 180 are written without one.
    Kv::ADManager::Instance().OpenYsAdWhenReady({0, 0, 320.5f, 180}, "mini_video");
    Kv::CoreManager::Instance().OpenPrivacyPolicy();
    Kv::CoreManager::Instance().OpenUserAgreementByWeb();
    Kv::CoreManager::Instance().getConfigZelgameValue("Email");
    Kv::CoreManager::Instance().ShowYXDebugDialog();
    Kv::CoreManager::Instance().GrantedPermission(Kv::kStoragePermission);
    Kv::CoreManager::Instance().RequestPermission({Kv::kStoragePermission},
                                                  [](bool, const Kv::PermissionRecord&) {});
    Kv::PayManager::Instance().IsSupportExit();
    Kv::PayManager::Instance().OpenExitGame();
    Kv::PayManager::Instance().IsMoreGameBtn();
    Kv::PayManager::Instance().OpenMoreGame();
    Kv::TjManager::Instance().TJCustomEvent("app_home_show");
    // An attribute is recorded as a further argument in the form key=value, here "mode=女男". An
    // event without attributes records its id alone.
    Kv::TjManager::Instance().TJCustomEvent("self_game", {{"mode", "女男"}});
    Kv::ToolManager::Instance().ShockPhone();
    Kv::ToolManager::Instance().ShowToast("权限申请成功");
    Kv::ToolManager::Instance().ApplicationExit();
    Kv::AndroidBridge::Instance().CallActivityFun("GetEmailVivo");

    const std::vector<PublisherCall> expected = {
        {"OpenAd", {"banner"}, false},
        {"OpenAd", {"level_win"}, true},
        {"CloseAd", {"load_msg"}, false},
        {"OpenYsAd", {"load_msg", "10,1180,700,100"}, false},
        {"OpenYsAdWhenReady", {"mini_video", "0,0,320.5,180"}, false},
        {"OpenPrivacyPolicy", {}, false},
        {"OpenUserAgreementByWeb", {}, false},
        {"getConfigZelgameValue", {"Email"}, false},
        {"ShowYXDebugDialog", {}, false},
        {"GrantedPermission", {Kv::kStoragePermission}, false},
        {"RequestPermission", {Kv::kStoragePermission}, true},
        {"IsSupportExit", {}, false},
        {"OpenExitGame", {}, false},
        {"IsMoreGameBtn", {}, false},
        {"OpenMoreGame", {}, false},
        {"TJCustomEvent", {"app_home_show"}, false},
        {"TJCustomEvent", {"self_game", "mode=女男"}, false},
        {"ShockPhone", {}, false},
        {"ShowToast", {"权限申请成功"}, false},
        {"ApplicationExit", {}, false},
        {"CallActivityFun", {"GetEmailVivo"}, false},
    };
    // Has to be an ASSERT: with fewer calls than expected, the loop below would index past the end
    // of Calls().
    ASSERT_EQ(fake_->Calls().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(fake_->Calls()[i], expected[i]) << "call " << i;
}

TEST_F(RecordingPublisherTest, QueriesAnswerWhatTheTestSet) {
    // Nothing has been set yet, so these pin the defaults: false for the yes/no queries and an
    // empty text for a config value.
    EXPECT_FALSE(Kv::PayManager::Instance().IsSupportExit());
    EXPECT_FALSE(Kv::AndroidBridge::Instance().CallActivityFun("IsPingCe"));
    EXPECT_EQ(Kv::CoreManager::Instance().getConfigZelgameValue("QQ"), "");

    // The setters act on the backend that is already installed, so the next query sees the new
    // answer without another Install.
    fake_->SetSupportExit(true);
    fake_->SetMoreGameBtn(true);
    fake_->SetActivityAnswer("IsPingCe", true);
    fake_->SetActivityAnswer("ISDEBGMENU", true);
    fake_->SetConfigValue("QQ", "123456");
    EXPECT_TRUE(Kv::PayManager::Instance().IsSupportExit());
    EXPECT_TRUE(Kv::PayManager::Instance().IsMoreGameBtn());
    EXPECT_TRUE(Kv::AndroidBridge::Instance().CallActivityFun("IsPingCe"));
    EXPECT_TRUE(Kv::AndroidBridge::Instance().CallActivityFun("ISDEBGMENU"));
    // Activity answers are kept by name: two other names now answer true, and this one, which was
    // not set, still answers false.
    EXPECT_FALSE(Kv::AndroidBridge::Instance().CallActivityFun("GetEmailOppo"));
    EXPECT_EQ(Kv::CoreManager::Instance().getConfigZelgameValue("QQ"), "123456");
}

TEST_F(RecordingPublisherTest, ARefusedPermissionIsAnsweredOnceAndStaysRefused) {
    // Two separate switches: the first is the current state that GrantedPermission reports, the
    // second is the answer the next request will get.
    fake_->SetPermissionGranted(false);
    fake_->SetPermissionAnswer(false);
    std::vector<std::pair<bool, Kv::PermissionRecord>> answers;
    auto record = [&](bool granted, const Kv::PermissionRecord& r) { answers.emplace_back(granted, r); };
    EXPECT_FALSE(Kv::CoreManager::Instance().GrantedPermission(Kv::kStoragePermission));
    Kv::CoreManager::Instance().RequestPermission({Kv::kStoragePermission}, record);
    // Callbacks are not held here, so the answer has arrived by the time RequestPermission
    // returns. The ASSERT also protects the answers[0] reads below.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].first);
    EXPECT_EQ(answers[0].second.denied, std::vector<std::string>{Kv::kStoragePermission});
    // An empty list is still printed, as "granted=[]".
    EXPECT_EQ(answers[0].second.ToString(), "granted=[] denied=[android.permission.WRITE_EXTERNAL_STORAGE]");
    EXPECT_FALSE(Kv::CoreManager::Instance().GrantedPermission(Kv::kStoragePermission));
}

TEST_F(RecordingPublisherTest, HeldCallbacksRunOnceWhenReleased) {
    // From here on callbacks are stored instead of run, which lets a test look at the time between
    // a request and its answer.
    fake_->SetHoldCallbacks(true);
    fake_->SetPermissionGranted(false);
    int adsDone = 0;
    int permissionAnswers = 0;
    Kv::ADManager::Instance().OpenAd("game_win", [&](bool) { ++adsDone; });
    Kv::ADManager::Instance().OpenAd("banner");  // no callback: nothing held
    Kv::CoreManager::Instance().RequestPermission({Kv::kStoragePermission},
                                                  [&](bool granted, const Kv::PermissionRecord&) {
                                                      EXPECT_TRUE(granted);
                                                      ++permissionAnswers;
                                                  });
    // Neither callback has run yet. Both counters start at 0 and only go up, so a sum of 0 proves
    // both are 0.
    EXPECT_EQ(adsDone + permissionAnswers, 0);

    // The result is the number of callbacks run: 1 although two adverts were opened, since the
    // banner brought none. The second call gives 0 because the first one emptied the store.
    EXPECT_EQ(fake_->CompleteHeldAds(true), 1u);
    EXPECT_EQ(fake_->CompleteHeldAds(true), 0u);
    EXPECT_EQ(fake_->AnswerHeldPermissionRequests(true), 1u);
    EXPECT_EQ(fake_->AnswerHeldPermissionRequests(true), 0u);
    EXPECT_EQ(adsDone, 1);
    EXPECT_EQ(permissionAnswers, 1);
    // Answering a held request with true also changes the state: it was set to false at the start
    // of this test and now reads as granted.
    EXPECT_TRUE(Kv::CoreManager::Instance().GrantedPermission(Kv::kStoragePermission));
}

// Uses the base fixture directly, whose SetUp installs nothing, so the managers run with no
// backend at all.
TEST_F(PublisherTest, WithoutABackendCallsAreLoggedAndQueriesAnswerNothing) {
    LogCapture log;
    bool called = false;
    // The callback is dropped, not run with false, so code that waits for an advert to finish gets
    // no signal when no backend is installed.
    Kv::ADManager::Instance().OpenAd("level_win", [&](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(Kv::PayManager::Instance().IsSupportExit());
    EXPECT_FALSE(Kv::CoreManager::Instance().GrantedPermission(Kv::kStoragePermission));
    EXPECT_EQ(Kv::CoreManager::Instance().getConfigZelgameValue("Email"), "");
    EXPECT_TRUE(log.Contains("OpenAd", engine::LogLevel::Warning));
}

class DesktopPublisherTest : public PublisherTest {
protected:
    // The settings are filled in before the publisher is built from them, so it starts with the
    // addresses and the contact value in place.
    void SetUp() override {
        settings_.privacyPolicyUrl = "https://pages.example.com/privacy";
        settings_.userAgreementUrl = "https://pages.example.com/agreement";
        settings_.contactValues["Email"] = "help@pages.example.com";
        Install(std::make_shared<Kv::DesktopPublisher>(platform_, settings_));
    }
    engine::RecordingPlatform platform_;
    Kv::PublisherSettings settings_;
};

TEST_F(DesktopPublisherTest, PagesToastsVibrationAndExitGoThroughThePlatform) {
    Kv::CoreManager::Instance().OpenPrivacyPolicy();
    Kv::CoreManager::Instance().OpenUserAgreementByWeb();
    // Arguments lists the values in call order, so this also checks that the privacy page was
    // opened before the agreement.
    EXPECT_EQ(platform_.Arguments("OpenLink"),
              (std::vector<std::string>{"https://pages.example.com/privacy",
                                        "https://pages.example.com/agreement"}));

    Kv::ToolManager::Instance().ShowToast("请前往系统应用权限管理打开存储权限");
    // Stops the test when no toast is up, since the next line dereferences the pointer.
    ASSERT_NE(platform_.Toasts().Visible(), nullptr);
    EXPECT_EQ(platform_.Toasts().Visible()->text, "请前往系统应用权限管理打开存储权限");

    Kv::ToolManager::Instance().ShockPhone();
    EXPECT_EQ(platform_.Count("Vibrate"), 1u);

    // Checked before the exit as well, so that the true below can only come from ApplicationExit.
    EXPECT_FALSE(platform_.QuitRequested());
    Kv::ToolManager::Instance().ApplicationExit();
    EXPECT_TRUE(platform_.QuitRequested());
}

TEST_F(DesktopPublisherTest, AnswersTheQueriesOfAHostWithoutPublisherDialogs) {
    EXPECT_FALSE(Kv::PayManager::Instance().IsSupportExit());
    EXPECT_FALSE(Kv::PayManager::Instance().IsMoreGameBtn());
    EXPECT_EQ(Kv::CoreManager::Instance().getConfigZelgameValue("Email"), "help@pages.example.com");
    EXPECT_EQ(Kv::CoreManager::Instance().getConfigZelgameValue("Unknown"), "");
    EXPECT_FALSE(Kv::AndroidBridge::Instance().CallActivityFun("ISDEBGMENU"));
    // The answer is false, yet the request was not swallowed: the platform received the activity's
    // name.
    EXPECT_EQ(platform_.Arguments("CallActivityFun"), std::vector<std::string>{"ISDEBGMENU"});
    LogCapture log;
    Kv::CoreManager::Instance().ShowYXDebugDialog();
    EXPECT_TRUE(log.Contains("ShowYXDebugDialog"));
}

TEST_F(DesktopPublisherTest, AdsAndStatisticsAreLoggedWithTheirArgumentsAndAdsCompleteOnce) {
    LogCapture log;
    std::vector<bool> completions;
    Kv::ADManager::Instance().OpenAd("level_win", [&](bool completed) { completions.push_back(completed); });
    // The callback has already run, with true, when OpenAd returns, so a game flow that waits for
    // the advert goes on at once.
    EXPECT_EQ(completions, std::vector<bool>{true});
    Kv::ADManager::Instance().OpenAd("banner");
    Kv::ADManager::Instance().OpenYsAdWhenReady({0, 0, 360, 200}, "mini_video");
    Kv::ADManager::Instance().CloseAd("mini_video");
    Kv::TjManager::Instance().TJCustomEvent("self_game", {{"works", "load"}});
    Kv::TjManager::Instance().TJCustomEvent("app_home_show");
    // Names appear in quotes and attributes in braces after the event id, so {{"works", "load"}}
    // becomes "self_game" {works=load}.
    for (const char* text : {"\"level_win\"", "\"banner\"", "\"mini_video\"", "CloseAd",
                             "\"self_game\" {works=load}", "\"app_home_show\""}) {
        EXPECT_TRUE(log.Contains(text)) << text;
    }
    // Opening and closing further adverts did not run the first callback again.
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(DesktopPublisherTest, StoragePermissionFollowsThePlatformAndAnswersOnce) {
    // The recording platform starts with the permission granted, so the refusal below has to be
    // set up by hand.
    EXPECT_TRUE(Kv::CoreManager::Instance().GrantedPermission(Kv::kStoragePermission));

    platform_.SetStoragePermission(false);
    platform_.SetPermissionAnswer(false);
    EXPECT_FALSE(Kv::CoreManager::Instance().GrantedPermission(Kv::kStoragePermission));
    std::vector<bool> answers;
    // Holds a copy, because the callback receives the record by reference and the checks run after
    // it has returned.
    Kv::PermissionRecord last;
    Kv::CoreManager::Instance().RequestPermission({Kv::kStoragePermission},
                                                  [&](bool granted, const Kv::PermissionRecord& record) {
                                                      answers.push_back(granted);
                                                      last = record;
                                                  });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(last.denied, std::vector<std::string>{Kv::kStoragePermission});
    // One request to the manager leads to one request to the platform, without a retry after the
    // refusal.
    EXPECT_EQ(platform_.Count("RequestStoragePermission"), 1u);
}

}  // namespace
