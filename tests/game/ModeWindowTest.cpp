// The game-mode window through its buttons: opening stops the clock, the selection marks, the warning in
// three languages, closing on real time, and the reset of the figures only after an accepted change has
// finished closing.
#include "GameSceneFixture.h"
#include "app/Singleton.h"
#include "editor/ModeController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace game_test {
namespace {

class ModeWindowTest : public GameSceneTest {
protected:
    pelora::ModeController& Mode() {
        return *H().Object("GO_WindowGameMode").GetComponent<pelora::ModeController>();
    }
    // Counts arguments that begin with "mode=" over the calls recorded so far, whatever the calls
    // are named; rfind from position 0 can match only at the start. The count runs on through a
    // test, so a second report would raise it from 1 to 2.
    size_t ModeEvents() {
        size_t n = 0;
        for (const auto& call : H().Publisher().Calls())
            for (const auto& arg : call.args)
                if (arg.rfind("mode=", 0) == 0) ++n;
        return n;
    }
};

TEST_F(ModeWindowTest, OpeningShowsTheCurrentModeAndSelectingMovesTheMarks) {
    Boot({.mode = 4});
    H().Press("GO_ButtonGameMode");
    EXPECT_TRUE(H().Shown("GO_WindowGameMode"));
    EXPECT_TRUE(H().Shown("ModeController.GO_Panel"));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(pelora::Singleton::instance->GetShowGameModePopup());
    // Entry i of the three arrays belongs to mode i, and the sprite numbers do not rise with it:
    // mode 0 uses 087 and 088, mode 1 uses 085 and 086. Sorting one array would pair a button with
    // another's picture.
    const char* pictures[] = {"Img_ButtonGirl", "Img_ButtonBoy", "Img_ButtonBoyBoy", "Img_ButtonGirlGirl",
                              "Img_ButtonGirlBoy"};
    const char* off[] = {"087", "085", "089", "091", "093"};
    const char* on[] = {"088", "086", "090", "092", "094"};
    // Checks the five buttons together, so a mark left behind on the old mode fails as well. For
    // mode 4, Img_Button4 shows 129 and its picture 094, while buttons 0 to 3 show 130 and their
    // off sprites.
    auto expectSelected = [&](int m) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(SpriteOf("Img_Button" + std::to_string(i)), i == m ? "129" : "130");
            EXPECT_EQ(SpriteOf(pictures[i]), i == m ? on[i] : off[i]);
        }
    };
    expectSelected(4);
    H().Press("OnClickMode1");
    expectSelected(1);
    EXPECT_EQ(Mode().iSelectedMode, 1);
    EXPECT_EQ(pelora::Singleton::instance->GetMode(), 4) << "selecting alone changes nothing";
}

