// The page of the panel: where it opens, the arrows at both ends, and the page field with good and bad input.
#include <vector>

#include "SaveLoadFixture.h"
#include "dialogs/InfoTexts.h"
#include "engine/ui/InputField.h"

namespace saveload_test {
namespace {

using PagesTest = SaveLoadTest;

// The three cards show slot numbers counted from one, while the slot keys and indexes in these
// tests count from zero.
std::vector<std::string> SlotNumbers(testing_support::GameHarness& h) {
    return {h.TextOf("Txt_Data0"), h.TextOf("Txt_Data1"), h.TextOf("Txt_Data2")};
}

TEST_F(PagesTest, OpensAtThePageOfTheCurrentSlot) {
    // Slot 7 lies on page 7 / 3 = 2, counted from zero, which the field shows as 3. That page
    // holds slots 6 to 8, so the title stored for slot 8 appears on the third card.
    Start({.currentData = 7, .titles = {{8, "eighth"}}});
    OpenPanel();
    EXPECT_EQ(Panel().iPage, 2);
    EXPECT_EQ(H().TextOf("IF_Page"), "3");
    EXPECT_EQ(SlotNumbers(H()), (std::vector<std::string>{"7", "8", "9"}));
    EXPECT_EQ(H().TextOf("IF_Title2"), "eighth");
}

TEST_F(PagesTest, ArrowsStopAtTheFirstAndTheLastPage) {
    // Slot 599 is on page 599 / 3 = 199, the last one, so the panel already opens at the upper end
    // and the next arrow has nowhere to go.
    Start({.currentData = 599});
    OpenPanel();
    EXPECT_EQ(SlotNumbers(H()), (std::vector<std::string>{"598", "599", "600"}));
    H().Press("SaveLoadController.OnClickNext");
    EXPECT_EQ(Panel().iPage, 199);
    H().Press("SaveLoadController.OnClickBefore");
    EXPECT_EQ(Panel().iPage, 198);
    EXPECT_EQ(Panel().iFirstIndex, 594);
    // Jumps straight to the first page, since the text counts from one and iPage from zero; the
    // arrow pressed next must then leave it at 0.
    Panel().CallbackSearchPage("1");
    H().Press("SaveLoadController.OnClickBefore");
    EXPECT_EQ(Panel().iPage, 0);
    EXPECT_EQ(SlotNumbers(H()), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(PagesTest, PageFieldJumpsToAGoodPageNumber) {
    Start();
    OpenPanel();
    // This goes through the field itself, while the cases below call its callback directly, so
    // both the wiring and the parsing are covered.
    TypeInto("IF_Page", "200");
    EXPECT_FALSE(H().Shown("GO_WindowInfo"));
    EXPECT_EQ(Panel().iPage, 199);
    EXPECT_EQ(SlotNumbers(H()), (std::vector<std::string>{"598", "599", "600"}));
    // A sign and white space around the number are read as .NET reads a number.
    struct Case {
        const char* text;
        int page;
    };
    for (const Case c : {Case{"+12", 11}, Case{" 3", 2}, Case{"7 ", 6}, Case{"\t12\r\n", 11},
                         Case{"  005  ", 4}, Case{" +9 ", 8}}) {
        Panel().CallbackSearchPage(c.text);
        EXPECT_EQ(Panel().iPage, c.page) << '"' << c.text << '"';
        // The last slot of the page: "+12" is page 11, whose third card stands for slot 3 * 11 + 2
        // = 35.
        EXPECT_EQ(Panel().iThirdIndex, 3 * c.page + 2);
        EXPECT_FALSE(H().Shown("GO_WindowInfo")) << '"' << c.text << '"';
    }
}

// Out of range or not a number at all: the message, the page and its field unchanged.
class BadPageInputTest : public SaveLoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadPageInputTest, ShowsTheRangeMessageAndKeepsThePage) {
    // Slot 13 is on page 4, neither the first nor the last, so falling back to the first page or
    // clamping to either end would show up as a changed page.
    Start({.language = 2, .currentData = 13});
    OpenPanel();
    ASSERT_EQ(Panel().iPage, 4);
    auto* field = H().Object("IF_Page").GetComponent<engine::InputField>();
    field->SetText(GetParam());
    // The event carries the text the field holds after SetText, not the raw parameter, so the
    // callback sees what the field made of the input.
    field->onEndEdit.Invoke(field->GetText());
    H().Frames(1);
    EXPECT_TRUE(H().Shown("GO_WindowInfo"));
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(pelora::info_texts::kFailedSearch.korean));
    EXPECT_EQ(Panel().iPage, 4);
    // The rejected text is replaced by the current page's number, 4 + 1, rather than left
    // standing.
    EXPECT_EQ(field->GetText(), "5");
    EXPECT_EQ(SlotNumbers(H()), (std::vector<std::string>{"13", "14", "15"}));
}

// 0 and 201 lie just outside the 200 pages, and the row of nines does not fit an integer. The
// others test signs without digits, negative numbers, blank text, and letters or spaces inside a
// number.
INSTANTIATE_TEST_SUITE_P(Inputs, BadPageInputTest,
                         ::testing::Values("0", "201", "-5", "", "abc", "3a", "99999999999999999999", "-",
                                           " ", "3 4", "+ 3", " -5 "));

}  // namespace
}  // namespace saveload_test
