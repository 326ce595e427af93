// The network time service against a local HTTP server (127.0.0.1 only): answers, refusals, silence and bad
// dates; the retry on real time; the main menu's badge; and the real-time delayed calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Services.h"
#include "engine/time/Time.h"
#include "publisher/RecordingPublisher.h"
#include "publisher/tool/TimeEndpoints.h"
#include "publisher/tool/WTToolTimeManager.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

using KVTOOL::WTToolTimeManager;
using testing_support::GameHarness;
using testing_support::HarnessOptions;
using testing_support::LoopbackServer;
using Reply = testing_support::LoopbackServer;  // Reply::Reply(status, date)

namespace {

using namespace std::chrono;

const std::string kDate = "Tue, 11 Jun 2024 08:30:00 GMT";
const sys_seconds kInstant = sys_days{year{2024} / June / 11} + hours{8} + minutes{30};

class NetworkTimeTest : public ::testing::Test {
protected:
    // The main menu, whose badge follows the answer, asking the three paths of the local server.
    void Boot(std::vector<std::string> urls, bool dev = false) {
        HarnessOptions o;
        o.scene = "02.Main";
        o.dev = dev;
        o.dateUrls = std::move(urls);
        game_ = std::make_unique<GameHarness>(o);
        game_->Frames(1);
        ASSERT_NE(WTToolTimeManager::Instance(), nullptr);  // wakes: the detection starts
    }
    std::vector<std::string> Paths(const char* a, const char* b, const char* c) {
        return {server_.Url(a), server_.Url(b), server_.Url(c)};
    }
    // Frames until the condition holds, for at most 10 s of the machine's time. The server answers on the
    // machine's clock, so each frame also waits its 1/60 s: the game's clock never runs ahead of it (a pass
    // every 6 s of the game's time is never more often than every 6 s of the machine's).
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto limit = steady_clock::now() + 10s;
        while (!condition() && steady_clock::now() < limit) {
            game_->Frames(1);
            std::this_thread::sleep_for(microseconds(16667));
        }
        return condition();
    }
    bool PassDone() {
        return FramesUntil([] { return WTToolTimeManager::RequestsInFlight() == 0; });
    }
    bool BadgeShown() { return game_->Shown("WingetBoosterVip"); }

    testing_support::NoProxy noProxy_;
    LoopbackServer server_;
    std::unique_ptr<GameHarness> game_;
};

TEST_F(NetworkTimeTest, AnAnsweringEndpointGivesTheDateAndTheBadge) {
    server_.SetReply("/a", Reply::Reply("200 OK", kDate));
    Boot(Paths("/a", "/silent1", "/silent2"));
    EXPECT_FALSE(BadgeShown());
    ASSERT_TRUE(FramesUntil(WTToolTimeManager::hasDetectDateTime));
    EXPECT_EQ(WTToolTimeManager::datetimeStart(), kInstant);
    EXPECT_TRUE(game_->Log().Contains("开始查时间"));
    EXPECT_TRUE(game_->Log().Contains("真实时间：2024-06-11 08:30:00 UTC"));
    game_->Frames(1);
    EXPECT_TRUE(BadgeShown()) << "the badge follows the answer while the menu is up";
    // Asked side by side, each once; no further pass once the date is known.
    game_->Seconds(7);
    EXPECT_EQ(server_.RequestLines().size(), 3u);
}

TEST_F(NetworkTimeTest, TheFirstAnswerWinsAndLaterOnesAreIgnored) {
    server_.SetReply("/a", Reply::Reply("200 OK", kDate));
    server_.SetReply("/b", Reply::Reply("200 OK", "Wed, 12 Jun 2024 09:00:00 GMT"));
    server_.SetReply("/c", Reply::Reply("200 OK", "Thu, 13 Jun 2024 10:00:00 GMT"));
    Boot(Paths("/a", "/b", "/c"));
    ASSERT_TRUE(PassDone());
    EXPECT_TRUE(WTToolTimeManager::hasDetectDateTime());
    size_t noted = 0;
    for (const engine::LogEntry& entry : game_->Log().Entries())
        if (entry.text.find("真实时间：") != std::string::npos) ++noted;
    EXPECT_EQ(noted, 1u);
}

TEST_F(NetworkTimeTest, RefusalsErrorsAndBadDatesLeaveTheDateUnknownAndTheGameRunning) {
    server_.SetReply("/error", Reply::Reply("503 Service Unavailable", kDate));
    server_.SetReply("/bad", Reply::Reply("200 OK", "yesterday"));
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(testing_support::UnusedLoopbackPort()) + "/";
    Boot({server_.Url("/error"), server_.Url("/bad"), refused});
    ASSERT_TRUE(PassDone());
    EXPECT_FALSE(WTToolTimeManager::hasDetectDateTime());
    EXPECT_TRUE(game_->Log().Contains("503"));
    EXPECT_TRUE(game_->Log().Contains("answered no usable date (\"yesterday\")"));
    EXPECT_TRUE(game_->Log().Contains(refused));
    game_->Frames(1);
    EXPECT_FALSE(BadgeShown());
}