TEST_F(ModeWindowTest, ClosingWithoutAcceptingKeepsTheModeAndTheFigures) {
    Boot({.mode = 4});
    // The pet gives a reset something to remove: if it is still in listPet at the end, nothing was
    // reset.
    PickItem(19, 0);
    H().Press("GO_ButtonGameMode");
    H().Press("OnClickMode0");
    H().Press("ModeController.OnClickClose");
    H().Seconds(0.3);
    // The closing runs on real time while the game clock stands still.
    EXPECT_TRUE(H().Shown("GO_WindowGameMode"));
    // At 0.3 seconds the scale must lie strictly between 0 and 0.9, which catches the window
    // partway: neither untouched nor already gone.
    EXPECT_LT(H().Object("GO_WindowGameMode").LocalScale().x, 0.9f);
    EXPECT_GT(H().Object("GO_WindowGameMode").LocalScale().x, 0.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    LetWindowClose();
    EXPECT_FALSE(H().Shown("GO_WindowGameMode"));
    EXPECT_FALSE(H().Shown("ModeController.GO_Panel"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(pelora::Singleton::instance->GetShowGameModePopup());
    EXPECT_EQ(pelora::Singleton::instance->GetMode(), 4);
    EXPECT_EQ(Gc().iGameMode, 4);
    EXPECT_TRUE(H().Shown("GO_GameObjectRight"));
    EXPECT_EQ(Gc().listPet.size(), 1u);
    EXPECT_EQ(ModeEvents(), 0u);

    // Opened again, the window is back at full size.
    H().Press("GO_ButtonGameMode");
    // Closing shrank this same object, so without a return to 1 it would open again at its
    // shrunken scale.
    EXPECT_EQ(H().Object("GO_WindowGameMode").LocalScale().x, 1.0f);
}

TEST_F(ModeWindowTest, AcceptingANewModeResetsTheFiguresOnlyAfterTheWindowHasClosed) {
    Boot({.mode = 4});
    PickItem(19, 0);
    PickItem(22, 2);
    // This one stops the test, since the return to background 0 checked below would prove nothing
    // if row 2 had not been taken first.
    ASSERT_EQ(Gc().GetBackgroundIndex(), 2);
    H().Press("GO_ButtonGameMode");
    H().Press("OnClickMode0");
    H().Press("OnClickAccept");
    // Two copies of the mode part here: the singleton has the new one at the press, while the
    // editor's iGameMode follows only once the window has closed.
    EXPECT_EQ(pelora::Singleton::instance->GetMode(), 0) << "stored at once";
    H().Seconds(0.2);
    EXPECT_EQ(Gc().iGameMode, 4) << "nothing is reset while the window closes";
    EXPECT_EQ(Gc().listPet.size(), 1u);
    EXPECT_TRUE(H().Shown("GO_GameObjectRight"));
    LetWindowClose();
    H().Frames(1);
    EXPECT_EQ(Gc().iGameMode, 0);
    EXPECT_FALSE(H().Shown("GO_GameObjectRight")) << "NVNAN to NV hides figure 1";
    EXPECT_EQ(H().Object("GO_GameObjectLeft").LocalPosition().x, 0);
    EXPECT_TRUE(Gc().listPet.empty());
    EXPECT_EQ(H().Find("Image_Pet0"), nullptr);
    EXPECT_EQ(Gc().GetBackgroundIndex(), 0);
    EXPECT_EQ(SpriteOf("GO_Eyebrow0"), CodeOf(0, 0));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Nothing stored counts as 0, so accepting mode 0 reports nothing and writes nothing.
    EXPECT_EQ(ModeEvents(), 0u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GAMEMODEINDEX"));

    // Girl-boy: reported once, then accepting it again sends nothing and resets nothing.
    H().Press("GO_ButtonGameMode");
    H().Press("OnClickMode4");
    H().Press("OnClickAccept");
    LetWindowClose();
    EXPECT_EQ(Gc().iGameMode, 4);
    EXPECT_TRUE(H().Shown("GO_GameObjectRight"));
    EXPECT_EQ(ModeEvents(), 1u);
    for (const auto& call : H().Publisher().Calls()) {
        if (call.name == "TJCustomEvent" && call.args.size() == 2 && call.args[1].rfind("mode=", 0) == 0) {
            EXPECT_EQ(call.args, (std::vector<std::string>{"self_game", "mode=女男"}));
        }
    }
    // The default of -1 tells a missing key apart from a stored mode, as 0 is a mode itself.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GAMEMODEINDEX", -1), 4);
    PickItem(19, 0);
    H().Press("GO_ButtonGameMode");
    // Accept is pressed without a selection: the window opens with the current mode, 4, already
    // marked, so this accepts 4 again. The new pet would vanish if that counted as a change.
    H().Press("OnClickAccept");
    LetWindowClose();
    EXPECT_EQ(ModeEvents(), 1u);
    EXPECT_EQ(Gc().listPet.size(), 1u) << "the same mode resets nothing";
}

TEST_F(ModeWindowTest, TheBottomNativeAdvertIsAskedForFromTheSecondOpeningOn) {
    Boot();
    // Drops the calls made while the scene loaded, so that the one OpenYsAd counted below comes
    // from this opening.
    H().Publisher().ClearCalls();
    H().Press("GO_ButtonGameMode");
    // The scene's own enable at load counted as the first one.
    EXPECT_EQ(H().Publisher().Count("OpenYsAd"), 1u);
    H().Press("ModeController.OnClickClose");
    LetWindowClose();
    EXPECT_GE(H().Publisher().Count("CloseAd"), 1u);
}

struct Warning {
    int language;
    const char* text;
};

// GameSceneTest already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time and make it ambiguous.
class ModeWarningTest : public GameSceneTest, public ::testing::WithParamInterface<Warning> {};

TEST_P(ModeWarningTest, WarnsOfTheResetInThePlayersLanguage) {
    Boot({.language = GetParam().language});
    H().Press("GO_ButtonGameMode");
    EXPECT_EQ(H().TextOf("Txt_Warning"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Languages, ModeWarningTest,
                         ::testing::Values(Warning{2, "※ 주의\n게임 모드를 변경하면 캐릭터가 초기화 됩니다."},
                                           Warning{1, "※ 注意\n設定を変更するとゲームがリセットされます。"},
                                           Warning{0, "※ 注意\n切换人物，所有人物将会初始化，注意保存！"}));

}  // namespace
}  // namespace game_test
