// The statistics events: what each operation sends, and the two events of the start.
#include <gtest/gtest.h>

#include <functional>

#include "editor/GameController.h"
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

// Every press of an item button reports the open tab and the row, "3_12" style: single items, free items
// (also a press refused because the kind is full) and backgrounds.
TEST(Statistics, EveryItemPressReportsTheTabAndTheRow) {
    HarnessOptions o;
    o.scene = "04.Game";
    o.seedPrefs = [](engine::PrefsStore& store) { store.SetInt("Tutorial", 0); };
    GameHarness game(o);
    game.Frames(2);
    auto itemEvents = [&game] {
        Args sent;
        for (const auto& call : game.Publisher().Calls())
            if (call.name == "TJCustomEvent" && call.args.size() == 2 && call.args[1].rfind("items=", 0) == 0)
                sent.push_back(call.args[1]);
        return sent;
    };
    struct Press {
        int category;
        int row;
    };
    pelora::GameController& editor = *pelora::GameController::Instance;
    Args expected;
    for (const Press& p : {Press{3, 2}, Press{17, 1}, Press{22, 1}, Press{3, 0}}) {
        editor.OnClickCategory(p.category);  // the tab (the far ones lie outside the tab row's view)
        game.Frames(1);
        game.Press("Item" + std::to_string(p.category) + "_" + std::to_string(p.row));
        expected.push_back("items=" + std::to_string(p.category) + "_" + std::to_string(p.row));
    }
    EXPECT_EQ(itemEvents(), expected);

    // A free-item kind at its limit adds nothing, yet the press is reported.
    editor.OnClickCategory(17);
    game.Frames(1);
    while (editor.ItemList(17)->size() < static_cast<size_t>(editor.GetMaxItemCount()))
        editor.OnClickMultiItems(0);
    game.Publisher().ClearCalls();
    game.Press("Item17_1");
    EXPECT_EQ(itemEvents(), Args{"items=17_1"});
    EXPECT_EQ(editor.ItemList(17)->size(), static_cast<size_t>(editor.GetMaxItemCount()));
}

}  // namespace
