// The review prompt through its real buttons, placed by its builder in a menu scene as the main menu does:
// the store page opened only after the window has closed and only once per review press, nothing on close,
// and the message fixed when the window starts.
#include "app/GlobalObjects.h"
#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "dialogs/ReviewController.h"
#include "dialogs/ReviewWindow.h"
#include "engine/core/Scene.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/time/Time.h"
#include "support/WindowTest.h"

namespace {

using testing_support::WindowBoot;

// Builds the scene registered as "Review". The sounds controller is created before the window
// because the window's builder takes it as an argument.
void MenuWithReview(engine::Scene& scene) {
    pelora::AddGlobalObjects(scene);
    pelora::SoundsController* sounds = pelora::AddSoundsController(scene);
    engine::GameObject* canvas = scene.CreateObject("Canvas", engine::RenderLayer::Overlay);
    canvas->SetSize(720, 1280);
    pelora::BuildReviewWindow(canvas, sounds);
}

// Each test calls BootMenu once and then Open for each showing. Objects are found by name and
// buttons pressed by name, so renaming one in the window's builder breaks these tests.
class ReviewWindowTest : public testing_support::WindowTest {
protected:
    // The scene has to be registered before it is loaded by name. One frame runs before the prompt
    // is looked up and hidden, and another lets the hiding settle before a test opens it.
    void BootMenu(int language = 0) {
        Boot({.language = language});
        H().Host().Engine().Scenes().Register("Review", MenuWithReview);
        H().Host().Engine().Scenes().LoadScene("Review");
        H().Frames(1);
        // The menu hides the prompt at its start.
        H().Object("GO_WindowReview").SetActive(false);
        H().Frames(1);
    }
    // What the menu's review button does.
    void Open() {
        // The game is stopped while the prompt shows, so the closing must finish although scaled
        // time stands still. The tests expect the window itself to put the scale back to 1.
        engine::Time::SetTimeScale(0);
        pelora::Singleton::instance->SetShowReviewPopup(true);
        H().Object("GO_WindowReview").SetActive(true);
        H().Frames(1);
    }
    // The count runs over the whole test and is not reset by closing or reopening, so later checks
    // compare with the total so far.
    size_t StorePagesOpened() { return H().Platform().Count("OpenLink"); }
};

TEST_F(ReviewWindowTest, TheReviewButtonOpensTheStorePageOnceAfterTheWindowHasClosed) {
    BootMenu();
    Open();
    EXPECT_TRUE(H().Shown("ReviewController.GO_Panel"));
    H().Press("OnClickReview");
    H().Press("OnClickReview");  // pressed again while it shrinks
    // 0.2 seconds falls inside the closing, so this catches a page opened by the press itself
    // instead of by the end of the closing.
    H().Seconds(0.2);
    EXPECT_EQ(StorePagesOpened(), 0u) << "not while the window closes";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    LetWindowClose();
    EXPECT_FALSE(H().Shown("GO_WindowReview"));
    EXPECT_FALSE(H().Shown("ReviewController.GO_Panel"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(pelora::Singleton::instance->GetShowReviewPopup());
    // This one is an ASSERT because the next check reads the first recorded call, which must
    // exist.
    ASSERT_EQ(StorePagesOpened(), 1u);
    EXPECT_EQ(H().Platform().Arguments("OpenLink")[0],
              "https://play.google.com/store/apps/details?id=com.pelorastory");
    // A further second would reveal a late call caused by the second press.
    H().Seconds(1);
    EXPECT_EQ(StorePagesOpened(), 1u);
}

// Three showings run in one scene visit: close, review, close. The last one shows that the earlier
// review press leaves no request behind that a plain close would carry out again.
TEST_F(ReviewWindowTest, TheCloseButtonOpensNothingAndALaterReviewOpensOnce) {
    BootMenu();
    Open();
    H().Press("ReviewController.OnClickClose");
    LetWindowClose();
    EXPECT_EQ(StorePagesOpened(), 0u);
    Open();
    // Closing shrinks the window, so the scale must be back at 1 on the next showing.
    EXPECT_FLOAT_EQ(H().Object("GO_WindowReview").LocalScale().x, 1.0f) << "reopened whole";
    H().Press("OnClickReview");
    LetWindowClose();
    EXPECT_EQ(StorePagesOpened(), 1u);
    Open();
    H().Press("ReviewController.OnClickClose");
    LetWindowClose();
    EXPECT_EQ(StorePagesOpened(), 1u) << "a review press opens the page once";
}

struct ReviewTextCase {
    int language;
    const char* text;
};

class ReviewTextTest : public ReviewWindowTest, public ::testing::WithParamInterface<ReviewTextCase> {};

TEST_P(ReviewTextTest, TheMessageIsFixedWhenTheWindowStarts) {
    BootMenu(GetParam().language);
    Open();
    EXPECT_EQ(H().TextOf("Txt_ReviewText"), GetParam().text);
    // Picks a language whose text differs from the expected one: 2 changes to 1, while 0, 1 and 3
    // change to 2. A message refilled on reopening would therefore fail the last check.
    pelora::Singleton::instance->SetLanguage(GetParam().language == 2 ? 1 : 2);
    H().Press("ReviewController.OnClickClose");
    LetWindowClose();
    Open();
    EXPECT_EQ(H().TextOf("Txt_ReviewText"), GetParam().text) << "the same visit keeps the message";
}

// Values 0 and 3 both expect the English text, so 3 covers a number beyond the Korean and Japanese
// cases. The last argument names the runs, such as "language2", and those names must differ from
// each other.
INSTANTIATE_TEST_SUITE_P(
    Languages, ReviewTextTest,
    ::testing::Values(ReviewTextCase{2,
                                     "펠로라 스토리를 즐겨 주셔서 감사합니다.\n\n게임 리뷰를 해 주시면 더욱 "
                                     "재미있는 게임을 만들 수 있습니다."},
                      ReviewTextCase{1,
                                     "「ペローラストーリー」を楽しんでいただき有難うございました。\n\nレビュ"
                                     "ーを書いていただけると嬉しいです。"},
                      ReviewTextCase{0,
                                     "Thank you for enjoying 'Pelora Story'.\n\nWe can make more fun game if "
                                     "you write review the game."},
                      ReviewTextCase{3,
                                     "Thank you for enjoying 'Pelora Story'.\n\nWe can make more fun game if "
                                     "you write review the game."}),
    [](const auto& info) { return "language" + std::to_string(info.param.language); });

}  // namespace
