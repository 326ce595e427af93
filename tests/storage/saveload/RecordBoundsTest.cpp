// A stored record is held to the game's own rules before the editor or a miniature uses it: indexes inside
// their tables, no more free items than the editor holds, texts no longer than their fields.
#include <climits>

#include "SaveLoadFixture.h"
#include "items/ItemCategory.h"
#include "engine/ui/InputField.h"
#include "base/Utf8.h"
#include "storage/record/SlotKeys.h"

namespace saveload_test {
namespace {

using RecordBoundsTest = SaveLoadTest;

TEST_F(RecordBoundsTest, ColourIndexesOutsideTheirTablesDrawAndLoadAsTheFirstColour) {
    // Each pair holds the left figure's index and then the right's. The extremes of int and -1
    // would reach far outside a colour table if used unchecked; the 1 at the end is a valid index
    // that must survive the check.
    const std::string text = OutfitText([](storage::SaveData& r) {
        r.iColorSkinIndex = {INT_MAX, -1};
        r.iColorHairFrontIndex = {INT_MAX, 1 << 30};
        r.iColorHairBackIndex = {INT_MIN, 1};
    });
    Start({.slots = {{0, text}}});
    OpenPanel();  // the miniature is drawn from the record
    EXPECT_EQ(Panel().LookAt(0), pelora::SlotLook::Outfit);
    // Asserted before the load is pressed, so the message must come from drawing the miniature:
    // the preview checks the indexes too, not just the load.
    EXPECT_TRUE(
        H().Log().Contains("slot 1: front hair colour of the left figure 2147483647 is not in its table"));
    PressSlot("OnClickLoad", 0);
    // The first argument picks skin, front hair or back hair, the second the figure.
    EXPECT_EQ(Gc().GetColorIndex(0, 0), 0);
    EXPECT_EQ(Gc().GetColorIndex(1, 0), 0);
    EXPECT_EQ(Gc().GetColorIndex(1, 1), 0);
    EXPECT_EQ(Gc().GetColorIndex(2, 0), 0);
    EXPECT_EQ(Gc().GetColorIndex(2, 1), 1) << "an index inside its table is kept";
}

TEST_F(RecordBoundsTest, FreeItemsBeyondTheEditorsMaximumAreNotLoaded) {
    // The arrays really hold 5000 entries, in step with the count, so the cut to 200 comes from
    // the editor's maximum and not from missing data. The three pets in the same record show that
    // each kind is limited by itself.
    const std::string text = OutfitText([](storage::SaveData& r) {
        r.CreateMultiItemArrays(5000);
        r.iCountEtcFront = 5000;
        r.iCountPet = 3;
        for (int i = 0; i < 5000; ++i) r.sEtcFront[static_cast<size_t>(i)] = "R0010";
        for (int i = 0; i < 3; ++i) r.sPet[static_cast<size_t>(i)] = "T0011";
    });
    Start({.slots = {{0, text}}});
    OpenPanel();
    PressSlot("OnClickLoad", 0);
    EXPECT_EQ(Gc().GetListEtcFront().size(), 200u);
    EXPECT_EQ(Gc().GetListPet().size(), 3u);
    EXPECT_TRUE(H().Log().Contains("slot 1: 5000 EtcFront items; the first 200 are loaded"));
}

TEST_F(RecordBoundsTest, LongStoredTextsAreCutToTheirFields) {
    // A three-byte Korean letter goes in front of this run, so byte counts and character counts
    // differ: the whole text is 1000003 bytes but 1000001 characters.
    std::string million(1000000, 'a');
    const std::string text = OutfitText([&](storage::SaveData& r) {
        r.iCountSpeechBubble = 1;
        r.sSpeechBubble[0] = "U0010";
        r.sSpeechBubbleText[0] = "말" + million;
    });
    Start({.slots = {{0, text}}, .titles = {{0, "제" + million}}});
    OpenPanel();
    const std::string shownTitle = H().TextOf("IF_Title0");
    // The limit counts code points. The title keeps the Korean letter and 29 times "a", which is
    // 30 characters in 32 bytes; a cut by bytes would come out shorter.
    EXPECT_EQ(base::utf8::CodePointCount(shownTitle), static_cast<size_t>(storage::kTitleLimit));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the beginning of the text is kept and its first letter is not split.
    EXPECT_EQ(shownTitle.rfind("제a", 0), 0u);
    // The log gives the size in bytes before the cut and the limit in characters, so this text
    // must change along with kTitleLimit.
    EXPECT_TRUE(H().Log().Contains("its title of 1000003 bytes is shown cut to 30 characters"));

    PressSlot("OnClickLoad", 0);
    ASSERT_EQ(Gc().GetListSpeechBubble().size(), 1u);
    auto* field = Gc().GetListSpeechBubble()[0]->GetComponentInChildren<engine::InputField>(true);
    ASSERT_NE(field, nullptr);
    // The bubble's text has a limit of its own, 40 rather than the title's 30, and is cut on
    // loading, whereas the title was cut when the panel showed it.
    EXPECT_EQ(base::utf8::CodePointCount(field->GetText()),
              static_cast<size_t>(items::kSpeechBubbleTextLimit));
    EXPECT_TRUE(H().Log().Contains("speech bubble 1: its text of 1000003 bytes is cut to 40 characters"));
}

TEST_F(RecordBoundsTest, TypingStopsAtTheFieldsLimit) {
    Start();
    OpenPanel();
    // All 100 characters are typed, and both the field and the stored title must end at the limit;
    // a title cut on screen but stored whole would fail the second check.
    TypeInto("IF_Title0", std::string(100, 'x'));
    EXPECT_EQ(H().TextOf("IF_Title0"), std::string(storage::kTitleLimit, 'x'));
    EXPECT_EQ(DiskTitle(0), std::string(storage::kTitleLimit, 'x'));
}

}  // namespace
}  // namespace saveload_test
