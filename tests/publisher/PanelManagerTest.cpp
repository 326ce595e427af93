// The panel manager across scenes: panels by class, the back key and the exit panel, the audio keys, the
// debug panel of the main menu.
#include <gtest/gtest.h>

#include "app/Singleton.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "publisher/RecordingPublisher.h"
#include "publisher/tool/DebugPanel.h"
#include "publisher/tool/ExitPanel.h"
#include "publisher/tool/KvUIManager.h"
#include "support/GameHarness.h"

using KVTOOL::ExitPanel;
using KVTOOL::KvUIManager;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// Every game in this file starts from these options. The tool layer is switched on in each, and
// only the debug panel test passes dev as true. The seed callback puts Tutorial at 0 in the
// preferences store.
HarnessOptions InScene(const std::string& scene, bool dev = false) {
    HarnessOptions o;
    o.scene = scene;
    o.dev = dev;
    o.toolLayer = true;
    o.seedPrefs = [](engine::PrefsStore& store) { store.SetInt("Tutorial", 0); };
    return o;
}

// Counts recorded OpenAd calls for one placement. The back key test calls ClearCalls after
// start-up, so its totals hold only what its own key presses caused.
size_t AdsAskedFor(GameHarness& game, const std::string& placement) {
    return game.Publisher().Count("OpenAd", placement);
}

// A panel class that no manager is given, so a lookup by its type finds no entry and Show returns
// nullptr.
struct NeverRegistered : KVTOOL::UIBase {};

// Walks one game through 01.Intro, 02.Main and 04.Game. The pointer taken in the first scene is
// compared at the end, and since the call record is never cleared, a repeat of the banner or home
// event in a later scene would raise the count to 2.
TEST(KvUIManager, IsMadeOnceAndLivesAcrossScenesAskingForTheBannerOnce) {
    GameHarness game(InScene("01.Intro"));
    game.Frames(2);
    KvUIManager* manager = KvUIManager::Inst;
    ASSERT_NE(manager, nullptr);
    game.Host().Engine().Scenes().LoadScene("02.Main");
    game.Frames(2);
    game.Host().Engine().Scenes().LoadScene("04.Game");
    game.Frames(2);
    EXPECT_EQ(KvUIManager::Inst, manager);
    EXPECT_EQ(AdsAskedFor(game, "banner"), 1u);
    size_t homeShown = 0;
    // Compares the whole argument list, so a TJCustomEvent with another name, or with further
    // arguments, is not counted.
    for (const auto& call : game.Publisher().Calls())
        if (call.name == "TJCustomEvent" && call.args == std::vector<std::string>{"app_home_show"})
            ++homeShown;
    EXPECT_EQ(homeShown, 1u);
    // One second of real time after its start it asks for the test mode, even with the clock stopped.
    EXPECT_GE(game.Publisher().Count("CallActivityFun"), 1u);
}

TEST(KvUIManager, ShowsAndHidesPanelsByClassAndIgnoresClassesItDoesNotHold) {
    GameHarness game(InScene("02.Main"));
    game.Frames(1);
    KvUIManager& manager = *KvUIManager::Inst;
    // The two entries are the debug panel and the exit panel.
    EXPECT_EQ(manager.DicUIPanel.size(), 2u);
    KVTOOL::DebugPanel key;  // a fresh instance only stands for its class
    KVTOOL::UIBase* shown = manager.Show(key);
    ASSERT_NE(shown, nullptr);
    // Show returns the panel registered under the argument's class, not the argument itself.
    EXPECT_NE(shown, &key);
    EXPECT_TRUE(game.Shown("DebugPanel"));
    // Hide goes by class as well: key was never on screen, yet the registered debug panel goes
    // away.
    manager.Hide(key);
    EXPECT_FALSE(game.Shown("DebugPanel"));
    EXPECT_EQ(manager.Show<NeverRegistered>(), nullptr);
    EXPECT_FALSE(game.Shown("DebugPanel") || game.Shown("ExitPanel"));
}

