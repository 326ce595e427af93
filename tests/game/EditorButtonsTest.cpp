// The editor's buttons through the pointer: delete, edit and swap, the sliding menus, full screen, the menu
// panel's captions, and the message window's questions, clock and wordings.
#include "GameSceneFixture.h"
#include "app/Singleton.h"
#include "app/StoreLinks.h"
#include "dialogs/InfoTexts.h"
#include "engine/Engine.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "items/UiSprites.h"

namespace game_test {
namespace {

using EditorButtonsTest = GameSceneTest;

TEST_F(EditorButtonsTest, DeleteAnswersFixedCategoriesHidesSlotsAndAsksForFreeItems) {
    Boot();
    // A category that cannot be emptied: the failure message, the clock stopped.
    H().Press("GO_ButtonDelete");
    EXPECT_TRUE(H().Shown("GO_WindowInfo"));
    EXPECT_TRUE(H().Shown("GO_ButtonOkay"));
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(pelora::info_texts::kFailDelete.fallback));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(H().Shown("GO_MenuClothes"));
    H().Press("GO_ButtonOkay");
    LetWindowClose();
    EXPECT_FALSE(H().Shown("GO_WindowInfo"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(H().Object("GO_Eyebrow0").ActiveSelf());

    // A slot: hidden at once, no message.
    PickItem(6, 0);
    ASSERT_TRUE(H().Object("GO_Shirt0").ActiveSelf());
    H().Press("GO_ButtonDelete");
    EXPECT_FALSE(H().Object("GO_Shirt0").ActiveSelf());
    EXPECT_FALSE(H().Shown("GO_WindowInfo"));

    // A free-item kind: the delete-all question; confirming empties the kind after the window has closed.
    PickItem(19, 0);
    PickItem(19, 1);
    ASSERT_EQ(Gc().listPet.size(), 2u);
    H().Press("GO_ButtonDelete");
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(pelora::info_texts::DeleteAllItems(2)->fallback));
    H().Press("GO_ButtonDeleteAllItems");
    H().Seconds(0.2);
    EXPECT_EQ(Gc().listPet.size(), 2u) << "nothing is deleted while the window closes";
    LetWindowClose();
    H().Frames(1);
    EXPECT_TRUE(Gc().listPet.empty());
    EXPECT_EQ(H().Find("Image_Pet0"), nullptr);
}

TEST_F(EditorButtonsTest, SwapMovesTheFiguresAndTheLeftButtonEditsTheFigureOnTheLeft) {
    Boot({.mode = 4});
    H().Press("GO_ButtonChange");
    H().Seconds(0.1);
    const float midway = H().Object("GO_GameObjectLeft").LocalPosition().x;
    EXPECT_GT(midway, -130.0f);
    EXPECT_LT(midway, 130.0f);
    H().Seconds(0.4);
    EXPECT_FLOAT_EQ(H().Object("GO_GameObjectLeft").LocalPosition().x, 130.0f);
    EXPECT_FLOAT_EQ(H().Object("GO_GameObjectLeftHairBack").LocalPosition().x, 130.0f);
    EXPECT_FLOAT_EQ(H().Object("GO_GameObjectRight").LocalPosition().x, -130.0f);
    EXPECT_EQ(Gc().iEditIndex, 1) << "the left button stays selected and now edits figure 1";

    PickItem(0, 3);
    EXPECT_EQ(SpriteOf("GO_Eyebrow1"), CodeOf(0, 3));
    EXPECT_TRUE(Gc().bUndo);
    H().Press("GO_ButtonEditLeft");  // the selected one: history kept
    EXPECT_TRUE(Gc().bUndo);
    H().Press("GO_ButtonEditRight");  // the other one: history cleared, figure 0 edited
    EXPECT_FALSE(Gc().bUndo);
    EXPECT_EQ(Gc().iEditIndex, 0);
    EXPECT_EQ(SpriteOf("GO_ButtonEditRight"), "060");
    EXPECT_EQ(SpriteOf("GO_ButtonEditLeft"), "059");
}

// A reset that comes while the figures are still sliding (the game-mode window stops game time, and with it
// the slide) leaves them where the reset put them: the slide does not carry on once the window has closed.
TEST_F(EditorButtonsTest, AResetDuringTheSwapLeavesTheFiguresWhereTheResetPutsThem) {
    struct Case {
        int mode;
        float left;
        bool rightShown;
    };
    for (const Case& c : {Case{3, -130, true}, Case{0, 0, false}}) {
        SCOPED_TRACE("reset into mode " + std::to_string(c.mode));
        Boot({.mode = 4});
        H().Press("GO_ButtonChange");
        H().Seconds(0.05);
        H().Press("GO_ButtonGameMode");
        H().Press("OnClickMode" + std::to_string(c.mode));
        H().Press("OnClickAccept");
        LetWindowClose();
        H().Seconds(0.5);
        // With one figure the reset leaves the swap flag as it is; only the places count.
        if (c.rightShown) {
            EXPECT_FALSE(Gc().bChanged);
        }
        EXPECT_FLOAT_EQ(H().Object("GO_GameObjectLeft").LocalPosition().x, c.left);
        EXPECT_FLOAT_EQ(H().Object("GO_GameObjectLeftHairBack").LocalPosition().x, c.left);
        EXPECT_EQ(H().Shown("GO_GameObjectRight"), c.rightShown);
        if (c.rightShown) {
            EXPECT_FLOAT_EQ(H().Object("GO_GameObjectRight").LocalPosition().x, 130.0f);
            EXPECT_FLOAT_EQ(H().Object("GO_GameObjectRightHairBack").LocalPosition().x, 130.0f);
        }
        TearDown();
    }
}

TEST_F(EditorButtonsTest, ClothesToggleIgnoresPressesWhileItMoves) {
    Boot();
    H().Press("GO_ButtonToggle");
    EXPECT_EQ(Gc().iToggleMenu, 2);
    H().Seconds(0.1);
    H().Press("GO_ButtonToggle");
    EXPECT_EQ(Gc().iToggleMenu, 2);
    H().Seconds(0.6);
    EXPECT_EQ(Gc().iToggleMenu, 0);
    EXPECT_FALSE(H().Shown("GO_MenuClothes"));
    EXPECT_EQ(SpriteOf("GO_ButtonToggle"), "068");
    EXPECT_FLOAT_EQ(H().Object("GO_GameObjects").LocalPosition().y, 80.0f);
    EXPECT_FLOAT_EQ(H().Object("GO_ButtonLine").LocalPosition().y, -170.0f);

    H().Press("GO_ButtonToggle");
    EXPECT_EQ(Gc().iToggleMenu, 3);
    EXPECT_TRUE(H().Shown("GO_MenuClothes"));
    H().Seconds(0.6);
    EXPECT_EQ(Gc().iToggleMenu, 1);
    EXPECT_FLOAT_EQ(H().Object("GO_GameObjects").LocalPosition().y, 230.0f);
    EXPECT_EQ(SpriteOf("GO_ButtonToggle"), "067");
}

TEST_F(EditorButtonsTest, SideMenuClosesAndOpensAndIgnoresPressesWhileMoving) {
    Boot();
    H().Press("GO_ButtonSideToggle");
    EXPECT_EQ(Gc().iSideToggleMenu, 2);
    Gc().OnClickSideToggleMenu();  // a press while it moves
    EXPECT_EQ(Gc().iSideToggleMenu, 2);
    H().Seconds(0.5);
    EXPECT_EQ(Gc().iSideToggleMenu, 0);
    EXPECT_FALSE(H().Shown("GO_SideMenu"));
    EXPECT_FLOAT_EQ(H().Object("GO_ButtonSideToggle").LocalPosition().x, 25.0f);
    H().Press("GO_ButtonSideToggle");
    EXPECT_TRUE(H().Shown("GO_SideMenu"));
    H().Seconds(0.5);
    EXPECT_EQ(Gc().iSideToggleMenu, 1);
    EXPECT_FLOAT_EQ(H().Object("GO_ButtonSideToggle").LocalPosition().x, 140.0f);
}

TEST_F(EditorButtonsTest, SlidingMenusStandStillWhileGameTimeIsStopped) {
    Boot();
    H().Press("GO_ButtonToggle");
    engine::Time::SetTimeScale(0);
    H().Seconds(1.0);
    EXPECT_EQ(Gc().iToggleMenu, 2);
    engine::Time::SetTimeScale(1);
    H().Seconds(0.6);
    EXPECT_EQ(Gc().iToggleMenu, 0);
}

TEST_F(EditorButtonsTest, FullScreenWithTheClothesMenuShown) {
    Boot();
    H().Press("GO_ButtonMenu");
    H().Press("OnClickFullScreen");
    EXPECT_FALSE(H().Shown("GO_MenuPanel"));
    EXPECT_FALSE(H().Shown("GO_MenuCategory"));
    EXPECT_TRUE(H().Shown("GO_ButtonPicture"));
    EXPECT_FALSE(H().Shown("GO_ButtonFullScreenCancel")) << "the cancel button comes after the move";
    H().Seconds(0.4);
    EXPECT_FLOAT_EQ(H().Object("GO_GameObjects").LocalPosition().y, 20.0f);
    EXPECT_TRUE(H().Shown("GO_ButtonFullScreenCancel"));
    H().Press("GO_ButtonFullScreenCancel");
    H().Seconds(0.4);
    EXPECT_FLOAT_EQ(H().Object("GO_GameObjects").LocalPosition().y, 230.0f);
    EXPECT_FALSE(Gc().bFullScreen);
    EXPECT_TRUE(H().Shown("GO_MenuClothes"));
    EXPECT_TRUE(H().Shown("GO_ButtonMenu"));
    EXPECT_FALSE(H().Shown("GO_ButtonPicture"));
    EXPECT_FALSE(H().Shown("GO_ButtonEditLeft")) << "one figure: no edit buttons";
}

// A double tap on the cancel button leaves the full-screen view once: a second slide back must not end the
// full-screen view the player has entered again meanwhile, nor leave the figures at its height among the
// menus.
TEST_F(EditorButtonsTest, ADoubleTapOnCancelLeavesTheFullScreenViewOnce) {
    Boot();
    H().Press("GO_ButtonMenu");
    H().Press("OnClickFullScreen");
    H().Seconds(0.4);
    H().Press("GO_ButtonFullScreenCancel");
    H().Seconds(0.15);
    if (H().Shown("GO_ButtonFullScreenCancel")) H().Press("GO_ButtonFullScreenCancel");
    H().Seconds(0.2);
    ASSERT_FALSE(Gc().bFullScreen);
    EXPECT_FLOAT_EQ(H().Object("GO_GameObjects").LocalPosition().y, 230.0f);
    EXPECT_FALSE(H().Shown("GO_ButtonFullScreenCancel"));
    // At once into the full-screen view again.
    H().Press("GO_ButtonMenu");
    H().Press("OnClickFullScreen");
    H().Seconds(1.0);
    EXPECT_TRUE(Gc().bFullScreen);
    EXPECT_FLOAT_EQ(H().Object("GO_GameObjects").LocalPosition().y, 20.0f);
    EXPECT_TRUE(H().Shown("GO_ButtonFullScreenCancel"));
    EXPECT_FALSE(H().Shown("GO_ButtonMenu"));
    EXPECT_FALSE(H().Shown("GO_MenuCategory"));
}

// A drag in the full-screen view leaves the tab row and the menu buttons hidden; they come back only when
// the full-screen view is left.
TEST_F(EditorButtonsTest, ADragInFullScreenDoesNotBringTheMenusBack) {
    Boot({.mode = 3});
    PickItem(6, 0);
    H().Press("GO_ButtonMenu");
    H().Press("OnClickFullScreen");
    H().Seconds(0.4);
    ASSERT_TRUE(H().Shown("GO_ButtonFullScreenCancel"));
    const char* hidden[] = {"GO_MenuCategory",   "GO_ButtonGameMode",  "GO_ButtonMenu", "GO_ButtonToggle",
                            "GO_ButtonEditLeft", "GO_ButtonEditRight", "GO_MenuClothes"};
    engine::GameObject& shirt = H().Object("GO_Shirt0");
    const engine::Vec2 at = ScreenOf(shirt), shirtAt = shirt.WorldPosition();
    DragFromTo(at, {at.x - 60, at.y + 40});
    EXPECT_NE(shirt.WorldPosition(), shirtAt) << "the shirt was dragged";
    for (const char* name : hidden) EXPECT_FALSE(H().Shown(name)) << name;
    EXPECT_FALSE(H().Shown("GO_TrashArea"));
    EXPECT_TRUE(H().Shown("GO_ButtonFullScreenCancel"));
    H().Press("GO_ButtonFullScreenCancel");
    H().Seconds(0.4);
    for (const char* name : hidden) EXPECT_TRUE(H().Shown(name)) << name;
}

// The open menu leaves its own button whole: a press anywhere on it reaches it and closes the menu.
TEST_F(EditorButtonsTest, TheMenuButtonIsWhollyPressableWhileTheMenuIsOpen) {
    Boot();
    engine::GameObject& button = H().Object("GO_ButtonMenu");
    const engine::Rect r = button.WorldRect();
    const engine::Vec2 points[] = {{r.x + r.w / 2, r.y + r.h - 4},
                                   {r.x + 6, r.y + r.h - 6},
                                   {r.x + r.w - 6, r.y + r.h - 6},
                                   r.Center(),
                                   {r.x + r.w / 2, r.y + 4}};
    for (const engine::Vec2 p : points) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        H().Press("GO_ButtonMenu");
        ASSERT_TRUE(Gc().GetMenu());
        EXPECT_EQ(engine::EventSystem::Current().RaycastTop(p), &button);
        const engine::Vec2 screen{p.x + engine::Input::kCanvasWidth / 2,
                                  engine::Input::kCanvasHeight / 2 - p.y};
        H().Player().Tap(screen.x, screen.y);
        EXPECT_FALSE(Gc().GetMenu()) << "the press closes the menu";
        EXPECT_FALSE(H().Shown("GO_SubMenu"));
    }
    EXPECT_FALSE(H().Object("GO_SubMenu").WorldRect().Overlaps(r)) << "the entries stand clear of the button";
}

// The guide-lines button shows whether the lines are on.
TEST_F(EditorButtonsTest, GuideLinesButtonShowsWhetherTheLinesAreOn) {
    Boot();
    EXPECT_FALSE(H().Shown("GO_Lines"));
    EXPECT_EQ(SpriteOf("GO_ButtonLine"), items::ui::SpriteName(items::ui::kGuideLines));
    H().Press("GO_ButtonLine");
    EXPECT_TRUE(H().Shown("GO_Lines"));
    EXPECT_EQ(SpriteOf("GO_ButtonLine"), items::ui::SpriteName(items::ui::kGuideLinesOn));
    H().Press("GO_ButtonLine");
    EXPECT_FALSE(H().Shown("GO_Lines"));
    EXPECT_EQ(SpriteOf("GO_ButtonLine"), items::ui::SpriteName(items::ui::kGuideLines));
}

TEST_F(EditorButtonsTest, FullScreenWithTheClothesMenuHidden) {
    Boot({.mode = 3});
    H().Press("GO_ButtonToggle");
    H().Seconds(0.6);
    H().Press("GO_ButtonMenu");
    H().Press("OnClickFullScreen");
    H().Frames(2);
    EXPECT_TRUE(H().Shown("GO_ButtonFullScreenCancel"));
    EXPECT_FLOAT_EQ(H().Object("GO_GameObjects").LocalPosition().y, 80.0f);
    H().Press("GO_ButtonFullScreenCancel");
    EXPECT_FALSE(Gc().bFullScreen);
    EXPECT_FALSE(H().Shown("GO_MenuClothes"));
    EXPECT_TRUE(H().Shown("GO_MenuCategory"));
    EXPECT_TRUE(H().Shown("GO_ButtonEditLeft"));
    // A cancel while a movie is recorded is ignored.
    H().Press("GO_ButtonMenu");
    H().Press("OnClickFullScreen");
    H().Frames(2);
    Gc().bMovie = true;
    H().Press("GO_ButtonFullScreenCancel");
    EXPECT_TRUE(Gc().bFullScreen);
}

TEST_F(EditorButtonsTest, CategoryTabSwitchesPanelsAsksForAnAdvertOnChangesAndClearsHistory) {
    Boot();
    H().Press("Img_Category0");  // the first press after entering counts as a change
    EXPECT_EQ(H().Publisher().Count("OpenAd"), 1u);
    PickItem(0, 2);
    ASSERT_TRUE(Gc().bUndo);
    H().Press("Img_Category0");
    EXPECT_EQ(H().Publisher().Count("OpenAd"), 1u);
    EXPECT_TRUE(Gc().bUndo);
    H().Press("Img_Category3");
    EXPECT_EQ(H().Publisher().Count("OpenAd"), 2u);
    EXPECT_FALSE(Gc().bUndo);
    EXPECT_FALSE(H().Shown("GO_Category0"));
    EXPECT_TRUE(H().Shown("GO_Category3"));
    EXPECT_EQ(SpriteOf("Img_Category3"), "007");
    EXPECT_EQ(SpriteOf("Img_Category0"), "000");
}

class LanguageTest : public GameSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(LanguageTest, MessagesAndMenuCaptionsFollowTheLanguage) {
    const int language = GetParam();
    Boot({.language = language});
    using namespace pelora::info_texts;
    pelora::InfoController* info = Gc().Info();
    ASSERT_NE(info, nullptr);
    info->LoadEmpty();
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(kLoadEmpty.For(language)));
    info->SaveOverwrite(1);
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(kSaveOverwrite.For(language)));
    info->LimitItemMaxcount(200);
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(kLimitItemMaxcount.For(language)) + "200");
    H().Press("GO_ButtonOkay");
    LetWindowClose();
    H().Press("GO_ButtonMenu");
    const char* exit = language == 2 ? "게임 나가기" : language == 1 ? "ゲーム終了" : "退出";
    EXPECT_EQ(H().TextOf("Txt_Exit"), exit);
}