TEST_F(NetworkTimeTest, TheNextPassAfterSixSecondsOfGameTimeRecovers) {
    server_.SetReply("/a", Reply::Reply("503 Service Unavailable", ""));
    Boot({server_.Url("/a")});
    const double passStarted = engine::Time::GameTime();
    ASSERT_TRUE(PassDone());
    ASSERT_FALSE(WTToolTimeManager::hasDetectDateTime());
    server_.SetReply("/a", Reply::Reply("200 OK", kDate));  // the network is back
    // A window stops the game clock: however long it stays open, no second pass starts.
    engine::Time::SetTimeScale(0);
    game_->Seconds(7);
    EXPECT_EQ(server_.RequestLines().size(), 1u) << "a pass while the game clock stood still";
    engine::Time::SetTimeScale(1);
    // The answer took frames of the game's clock too (more on a busy machine).
    const double answered = engine::Time::GameTime() - passStarted;
    if (answered < 5.4) {
        game_->Seconds(5.5 - answered);
        EXPECT_EQ(server_.RequestLines().size(), 1u) << "no second pass before six seconds";
    }
    game_->Seconds(std::max(0.0, 6.1 - (engine::Time::GameTime() - passStarted)));
    ASSERT_TRUE(FramesUntil(WTToolTimeManager::hasDetectDateTime));
    EXPECT_EQ(server_.RequestLines().size(), 2u);
    game_->Frames(1);
    EXPECT_TRUE(BadgeShown());
}

TEST_F(NetworkTimeTest, NoFrameWaitsWhileThreeRequestsHang) {
    Boot(Paths("/silent1", "/silent2", "/silent3"));
    ASSERT_TRUE(FramesUntil([this] { return server_.HeldSilent() >= 3; }));
    // Frames keep coming, with game time, while all three are still in flight: none waited for them.
    int framesWhileHanging = 0;
    const double before = engine::Time::GameTime();
    for (int i = 0; i < 30 && WTToolTimeManager::RequestsInFlight() >= 3; ++i) {
        game_->Frames(1);
        ++framesWhileHanging;
    }
    EXPECT_EQ(framesWhileHanging, 30);
    EXPECT_NEAR(engine::Time::GameTime() - before, 0.5, 0.01);
    // Each ends by its time-out (of the machine's time; passes go on meanwhile) and the date stays unknown.
    EXPECT_TRUE(FramesUntil([this] { return game_->Log().Contains(server_.Url("/silent1") + ": "); }));
    EXPECT_FALSE(WTToolTimeManager::hasDetectDateTime());
}

TEST_F(NetworkTimeTest, WithTheDebugMenuAllowedTheDateCountsAsKnownAndNothingIsAsked) {
    server_.SetReply("/a", Reply::Reply("200 OK", kDate));
    Boot(Paths("/a", "/a", "/a"), /*dev=*/true);
    game_->Seconds(7);
    EXPECT_TRUE(server_.RequestLines().empty());
    EXPECT_TRUE(WTToolTimeManager::hasDetectDateTime());
    EXPECT_TRUE(BadgeShown());
}

// --- the setting ---

TEST(TimeEndpoints, NoneAreAskedUntilTheHostNamesThem) {
    engine::Services::Get().Reset();
    EXPECT_TRUE(WTToolTimeManager::dateUrls().empty()) << "the built-in list is on the internet";
}

TEST(TimeEndpoints, ThePacksSettingIsTheBuiltInListAndBadSettingsAreRefused) {
    HarnessOptions o;
    o.scene = "02.Main";
    GameHarness game(o);
    EXPECT_EQ(KVTOOL::TimeEndpoints::Load(), KVTOOL::TimeEndpoints::Defaults());
    EXPECT_FALSE(game.Log().Contains("built-in ones are asked"));

    struct Case {
        const char* json;
        bool usable;
    };
    for (const Case& c :
         {Case{R"({"dateUrls": ["http://127.0.0.1:1/", "https://a.example/"]})", true},
          Case{R"({"dateUrls": []})", true}, Case{R"({"dateUrls": ["file:///etc/passwd"]})", false},
          Case{R"({"dateUrls": ["https://a.example/", 5]})", false},
          Case{R"({"dateUrls": "https://a.example/"})", false}, Case{R"({"urls": []})", false},
          Case{R"([])", false}}) {
        std::vector<std::string> urls{"kept"};
        std::string problem;
        EXPECT_EQ(KVTOOL::TimeEndpoints::Read(nlohmann::json::parse(c.json), urls, problem), c.usable)
            << c.json;
        if (!c.usable) {
            EXPECT_EQ(urls, std::vector<std::string>{"kept"}) << "a refused setting changes nothing";
            EXPECT_FALSE(problem.empty());
        }
    }
}

// --- delayed calls ---

TEST(DelayedCall, RunsAfterItsSecondsOfRealTimeWithTheClockStopped) {
    HarnessOptions o;
    o.scene = "02.Main";
    GameHarness game(o);
    game.Frames(1);
    engine::Time::SetTimeScale(0);
    int calls = 0;
    WTToolTimeManager::CallBackTimeOne(1, [&calls] { ++calls; });
    game.Seconds(0.9);
    EXPECT_EQ(calls, 0);
    game.Seconds(0.2);
    EXPECT_EQ(calls, 1);
    game.Seconds(2);
    EXPECT_EQ(calls, 1);
}

TEST(DelayedCall, TheServiceIsOneAndSurvivesSceneChanges) {
    HarnessOptions o;
    o.scene = "02.Main";
    GameHarness game(o);
    game.Frames(1);
    WTToolTimeManager* service = WTToolTimeManager::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject()->Name(), "(singleton)WTToolTimeManager");
    int calls = 0;
    WTToolTimeManager::CallBackTimeOne(0.5f, [&calls] { ++calls; });
    game.Host().Engine().Scenes().LoadScene("03.Loading");
    game.Seconds(1);
    EXPECT_EQ(calls, 1) << "a scene change does not drop it";
    EXPECT_EQ(WTToolTimeManager::Instance(), service);
}

}  // namespace
