// A scene that replaces another at the end of a frame has not started nor been drawn yet: its windows that
// start hidden are still up. A script line after the change must see the scene as the player does, started
// and drawn once, and the host says a scene was shown only after a frame drew it.
#include <gtest/gtest.h>

#include "boot/ScriptRunner.h"
#include "engine/prefs/PrefsStore.h"
#include "support/GameHarness.h"

namespace {

testing_support::HarnessOptions EditorWithoutTutorial() {
    testing_support::HarnessOptions options;
    options.scene = "04.Game";
    options.seedPrefs = [](engine::PrefsStore& store) { store.SetInt("Tutorial", 0); };
    return options;
}

boot::ScriptResult RunLines(testing_support::GameHarness& game, const std::string& text) {
    auto parsed = boot::ParseScript(text);
    EXPECT_TRUE(std::holds_alternative<boot::Script>(parsed));
    return boot::RunScript(game.Host(), std::get<boot::Script>(parsed));
}

TEST(ScriptSceneChange, LinesAfterTheEditorsExitSeeTheMainMenuStartedAndItsButtonsAnswer) {
    testing_support::GameHarness game(EditorWithoutTutorial());
    game.Frames(2);
    const boot::ScriptResult result = RunLines(game,
                                               "press GO_ButtonMenu\n"
                                               "press OnClickExit\n"
                                               "press GO_ButtonAccept\n"
                                               "wait until OnClickPlay shown\n"
                                               "expect Settings hidden\n"
                                               "expect GO_WindowReview hidden\n"
                                               "press OnClickExit\n");
    EXPECT_EQ(result.exitStatus, 0) << result.message;
    EXPECT_TRUE(game.Host().QuitRequested()) << "the main menu's exit button quits";
}

TEST(ScriptSceneChange, ASceneCountsAsShownOnlyOnceAFrameDrewIt) {
    testing_support::GameHarness game(EditorWithoutTutorial());
    game.Frames(2);
    game.Host().Engine().Scenes().LoadScene("02.Main");
    game.Frames(1);  // the switch happens at the end of this frame, after it was drawn
    ASSERT_EQ(game.Host().Engine().Scenes().ActiveSceneName(), "02.Main");
    EXPECT_FALSE(game.Log().Contains("scene \"02.Main\" shown"));
    game.Frames(1);
    EXPECT_TRUE(game.Log().Contains("scene \"02.Main\" shown"));
}

}  // namespace