// Windows that have no wording of their own are named as the player knows them elsewhere: the save/load panel
// as its menu entry, the game-mode window as the tutorial calls it.
TEST_P(LanguageTest, WindowTitlesUseTheWordingsOfTheSameThing) {
    const int language = GetParam();
    Boot({.language = language});
    const char* saveLoad = language == 2   ? "저장 / 불러오기"
                           : language == 1 ? "セーブ / ロード"
                                           : "保存/载入";
    const char* gameMode = language == 2 ? "게임모드" : language == 1 ? "ゲームモード" : "人物模式";
    H().Press("GO_ButtonMenu");
    EXPECT_EQ(H().TextOf("Txt_SaveLoad"), saveLoad);
    H().Press("OnClickSaveLoad");
    EXPECT_EQ(H().TextOf("SaveLoadController.Txt_Title"), saveLoad);
    H().Press("OnClickSaveLoadExit");
    H().Frames(2);
    H().Press("GO_ButtonGameMode");
    EXPECT_EQ(H().TextOf("ModeController.Txt_Title"), gameMode);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::Values(0, 1, 2, 7));

TEST_F(EditorButtonsTest, TextsByLanguageIndex) {
    using pelora::info_texts::kLoadEmpty;
    using pelora::info_texts::kSaveOverwrite;
    EXPECT_EQ(kLoadEmpty.For(2), "저장된 데이터가 없습니다.");
    EXPECT_EQ(kLoadEmpty.For(0), "无保存造型。");
    EXPECT_EQ(kSaveOverwrite.For(0), "There is a saved data.\nDo you want to overwrite it?");
    EXPECT_EQ(kSaveOverwrite.For(3), kSaveOverwrite.For(0));
}