// The panels are keyed by their type, so two ExitPanel instances compete for one entry. The first
// in _uibase keeps it, and the second is left out with an error in the log.
TEST(KvUIManager, ASecondPanelOfAClassIsNotRegistered) {
    GameHarness game(InScene("02.Main"));
    game.Frames(1);
    KvUIManager* original = KvUIManager::Inst;
    ExitPanel* first = nullptr;
    ExitPanel* second = nullptr;
    {
        // The list of panels must be filled while this hold lives, because AddComponent comes
        // before the assignment to _uibase. The checks on what was registered wait until the block
        // has ended.
        engine::ActivationHold hold;
        engine::Scene& scene = *game.Host().Engine().Scenes().ActiveScene();
        engine::GameObject* root = scene.CreateObject("OtherManager");
        first = scene.CreateObject("A")->AddComponent<ExitPanel>();
        second = scene.CreateObject("B")->AddComponent<ExitPanel>();
        auto* other = root->AddComponent<KvUIManager>();
        other->_uibase = {first, second};
    }
    // The newer manager has taken over Inst. Without this the checks below would run against the
    // scene's own manager, which holds two panels.
    ASSERT_NE(KvUIManager::Inst, original);
    EXPECT_EQ(KvUIManager::Inst->DicUIPanel.size(), 1u);
    EXPECT_EQ(KvUIManager::Inst->Show<ExitPanel>(), first);
    EXPECT_TRUE(game.Log().Contains("registered once", engine::LogLevel::Error));
}

// Showing and hiding move alpha, blocksRaycasts, interactable and _isEnable together. While
// isReturn is set, both calls leave the panel as it was, whether it is up or down.
TEST(UIBase, AShownPanelTakesEveryPressAndAFrozenOneIgnoresShowAndHide) {
    GameHarness game(InScene("02.Main"));
    game.Frames(1);
    auto* exit = KvUIManager::Inst->Show<ExitPanel>();
    ASSERT_NE(exit, nullptr);
    game.Frames(1);
    auto* group = exit->gameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts && group->interactable && exit->_isEnable);
    // A press where the play button lies behind the panel reaches the panel, not the menu.
    game.Press("OnClickPlay");
    // Leaves a second in which a scene change could happen, so a press that got through to the
    // menu would show in the scene name.
    game.Seconds(1);
    EXPECT_EQ(game.Host().Engine().Scenes().ActiveSceneName(), "02.Main");
    EXPECT_TRUE(game.Shown("ExitPanel")) << "a tap on the background does nothing";

    // Frozen while shown: Hide has no effect until the flag is cleared.
    exit->isReturn = true;
    exit->Hide();
    EXPECT_TRUE(game.Shown("ExitPanel"));
    exit->isReturn = false;
    exit->Hide();
    EXPECT_FALSE(game.Shown("ExitPanel"));
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts || group->interactable || exit->_isEnable);
    // Frozen while hidden: Show neither brings the panel up nor sets _isEnable.
    exit->isReturn = true;
    exit->Show();
    EXPECT_FALSE(game.Shown("ExitPanel"));
    EXPECT_FALSE(exit->_isEnable);
}

// The back key in the main menu and in the editor: the exit panel once, dismissed by continue or close, then
// again on the next press.
TEST(BackKey, OpensTheExitPanelOnceUntilContinueOrCloseDismissIt) {
    for (const char* scene : {"02.Main", "04.Game"}) {
        SCOPED_TRACE(scene);
        GameHarness game(InScene(scene));
        game.Frames(2);
        // Drops the calls made during start-up, so the advert counts below begin at zero.
        game.Publisher().ClearCalls();
        pelora::Singleton::instance->SetSoundVolume(0.4f);  // written, not yet flushed
        game.Player().Key("Escape");
        EXPECT_TRUE(game.Shown("ExitPanel"));
        EXPECT_TRUE(KvUIManager::Inst->IsQuit());
        {
            // A second store opened on the same directory reads what has reached the disk, not the
            // running game's memory. The default of -1 would give away a missing key.
            engine::PrefsStore onDisk(game.DataDir());
            EXPECT_FLOAT_EQ(onDisk.GetFloat("SoundVolume", -1), 0.4f) << "the back key flushes the store";
        }
        game.Player().Key("Escape");
        EXPECT_EQ(AdsAskedFor(game, "exit_game"), 1u) << "a second press while the panel is up asks nothing";
        EXPECT_EQ(game.Publisher().Count("OpenYsAd"), 1u) << "the panel's bottom native advert, once";

        game.Press("ButContinue");
        EXPECT_FALSE(game.Shown("ExitPanel"));
        EXPECT_FALSE(KvUIManager::Inst->IsQuit());
        EXPECT_TRUE(game.Log().Contains("继续游戏"));
        game.Player().Key("Escape");
        EXPECT_TRUE(game.Shown("ExitPanel"));
        game.Press("ButClose");
        EXPECT_FALSE(game.Shown("ExitPanel"));
        EXPECT_TRUE(game.Log().Contains("关闭退出界面"));
        game.Player().Key("Escape");
        EXPECT_TRUE(game.Shown("ExitPanel"));
        // Three openings: the first press, the one after continue and the one after close. The
        // press made while the panel was up adds none.
        EXPECT_EQ(AdsAskedFor(game, "exit_game"), 3u);
        // Continue and close make two; the third panel is still up at this point.
        EXPECT_EQ(game.Publisher().Count("CloseAd", "load_msg"), 2u)
            << "each dismissal takes the native advert down";

        EXPECT_EQ(game.Publisher().Count("ApplicationExit"), 0u);
        game.Press("ButExit");
        EXPECT_EQ(game.Publisher().Count("ApplicationExit"), 1u);
        EXPECT_TRUE(game.Log().Contains("退出游戏"));
    }
}

