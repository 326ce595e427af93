// What the player does with the slots: save into an empty and a taken slot, load, delete, titles, and the
// statistics event of the save and load buttons.
#include "SaveLoadFixture.h"
#include "app/Singleton.h"
#include "dialogs/InfoTexts.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "publisher/RecordingPublisher.h"
#include "storage/record/SlotKeys.h"

namespace saveload_test {
namespace {

using pelora::SlotLook;
namespace texts = pelora::info_texts;

// Counts matching calls since the boot, so expected numbers add up through a test. The size is
// checked before the arguments are indexed, which keeps shorter calls from being read past their
// end.
int WorksEvents(testing_support::GameHarness& h, const std::string& value) {
    int n = 0;
    for (const auto& call : h.Publisher().Calls())
        if (call.name == "TJCustomEvent" && call.args.size() == 2 && call.args[0] == "self_game" &&
            call.args[1] == "works=" + value)
            ++n;
    return n;
}

TEST_F(SaveLoadTest, SaveIntoAnEmptySlotWritesAtOnceAndATakenOneOnlyAfterOverwrite) {
    Start({.currentData = 4});
    OpenPanel();
    // The panel opens on the page of the current slot. With three slots to a page, index 4 lies on
    // page 4 / 3 = 1, and position 2 there is index 1 * 3 + 2 = 5.
    EXPECT_EQ(Panel().iPage, 1);
    Pick(6, 1);                   // a shirt
    PressSlot("OnClickSave", 2);  // slot index 5
    EXPECT_FALSE(H().Shown("GO_WindowInfo")) << "an empty slot is written without a question";
    const std::string first = StoredText(5);
    // Stops the test if nothing was stored, because the later comparisons with this text would
    // mean nothing.
    ASSERT_NE(first, "");
    EXPECT_EQ(StoredRecord(5).sShirt[0], CodeOf(6, 1));
    EXPECT_EQ(Panel().sDatas[5], first);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentData"), 5);
    EXPECT_EQ(Panel().LookAt(2), SlotLook::Outfit);
    EXPECT_TRUE(H().Shown("GO_Miniature2"));
    EXPECT_FALSE(H().Shown("GO_Empty2"));
    EXPECT_EQ(WorksEvents(H(), "save"), 1);

    // A different shirt makes the new text differ from the first, so an overwrite can be told from
    // a kept slot.
    Pick(6, 2);
    PressSlot("OnClickSave", 2);
    EXPECT_TRUE(H().Shown("GO_WindowInfo"));
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(texts::kSaveOverwrite.fallback));
    // The game's clock stands still while the question is open.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Answer("GO_ButtonCancel");
    EXPECT_EQ(StoredText(5), first) << "cancelling the question keeps the old outfit";

    PressSlot("OnClickSave", 2);
    Answer("GO_ButtonOverwrite");
    EXPECT_NE(StoredText(5), first);
    EXPECT_EQ(StoredRecord(5).sShirt[0], CodeOf(6, 2));
    EXPECT_TRUE(H().Shown("GO_SaveLoad")) << "the panel stays open after a save";
    // The three presses are the first save, the cancelled one and the overwrite; the event counts
    // presses, not completed saves.
    EXPECT_EQ(WorksEvents(H(), "save"), 3);
}

TEST_F(SaveLoadTest, LoadRebuildsTheSavedSceneMakesTheSlotCurrentAndClosesThePanel) {
    Start();
    Pick(6, 3);
    Pick(11, 1);  // shoes
    Pick(19, 0);  // a pet
    // Layer and colour are changed as well as items, so the load must restore more than the chosen
    // parts.
    Gc().SetLayerShirt(0, 0);
    Gc().SetColorCode(0, 0, 2);
    OpenPanel();
    PressSlot("OnClickSave", 1);
    Gc().ExitSaveLoad();

    // Wipes the scene, and the assertions confirm it, so whatever appears later must come from the
    // load.
    Gc().Init();  // the reset line-up: no shirt, no shoes, no pet
    H().Frames(1);
    ASSERT_FALSE(H().Object("GO_Shirt0").ActiveSelf());
    ASSERT_TRUE(Gc().listPet.empty());
    // Moves the current slot away from 1, so the final check proves that loading set it.
    engine::PlayerPrefs::SetInt("CurrentData", 0);
    Gc().OnClickCategory(11);  // a tab with a layer choice: the layer button looks usable
    ASSERT_EQ(SpriteOf("GO_ButtonLayer"), "054");

    OpenPanel();
    PressSlot("OnClickLoad", 1);
    // The editor is back on the first tab, and the layer button says so.
    EXPECT_EQ(Gc().iCategory, 0);
    EXPECT_EQ(SpriteOf("Img_Category0"), "001");
    EXPECT_EQ(SpriteOf("Img_Category11"), "022");
    EXPECT_EQ(SpriteOf("GO_ButtonLayer"), "055");
    EXPECT_FALSE(H().Shown("GO_SaveLoad"));
    EXPECT_TRUE(H().Shown("GO_GameObjectLeft"));
    EXPECT_TRUE(H().Object("GO_Shirt0").ActiveSelf());
    EXPECT_EQ(SpriteOf("GO_Shirt0"), CodeOf(6, 3));
    EXPECT_EQ(SpriteOf("GO_Shoes0"), CodeOf(11, 1));
    EXPECT_EQ(Gc().listPet.size(), 1u);
    EXPECT_EQ(Gc().GetLayerShirt(0), 0);
    EXPECT_EQ(Gc().GetColorIndex(0, 0), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentData"), 1);
    EXPECT_EQ(WorksEvents(H(), "load"), 1);
}

TEST_F(SaveLoadTest, LoadingAnEmptySlotOnlyShowsTheMessage) {
    Start({.language = 2});
    OpenPanel();
    // The eyebrow serves as a witness that the figure is left as it was.
    const std::string before = SpriteOf("GO_Eyebrow0");
    PressSlot("OnClickLoad", 0);
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(texts::kLoadEmpty.korean));
    EXPECT_EQ(WorksEvents(H(), "load"), 1) << "the press is reported whatever its outcome";
    Answer("GO_ButtonOkay");
    EXPECT_TRUE(H().Shown("GO_SaveLoad"));
    EXPECT_EQ(SpriteOf("GO_Eyebrow0"), before);
    EXPECT_EQ(StoredText(0), "");
}

TEST_F(SaveLoadTest, DeleteAsksEvenForAnEmptySlotAndEmptiesTheSlotAndItsTitle) {
    Start();
    OpenPanel();
    // Slot 0 has not been saved into, yet the question must still appear.
    PressSlot("OnClickDelete", 0);
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(texts::kDeleteSave.fallback));
    Answer("GO_ButtonCancel");