TEST_F(EditorButtonsTest, CancelledExitLeavesTheEditorAndConfirmedExitLeavesAfterClosing) {
    Boot();
    H().Press("GO_ButtonMenu");
    H().Press("OnClickExit");
    EXPECT_TRUE(pelora::Singleton::instance->GetShowInfoPopup());
    H().Press("GO_ButtonCancel");
    LetWindowClose();
    H().Frames(2);
    EXPECT_EQ(H().Host().Engine().Scenes().ActiveSceneName(), "04.Game");
    EXPECT_FALSE(pelora::Singleton::instance->GetShowInfoPopup());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    H().Press("GO_ButtonMenu");
    H().Press("OnClickExit");
    H().Press("GO_ButtonAccept");
    H().Seconds(0.2);
    EXPECT_EQ(H().Host().Engine().Scenes().ActiveSceneName(), "04.Game") << "no scene change before closing";
    LetWindowClose();
    H().Frames(2);
    EXPECT_EQ(H().Host().Engine().Scenes().ActiveSceneName(), "02.Main");
}

TEST_F(EditorButtonsTest, ConfirmedResetRunsOnceAfterClosingAndACancelledOneChangesNothing) {
    Boot();
    PickItem(0, 3);
    H().Press("GO_ButtonMenu");
    H().Press("OnClickInit");
    H().Press("GO_ButtonCancel");
    LetWindowClose();
    EXPECT_EQ(SpriteOf("GO_Eyebrow0"), CodeOf(0, 3));

    H().Press("GO_ButtonMenu");
    H().Press("OnClickInit");
    H().Press("GO_ButtonAccept");
    H().Seconds(0.2);
    EXPECT_EQ(SpriteOf("GO_Eyebrow0"), CodeOf(0, 3)) << "the reset waits for the window to close";
    LetWindowClose();
    EXPECT_EQ(SpriteOf("GO_Eyebrow0"), CodeOf(0, 0));
    // Once: a later message closing does not reset again.
    PickItem(0, 3);
    Gc().Info()->LoadEmpty();
    H().Press("GO_ButtonOkay");
    LetWindowClose();
    EXPECT_EQ(SpriteOf("GO_Eyebrow0"), CodeOf(0, 3));
}