TEST(BackKey, WithoutAnExitPanelTheKeyStaysAliveForTheNextPanel) {
    GameHarness game(InScene("02.Main"));
    game.Frames(1);
    KvUIManager& manager = *KvUIManager::Inst;
    KVTOOL::UIBase* exit = manager.DicUIPanel.at(typeid(ExitPanel));
    // Only the map entry goes. The panel itself stays in the scene, so the saved pointer can be
    // registered again below.
    manager.DicUIPanel.erase(typeid(ExitPanel));
    game.Player().Key("Escape");
    // IsQuit makes further back presses do nothing while the exit panel is up, and the panel's
    // buttons clear it. Left true with no panel, it would block the key for good.
    EXPECT_FALSE(manager.IsQuit()) << "nothing could clear the flag again";
    EXPECT_TRUE(game.Log().Contains("no exit panel", engine::LogLevel::Warning));
    manager.DicUIPanel.emplace(typeid(ExitPanel), exit);
    game.Player().Key("Escape");
    EXPECT_TRUE(game.Shown("ExitPanel"));
}

// With exit support reported by the publisher, the press goes to OpenExitGame alone. IsQuit must
// stay false, as no panel of ours is up to clear it.
TEST(BackKey, APublisherExitDialogTakesThePlaceOfTheExitPanel) {
    GameHarness game(InScene("02.Main"));
    game.Frames(1);
    game.Publisher().SetSupportExit(true);
    game.Player().Key("Escape");
    EXPECT_EQ(game.Publisher().Count("OpenExitGame"), 1u);
    EXPECT_FALSE(game.Shown("ExitPanel"));
    EXPECT_FALSE(KvUIManager::Inst->IsQuit());
}

// The back key and the audio keys act when the key comes up, as a phone's back key does; holding one down
// does nothing yet.
struct ReleaseCase {
    const char* key;
    // Tells whether the key's effect can be seen. A plain function pointer is enough because the
    // lambdas capture nothing.
    bool (*acted)(GameHarness&);
};

TEST(Keys, ActOnTheReleaseNotThePress) {
    const ReleaseCase cases[] = {
        {"Escape", [](GameHarness& g) { return g.Shown("ExitPanel"); }},
        {"N", [](GameHarness&) { return engine::AudioListener::Paused(); }},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.key);
        GameHarness game(InScene("02.Main"));
        game.Frames(1);
        // Press and release are sent separately here, since Player().Key does both and could not
        // hold the key down for three frames.
        engine::Input::Key(c.key);
        game.Frames(3);
        EXPECT_FALSE(c.acted(game)) << "acted while the key was still down";
        engine::Input::KeyUp(c.key);
        game.Frames(1);
        EXPECT_TRUE(c.acted(game));
    }
}