    PressSlot("OnClickSave", 1);
    TypeInto("IF_Title1", "Picnic");
    // The title must really be stored first, or finding it empty after the delete would prove
    // nothing.
    ASSERT_EQ(StoredTitle(1), "Picnic");
    PressSlot("OnClickDelete", 1);
    EXPECT_NE(StoredText(1), "empty") << "nothing is deleted before the answer";
    Answer("GO_ButtonDeleteSave");
    // A deleted slot stores the text "empty", while one that was never written reads as "". Both
    // count as free, so saving into either asks nothing.
    EXPECT_EQ(StoredText(1), "empty");
    EXPECT_EQ(StoredTitle(1), "");
    EXPECT_EQ(Panel().sDatas[1], "empty");
    EXPECT_EQ(H().TextOf("IF_Title1"), "");
    EXPECT_TRUE(H().Shown("GO_Empty1"));
    EXPECT_FALSE(H().Shown("GO_Miniature1"));
    // An empty slot is saved into without a question again.
    PressSlot("OnClickSave", 1);
    EXPECT_FALSE(H().Shown("GO_WindowInfo"));
}

TEST_F(SaveLoadTest, ATitleTypedIntoAnEmptySlotStaysSurvivesASaveAndIsShownWithItsPage) {
    Start();
    OpenPanel();
    // Mixes Korean, an emoji that takes four bytes in UTF-8 and ASCII, to check that the title
    // survives typing and storing unchanged.
    TypeInto("IF_Title2", "제목 😀 one");
    EXPECT_EQ(StoredTitle(2), "제목 😀 one");
    H().Press("SaveLoadController.OnClickNext");
    H().Frames(1);
    // The same field now stands for position 2 of the next page, slot index 5, which has no title.
    EXPECT_EQ(H().TextOf("IF_Title2"), "");
    H().Press("SaveLoadController.OnClickBefore");
    H().Frames(1);
    EXPECT_EQ(H().TextOf("IF_Title2"), "제목 😀 one");
    PressSlot("OnClickSave", 2);
    // Saving an outfit writes the slot's text and must leave the title stored under its own key.
    EXPECT_EQ(StoredTitle(2), "제목 😀 one");
    EXPECT_EQ(H().TextOf("IF_Title2"), "제목 😀 one");
}

TEST_F(SaveLoadTest, APressInTheFrameThePanelFirstOpensFindsItsSlotsRead) {
    // The text is no valid record, but neither is it an empty marker, so the slot counts as taken.
    // Index 9 opens page 9 / 3 = 3, where position 1 is index 10.
    Start({.currentData = 9, .slots = {{10, "taken?"}}});
    H().Press("GO_ButtonMenu");
    H().Frames(1);
    H().Press("OnClickSaveLoad");
    // Calls the handler directly with no frame in between; OpenPanel would run two frames and let
    // the start step finish first.
    Panel().OnClickSave(1);  // before the panel's start step has run
    EXPECT_TRUE(H().Shown("GO_ButtonOverwrite")) << "slot 11 is taken and asks first";
    EXPECT_EQ(Panel().iPage, 3);
}

TEST_F(SaveLoadTest, TitleHintsFollowTheLanguageEachTimeThePanelOpens) {
    Start({.language = 1});
    OpenPanel();
    EXPECT_EQ(H().TextOf("Txt_Touch0"), "タッチしてタイトルを入力してください。。。");
    H().Press("OnClickSaveLoadExit");
    H().Frames(1);
    EXPECT_FALSE(H().Shown("GO_SaveLoad"));
    EXPECT_TRUE(H().Shown("GO_GameObjectLeft"));
    // The language changes while the panel is closed, so the new hints must be set when it opens
    // again.
    pelora::Singleton::instance->SetLanguage(2);
    OpenPanel();
    EXPECT_EQ(H().TextOf("Txt_Touch2"), "터치하여 제목을 입력하세요...");
    // This time the change comes while the panel is still open, and the hint is checked after
    // closing and reopening it.
    pelora::Singleton::instance->SetLanguage(0);
    H().Press("OnClickSaveLoadExit");
    H().Frames(1);
    OpenPanel();
    EXPECT_EQ(H().TextOf("Txt_Touch1"), "Touch to enter a title...");
}

}  // namespace
}  // namespace saveload_test