// A message that opens while a confirmed question is still closing: the confirmed action is carried out
// once, right then, and nothing of it passes to the new message, whichever way that one is answered.
TEST_F(EditorButtonsTest, AMessageOpenedWhileAConfirmedQuestionClosesStartsWithNothingPending) {
    struct Case {
        const char* name;
        const char* confirm;  // the button that confirms the first question
        std::function<void(pelora::InfoController&)> second;
        const char* answer;  // the button that answers the second message
    };
    const Case cases[] = {
        {"reset, then a message", "GO_ButtonAccept", [](auto& info) { info.LoadEmpty(); }, "GO_ButtonOkay"},
        {"reset, then a cancelled exit question", "GO_ButtonAccept", [](auto& info) { info.Warning(1); },
         "GO_ButtonCancel"},
        {"reset, then an accepted reset question", "GO_ButtonAccept", [](auto& info) { info.Warning(0); },
         "GO_ButtonAccept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        pelora::InfoController& info = *Gc().Info();
        PickItem(0, 3);
        H().Press("GO_ButtonMenu");
        H().Press("OnClickInit");
        H().Press(c.confirm);
        H().Seconds(0.2);
        ASSERT_EQ(SpriteOf("GO_Eyebrow0"), CodeOf(0, 3));
        c.second(info);
        EXPECT_EQ(SpriteOf("GO_Eyebrow0"), CodeOf(0, 0)) << "the confirmed reset is carried out at once";
        EXPECT_TRUE(H().Shown("GO_WindowInfo"));
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the new message holds the clock";
        EXPECT_TRUE(pelora::Singleton::instance->GetShowInfoPopup());
        Gc().OnClickItem(3);  // dressed again, so that a second reset would show
        H().Press(c.answer);
        LetWindowClose();
        H().Frames(2);
        const bool resetAgain = std::string(c.answer) == "GO_ButtonAccept";
        EXPECT_EQ(SpriteOf("GO_Eyebrow0"), resetAgain ? CodeOf(0, 0) : CodeOf(0, 3));
        EXPECT_EQ(H().Host().Engine().Scenes().ActiveSceneName(), "04.Game");
        EXPECT_EQ(info.iWarningKind, pelora::InfoController::WarningKind::None);
        TearDown();
    }
}

// An exit confirmed just before another message opens is not lost.
TEST_F(EditorButtonsTest, AConfirmedExitIsNotLostToAMessageOpenedWhileItCloses) {
    Boot();
    H().Press("GO_ButtonMenu");
    H().Press("OnClickExit");
    H().Press("GO_ButtonAccept");
    H().Seconds(0.2);
    Gc().Info()->DeleteSave(1);
    H().Frames(2);
    EXPECT_EQ(H().Host().Engine().Scenes().ActiveSceneName(), "02.Main");
}

// The more-games entry hands the maker's page of the build's market to the platform's link opener; the menu
// stays open. A market without a page opens nothing, and a failed opening is logged.
TEST_F(EditorButtonsTest, MoreGamesOpensTheMarketsLinkThroughThePlatform) {
    Boot();
    for (int market : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(market);
        pelora::Singleton::instance->iMarket = market;
        H().Platform().ClearCalls();
        if (!H().Shown("GO_MenuPanel")) H().Press("GO_ButtonMenu");
        H().Press("GO_ButtonOtherGames");
        const std::vector<std::string> opened = H().Platform().Arguments("OpenLink");
        if (market >= 0 && market <= 2)
            EXPECT_EQ(opened,
                      std::vector<std::string>{std::string(pelora::store_links::kOtherGames[market])});
        else
            EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(H().Shown("GO_MenuPanel"));
    }
    pelora::Singleton::instance->iMarket = 0;
    H().Platform().SetOpenLinkError("no browser");
    H().Press("GO_ButtonOtherGames");
    EXPECT_TRUE(
        H().Log().Contains("cannot open https://play.google.com/store/apps/dev?id=pelorastory: no browser"));
}

TEST_F(EditorButtonsTest, MessageOpensAndClosesWhileGameTimeIsStopped) {
    Boot();
    H().Press("GO_ButtonMenu");
    H().Press("OnClickSetting");
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    Gc().Info()->CompletePicture();  // a message that does not stop the clock itself
    EXPECT_TRUE(H().Shown("GO_WindowInfo"));
    H().Press("GO_ButtonOkay");
    LetWindowClose();
    EXPECT_FALSE(H().Shown("GO_WindowInfo"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "closing always restores the clock";
    // The window opens again with its full look after the closing animation left it at zero.
    Gc().Info()->FailDelete();
    EXPECT_FLOAT_EQ(H().Object("GO_WindowInfo").LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(H().Object("GO_WindowInfo").GetComponent<engine::Image>()->color.a, 1.0f);
}

}  // namespace
}  // namespace game_test