TEST(BackKey, AnEscapeThatEndedTypingOpensNoExitPanelWhenItComesUp) {
    GameHarness game(InScene("02.Main"));
    game.Frames(1);
    engine::GameObject* o = game.Host().Engine().Scenes().ActiveScene()->CreateObject("Field");
    o->SetSize(200, 60);
    o->AddComponent<engine::Text>();
    auto* field = o->AddComponent<engine::InputField>();
    field->ActivateInputField();
    // The press ends the typing, so by the time of the release no field has the focus. The release
    // must still be taken as part of the typing.
    game.Player().Key("Escape");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(game.Shown("ExitPanel")) << "the key closed the typing, it was not a back press";
    game.Player().Key("Escape");
    EXPECT_TRUE(game.Shown("ExitPanel"));
    game.Press("ButClose");

    // A key held into the typing whose release never came (the window lost the focus meanwhile): the next
    // press outside the field is the player's own again.
    field->ActivateInputField();
    engine::Input::Key("Escape");
    game.Frames(1);
    // If the earlier press still counted as typed, this release would be swallowed too and the
    // panel would stay hidden.
    game.Player().Key("Escape");
    EXPECT_TRUE(game.Shown("ExitPanel"));
}

TEST(AudioKeys, NSilencesTheWholeOutputAndBBringsItBackExceptWhileTyping) {
    GameHarness game(InScene("02.Main"));
    game.Frames(1);
    game.Player().Key("N");
    EXPECT_TRUE(engine::AudioListener::Paused());
    // The logged value is the opposite of Paused: False when N silences the output, True when B
    // brings it back.
    EXPECT_TRUE(game.Log().Contains("<<:False"));
    game.Player().Key("B");
    EXPECT_FALSE(engine::AudioListener::Paused());
    EXPECT_TRUE(game.Log().Contains("<<:True"));

    engine::GameObject* o = game.Host().Engine().Scenes().ActiveScene()->CreateObject("Field");
    o->SetSize(200, 60);
    o->AddComponent<engine::Text>();
    auto* field = o->AddComponent<engine::InputField>();
    field->ActivateInputField();
    game.Player().Key("N");
    EXPECT_FALSE(engine::AudioListener::Paused()) << "an N typed into a text field is a letter";
    // The last letter typed and Return come within one frame: the N's release comes after the typing ended.
    engine::Input::Key("N");
    // The order matters: N goes down with the field focused and comes up after it lost the focus.
    // Checking the focus only at the release would take this N for the command and pause the
    // sound.
    field->DeactivateInputField();
    engine::Input::KeyUp("N");
    game.Frames(1);
    EXPECT_FALSE(engine::AudioListener::Paused()) << "the N was typed, it is no command when it comes up";
}

TEST(DebugPanel, TheDebugButtonOfDebugRunsOpensTheVideoSwitch) {
    {
        // The run without dev gets its own block, so its game is gone before the next one is
        // built.
        GameHarness game(InScene("02.Main"));
        game.Frames(2);
        EXPECT_FALSE(game.Shown("b_Debug"));
        EXPECT_FALSE(game.Shown("Txt_Version"));
    }
    GameHarness game(InScene("02.Main", true));
    game.Frames(2);
    ASSERT_TRUE(game.Shown("b_Debug"));
    EXPECT_TRUE(game.Shown("Txt_Version"));
    EXPECT_TRUE(game.Shown("WingetBoosterVip")) << "the debug menu counts the date as known";
    game.Press("b_Debug");
    ASSERT_TRUE(game.Shown("DebugPanel"));
    game.Frames(1);
    EXPECT_FALSE(game.Shown("adToggle.On"));
    game.Press("adToggle");
    EXPECT_TRUE(game.Shown("adToggle.On"));
    // The default of -1 keeps a stored 0 apart from a key that was never written, which matters
    // for the switch-off check below.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DEBUGVIDEO", -1), 1);
    game.Press("adToggle");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DEBUGVIDEO", -1), 0);
    game.Press("EditorSetPanel.Hide");
    EXPECT_FALSE(game.Shown("DebugPanel"));
    game.Press("b_Debug");
    ASSERT_TRUE(game.Shown("DebugPanel"));
    // The window's body beside the switch and its label are not the background.
    for (const char* onTheWindow : {"DebugPanel.GO_Window", "Txt_DebugVideo"}) {
        game.Press(onTheWindow);
        EXPECT_TRUE(game.Shown("DebugPanel")) << onTheWindow;
    }
    // The presses on the window and the label did not flip the switch either: it is still at the 0
    // stored by the second toggle.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DEBUGVIDEO", -1), 0);
    game.Player().Tap(40, 40);  // the backdrop, away from the window
    EXPECT_FALSE(game.Shown("DebugPanel"));
}

}  // namespace
