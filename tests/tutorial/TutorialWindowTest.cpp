// The tutorial window through its real buttons in the game scene: the first-visit opening, paging at both
// ends, the page kept across closing and reopening in a changed language, the texts by language, the
// backdrop taking every press, closing on real time, and the delayed advert.
#include "app/Singleton.h"
#include "boot/Player.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "support/WindowTest.h"
#include "tutorial/TutorialController.h"

namespace {

using testing_support::WindowBoot;

// Shared driving steps for the tests below. Everything goes through named buttons and scene
// objects, so a test sees what a player would see, and the controller is read directly only for
// its page number.
class TutorialWindowTest : public testing_support::WindowTest {
protected:
    pelora::TutorialController& Tutorial() {
        return *H().Object("GO_WindowTutorial").GetComponent<pelora::TutorialController>();
    }
    // The menu has to be opened first, because the tutorial button is pressed from it. A window
    // opened this way has the time scale at 0, while the first-visit opening leaves it at 1.
    void OpenFromMenu() {
        H().Press("GO_ButtonMenu");
        H().Press("OnClickTutorial");
    }
    void Next() { H().Press("TutorialController.OnClickNext"); }
    void Prev() { H().Press("TutorialController.OnClickPrev"); }
    // An absent image or sprite gives an empty name, so a comparison with "T1" fails as an
    // ordinary expectation instead of crashing the test.
    std::string PictureShown() {
        auto* image = H().Object("Img_Capture").GetComponent<engine::Image>();
        return image && image->sprite ? image->sprite->name : std::string();
    }
};

TEST_F(TutorialWindowTest, OpensByItselfOnTheFirstVisitOnlyAtPageOne) {
    Boot({.firstVisit = true});
    EXPECT_TRUE(H().Shown("GO_WindowTutorial"));
    EXPECT_TRUE(H().Shown("TutorialController.GO_Panel"));
    EXPECT_TRUE(pelora::Singleton::instance->GetShowTutorialPopup());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "the first-visit opening leaves the clock running";
    EXPECT_EQ(H().TextOf("Txt_Page"), "1 / 11");
    EXPECT_EQ(H().TextOf("Txt_Title"), "[分类和物品]");
    EXPECT_EQ(PictureShown(), "T1");
    EXPECT_EQ(IntOnDisk("Tutorial", -1), 0) << "the flag is cleared on disk at once";

    H().Press("TutorialController.OnClickClose");
    LetWindowClose();
    EXPECT_FALSE(H().Shown("GO_WindowTutorial"));
    EXPECT_FALSE(H().Shown("TutorialController.GO_Panel"));
    EXPECT_FALSE(pelora::Singleton::instance->GetShowTutorialPopup());

    // The next visit does not open it.
    H().Host().Engine().Scenes().LoadScene("04.Game");
    // The scene is loaded again without another Boot, so the state left by the first visit decides
    // what happens. The frames give the new scene time to open the window if it were going to.
    H().Frames(3);
    EXPECT_FALSE(H().Shown("GO_WindowTutorial"));
}

TEST_F(TutorialWindowTest, PagingStopsAtBothEndsWithOnlyTheClick) {
    Boot();
    OpenFromMenu();
    // The presses that opened the window may have played the click themselves. Stopping it here
    // ties the ClickPlayed check to the Prev press alone.
    StopClick();
    Prev();
    EXPECT_TRUE(ClickPlayed());
    EXPECT_EQ(Tutorial().iTutorialPage, 1);
    EXPECT_EQ(H().TextOf("Txt_Page"), "1 / 11");

    // GO_2 is shown on pages 1, 4 and 10, hidden on 2, 3 and 11, and left as it was on pages 5 to 9.
    const bool decorationForward[] = {true, false, false, true, true, true, true, true, true, true, false};
    // Each page is checked before Next is pressed, so page 1 is covered and the loop ends on page
    // 11 after ten presses. The array counts from 0: page 4 reads entry 3, which is true.
    for (int page = 1; page <= 11; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(Tutorial().iTutorialPage, page);
        EXPECT_EQ(H().TextOf("Txt_Page"), std::to_string(page) + " / 11");
        EXPECT_EQ(PictureShown(), "T" + std::to_string(page));
        EXPECT_EQ(H().Shown("GO_2"), decorationForward[page - 1]);
        if (page < 11) Next();
    }
    // The title is taken before the extra press, so a Next that kept the number at 11 but changed
    // the text would still be caught.
    const std::string title = H().TextOf("Txt_Title");
    StopClick();
    Next();
    EXPECT_TRUE(ClickPlayed());
    EXPECT_EQ(Tutorial().iTutorialPage, 11);
    EXPECT_EQ(H().TextOf("Txt_Page"), "11 / 11");
    EXPECT_EQ(H().TextOf("Txt_Title"), title);

    // Back from 11, pages 9 to 5 keep what page 10 showed.
    for (int page = 10; page >= 5; --page) {
        // The press comes before the check, so the first round moves from 11 to 10 and the last
        // one from 6 to 5.
        Prev();
        EXPECT_TRUE(H().Shown("GO_2")) << page;
    }
    // Two presses go from page 5 through 4 to 3. Page 4 shows GO_2 and page 3 hides it, so the
    // hiding is seen in the backward direction too.
    Prev();
    Prev();
    EXPECT_EQ(Tutorial().iTutorialPage, 3);
    EXPECT_FALSE(H().Shown("GO_2"));
}

TEST_F(TutorialWindowTest, PageSevenIsKeptAcrossCloseAndReopenInTheNewLanguage) {
    Boot();
    OpenFromMenu();
    // Six presses from page 1 lead to page 7, away from both ends, so a page reset or clamped on
    // reopening would show.
    for (int i = 0; i < 6; ++i) Next();
    EXPECT_EQ(H().TextOf("Txt_Title"), "[撤销/还原]");
    H().Press("TutorialController.OnClickClose");
    LetWindowClose();

    // The player picks Korean in the settings window.
    H().Press("GO_ButtonMenu");
    H().Press("OnClickSetting");
    H().Press("D_Language");
    H().Press("Option2");
    H().Press("SettingController.OnClickClose");
    // The settings window has to finish closing before the menu is used again to reopen the
    // tutorial.
    LetWindowClose();

    OpenFromMenu();
    // The page number survives the close, but the texts must be looked up anew on opening, or the
    // Chinese title read above would still stand here.
    EXPECT_EQ(H().TextOf("Txt_Page"), "7 / 11");
    EXPECT_EQ(H().TextOf("Txt_Title"), "[ 실행취소 / 다시실행 ]");
    EXPECT_EQ(H().TextOf("Txt_Tutorial1"),
              "이전에 선택한 아이템을 선택합니다. 미러 정보, 위치 정보도 적용됩니다.");
    EXPECT_EQ(PictureShown(), "T7");
}

// What one language value must show on three pages. The texts are compared whole, so a piece
// appended twice or left over from another page fails the test.
struct LanguageCase {
    int language;
    const char* pageOneTitle;
    const char* pageFiveSecond;  // Chinese: set, then the second piece appended
    const char* pageSixSecond;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one TutorialWindowTest already has.
class TutorialLanguageTest : public TutorialWindowTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(TutorialLanguageTest, ShowsTheTextsOfTheLanguage) {
    const LanguageCase& c = GetParam();
    Boot({.language = c.language});
    OpenFromMenu();
    EXPECT_EQ(H().TextOf("Txt_Title"), c.pageOneTitle);
    // The presses add up: two reach page 3, two more page 5, and one more page 6.
    for (int i = 0; i < 2; ++i) Next();
    EXPECT_EQ(H().TextOf("Txt_Tutorial2"), "") << "page 3 has no second explanation";
    for (int i = 0; i < 2; ++i) Next();
    EXPECT_EQ(H().TextOf("Txt_Tutorial2"), c.pageFiveSecond);
    Next();
    EXPECT_EQ(H().TextOf("Txt_Tutorial2"), c.pageSixSecond);
}

// Values 0 and 3 expect the same Chinese texts. The number goes into the test name, giving
// "language0" to "language3", so each case must have its own value.
INSTANTIATE_TEST_SUITE_P(
    Languages, TutorialLanguageTest,
    ::testing::Values(
        LanguageCase{
            0, "[分类和物品]",
            "删除不支持拖拽的物品或相同分类的多个物品\n1) 点击选中想要删除的分类。\n2) "
            "点击左侧垃圾桶按钮删除。",
            "上衣、项链、鞋子分类可更改上下层级。\n\n例)选中鞋子分类，点击更改鞋子位于裤子上方或下方。"},
        LanguageCase{
            3, "[分类和物品]",
            "删除不支持拖拽的物品或相同分类的多个物品\n1) 点击选中想要删除的分类。\n2) "
            "点击左侧垃圾桶按钮删除。",
            "上衣、项链、鞋子分类可更改上下层级。\n\n例)选中鞋子分类，点击更改鞋子位于裤子上方或下方。"},
        LanguageCase{1, "[ カテゴリとアイテム ]",
                     "ドラッグ＆ドロップが出来ないアイテムや同じカテゴリのアイテムを一括削除するには、\n\n１"
                     "）削除しようとするカテゴリを選択\n２）左のサイドメニューのゴミ箱ボタンをタッチ",
                     "シャツ、ネックレス、靴カテゴリーを選択すると、レイヤーボタンが活性化されます。\n\n例）"
                     "靴をズボンの上か下にすることが出来ます。"},
        LanguageCase{2, "[ 카테고리와 아이템 ]",
                     "드래그 & 드롭이 지원되지 않는 항목들이나 같은 카테고리의 여러 아이템을 한 번에 "
                     "삭제하려면,\n\n1) 삭제하려는 카테고리 버튼 클릭\n2) 왼쪽 사이드 메뉴에 있는 쓰레기통 "
                     "버튼을 클릭하세요.",
                     "셔츠, 목걸이, 신발 카테고리 선택 시 레이어 버튼이 활성화 됩니다.\n\n예) 신발을 바지 위 "
                     "혹은 바지 밑으로 배치하는 게 가능합니다."}),
    [](const auto& info) { return "language" + std::to_string(info.param.language); });

TEST_F(TutorialWindowTest, TheBackdropTakesEveryPressWhileTheWindowIsOpen) {
    Boot({.firstVisit = true});
    // An item button of the lower row lies under the backdrop, below the window.
    engine::GameObject& item = H().Object("Item0_5");
    // The point is taken once and used for the presses both before and after the close, so the two
    // results differ only by the window being open.
    const engine::Vec2 at = boot::Player::ScreenCentre(item);
    const engine::Rect window = H().Object("GO_WindowTutorial").WorldRect();
    // Screen y counts down from the top of a 1280-high screen, and the subtraction turns it into a
    // height above the centre: 1000 becomes -360. If the item lay behind the window itself, the
    // test would say nothing about the backdrop.
    ASSERT_LT(1280 / 2 - at.y, window.y) << "the item must lie outside the window";
    auto eyebrow = [&] {
        auto* image = H().Object("GO_Eyebrow0").GetComponent<engine::Image>();
        return image && image->sprite ? image->sprite->name : std::string();
    };
    const std::string before = eyebrow();
    // Both a tap and a drag are tried, since either could reach the item. The eyebrow sprite shows
    // whether one did.
    H().Player().Tap(at.x, at.y);
    H().Player().Drag(at.x, at.y, at.x, at.y - 300);
    EXPECT_EQ(eyebrow(), before);
    EXPECT_TRUE(H().Shown("GO_WindowTutorial"));

    H().Press("TutorialController.OnClickClose");
    LetWindowClose();
    // The same tap now has to change the eyebrow. This proves that the point was right and that
    // the earlier presses failed because of the window.
    H().Player().Tap(at.x, at.y);
    EXPECT_NE(eyebrow(), before) << "once closed, the item beneath dresses the figure";
}

TEST_F(TutorialWindowTest, ClosesOnRealTimeWhileTheClockIsStoppedAndReopensWhole) {
    Boot();
    OpenFromMenu();
    // The test depends on this: with game time stopped, a close that ran on game time would never
    // finish.
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    H().Press("TutorialController.OnClickClose");
    H().Press("TutorialController.OnClickClose");  // a second press while it shrinks
    // The checks fall in the middle of the shrinking: the scale is already below 0.9 but not yet
    // 0, and the window stays shown until the end.
    H().Seconds(0.3);
    const float scale = H().Object("GO_WindowTutorial").LocalScale().x;
    EXPECT_LT(scale, 0.9f);
    EXPECT_GT(scale, 0.0f);
    EXPECT_TRUE(H().Shown("GO_WindowTutorial"));
    LetWindowClose();
    EXPECT_FALSE(H().Shown("GO_WindowTutorial"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(pelora::Singleton::instance->GetShowTutorialPopup());

    OpenFromMenu();
    // Closing shrinks the window, so opening has to restore the full scale. The alpha is checked
    // as well, because a window left transparent would count as shown and yet be invisible.
    EXPECT_FLOAT_EQ(H().Object("GO_WindowTutorial").LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(H().Object("GO_WindowTutorial").GetComponent<engine::Image>()->color.a, 1.0f);
    EXPECT_TRUE(H().Shown("TutorialController.GO_Panel"));
}

TEST_F(TutorialWindowTest, KeptOpenForASecondItAsksForTheAdvertOncePerOpening) {
    Boot();
    OpenFromMenu();
    H().Seconds(0.5);
    H().Press("TutorialController.OnClickClose");
    LetWindowClose();
    // The count is read after the window has finished closing, so a request still pending from the
    // half-second opening is not missed.
    EXPECT_EQ(PublisherCalls("OpenAd", "game_win"), 0u) << "closed within the second";

    OpenFromMenu();
    H().Seconds(1.1);
    EXPECT_EQ(PublisherCalls("OpenAd", "game_win"), 1u);
    // Two more seconds would reveal a request that repeats for as long as the window stays open.
    H().Seconds(2);
    EXPECT_EQ(PublisherCalls("OpenAd", "game_win"), 1u);
}

}  // namespace
