// A slot whose stored text does not decode: shown as damaged, never as empty; a load answers with the
// damaged-data message and a log line naming the slot and the fault; nothing else changes.
#include "SaveLoadFixture.h"
#include "dialogs/InfoTexts.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "storage/record/SaveDataCodec.h"

namespace saveload_test {
namespace {

using DamagedSlotTest = SaveLoadTest;

// Not Base64, Base64 of no record, a record cut short, and whole records whose game mode is none of the five
// (loading one would switch the editor to a mode it does not have).
class DamagedTextTest : public SaveLoadTest, public ::testing::WithParamInterface<int> {
protected:
    static std::string Damaged(int kind) {
        if (kind == 0) return "this is not base64!";
        if (kind == 1) return "AAECAwQFBgcICQ==";
        if (kind == 3) return OutfitText([](storage::SaveData& r) { r.iGameMode = 5; });
        if (kind == 4) return OutfitText([](storage::SaveData& r) { r.iGameMode = -1; });
        const std::string good = OutfitText();
        return good.substr(0, good.size() / 8 * 4);
    }
};

TEST_P(DamagedTextTest, IsShownAsDamagedAndALoadOnlyTellsThePlayer) {
    const std::string damaged = Damaged(GetParam());
    const std::string good = OutfitText();
    Start({.language = 2, .currentData = 3, .slots = {{3, good}, {4, damaged}}});
    OpenPanel();
    EXPECT_EQ(Panel().LookAt(0), pelora::SlotLook::Outfit);
    EXPECT_EQ(Panel().LookAt(1), pelora::SlotLook::Damaged);
    EXPECT_EQ(Panel().LookAt(2), pelora::SlotLook::Empty);
    EXPECT_TRUE(H().Shown("GO_Damaged1"));
    EXPECT_FALSE(H().Shown("GO_Empty1"));
    EXPECT_FALSE(H().Shown("GO_Miniature1"));
    EXPECT_TRUE(H().Shown("GO_Miniature0"));

    const std::string eyebrow = SpriteOf("GO_Eyebrow0");
    const auto recordBefore = Panel().SD_Data;
    H().Log().Clear();
    PressSlot("OnClickLoad", 1);
    EXPECT_TRUE(H().Shown("GO_WindowInfo"));
    EXPECT_TRUE(H().Shown("GO_ButtonOkay"));
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(pelora::info_texts::kLoadDamaged.korean));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(H().Log().Contains("slot 5 (SaveData4) cannot be loaded"));
    Answer("GO_ButtonOkay");
    EXPECT_TRUE(H().Shown("GO_SaveLoad")) << "the panel stays open";
    EXPECT_EQ(SpriteOf("GO_Eyebrow0"), eyebrow);
    EXPECT_EQ(Panel().SD_Data, recordBefore);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentData"), 3);
    EXPECT_EQ(StoredText(4), damaged);
    EXPECT_EQ(StoredText(3), good);

    // Saving over it asks first, as over any taken slot.
    PressSlot("OnClickSave", 1);
    ASSERT_TRUE(H().Shown("GO_ButtonOverwrite"));
    Answer("GO_ButtonCancel");
    EXPECT_EQ(StoredText(4), damaged);
    PressSlot("OnClickSave", 1);
    Answer("GO_ButtonOverwrite");
    EXPECT_TRUE(storage::DecodeSaveData(StoredText(4)).HasValue());
    EXPECT_EQ(Panel().LookAt(1), pelora::SlotLook::Outfit);
}

INSTANTIATE_TEST_SUITE_P(Texts, DamagedTextTest, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(DamagedSlotTest, TheMessageHasItsJapaneseAndDefaultWordings) {
    for (int language : {1, 0}) {
        Start({.language = language, .slots = {{0, "!!"}}});
        OpenPanel();
        PressSlot("OnClickLoad", 0);
        const auto& words = pelora::info_texts::kLoadDamaged;
        EXPECT_EQ(H().TextOf("Txt_Info"), std::string(language == 1 ? words.japanese : words.fallback));
        TearDown();
    }
}

}  // namespace
}  // namespace saveload_test
