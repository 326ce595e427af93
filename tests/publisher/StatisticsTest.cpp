// The statistics events: what each operation sends, and the two events of the start.
#include <gtest/gtest.h>

#include <functional>

#include "engine/prefs/PrefsStore.h"
#include "publisher/RecordingPublisher.h"
#include "publisher/tool/TJ.h"
#include "support/GameHarness.h"

using KVTOOL::TJ;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

using Args = std::vector<std::string>;

struct EventCase {
    const char* what;
    std::function<void()> send;
    Args sent;  // the event id, then the attribute as "key=value"
};

TEST(Statistics, EachOperationSendsItsEventAndAttribute) {
    HarnessOptions o;
    o.scene = "02.Main";
    GameHarness game(o);
    game.Frames(1);
    const EventCase cases[] = {
        {"loading", TJ::App_loading_show, {"app_loading_show"}},
        {"home", TJ::App_home_show, {"app_home_show"}},
        {"girl", [] { TJ::Self_Game_Mode(0); }, {"self_game", "mode=女"}},
        {"boy", [] { TJ::Self_Game_Mode(1); }, {"self_game", "mode=男"}},
        {"boy-boy", [] { TJ::Self_Game_Mode(2); }, {"self_game", "mode=男男"}},
        {"girl-girl", [] { TJ::Self_Game_Mode(3); }, {"self_game", "mode=女女"}},
        {"girl-boy", [] { TJ::Self_Game_Mode(4); }, {"self_game", "mode=女男"}},
        {"unknown mode", [] { TJ::Self_Game_Mode(5); }, {"self_game", "mode="}},
        {"negative mode", [] { TJ::Self_Game_Mode(-1); }, {"self_game", "mode="}},
        {"item", [] { TJ::Self_Game_Items("3_12"); }, {"self_game", "items=3_12"}},
        {"picture", [] { TJ::Self_Game_Screen(0); }, {"self_game", "screen=capture"}},
        {"movie", [] { TJ::Self_Game_Screen(1); }, {"self_game", "screen=movie"}},
        {"movie, any non-zero", [] { TJ::Self_Game_Screen(-3); }, {"self_game", "screen=movie"}},
        {"save", [] { TJ::Self_Game_Works(0); }, {"self_game", "works=save"}},
        {"load", [] { TJ::Self_Game_Works(1); }, {"self_game", "works=load"}},
    };
    for (const EventCase& c : cases) {
        game.Publisher().ClearCalls();
        c.send();
        ASSERT_EQ(game.Publisher().Calls().size(), 1u) << c.what;
        EXPECT_EQ(game.Publisher().Calls()[0].name, "TJCustomEvent") << c.what;
        EXPECT_EQ(game.Publisher().Calls()[0].args, c.sent) << c.what;
    }
}

// The start-up hook reports the loading after the adverts' hold-off and before the panel manager, which
// reports the home screen when it starts: once per run, however many scenes follow.
TEST(Statistics, TheStartReportsLoadingThenHomeOnce) {
    HarnessOptions o;
    o.scene = "01.Intro";
    o.firstLaunch = true;
    o.seedPrefs = [](engine::PrefsStore& store) { store.SetInt("Tutorial", 0); };
    GameHarness game(o);
    game.Seconds(4);  // the intro, then the main menu
    game.Host().Engine().Scenes().LoadScene("04.Game");
    game.Frames(2);
    Args events;
    for (const auto& call : game.Publisher().Calls())
        if (call.name == "TJCustomEvent" && call.args.size() == 1) events.push_back(call.args[0]);
    EXPECT_EQ(events, (Args{"app_loading_show", "app_home_show"}));
}

}  // namespace
