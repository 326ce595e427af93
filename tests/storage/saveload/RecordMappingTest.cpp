// The outfit as it goes into a slot and comes back: both figures whatever the mode, animated items by their
// animation, free items with their texts, whole-number positions, no stale entries, and the miniature drawn
// from the catalogue.
#include "SaveLoadFixture.h"
#include "app/Singleton.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Graphic.h"
#include "engine/ui/InputField.h"
#include "storage/editor/RecordEditor.h"
#include "storage/record/SaveDataCodec.h"

namespace saveload_test {
namespace {

using RecordMappingTest = SaveLoadTest;

// Can return null, which LabelOf allows for; the tests that use the result directly rely on the
// bubble having a field.
engine::InputField* FieldOf(engine::GameObject* bubble) {
    return bubble->GetComponentInChildren<engine::InputField>(true);
}

// Reads the text component that draws the field's content, which is kept apart from the field's
// own text. A load must bring both up to date, so the free-item test compares each. A missing
// field or component gives an empty string.
std::string LabelOf(engine::GameObject* bubble) {
    auto* field = FieldOf(bubble);
    return field && field->textComponent ? field->textComponent->text : std::string();
}

TEST_F(RecordMappingTest, ARecordSavedWithOneFigureRestoresBothFiguresInAnotherMode) {
    Start({.mode = 0});
    // Figure 1 is hidden in the girl mode but its parts are still saved.
    const std::string rightEyebrow = SpriteOf("GO_Eyebrow1");
    // Pick dresses the figure named by iEditIndex. Setting it to 1 reaches the hidden figure, and
    // going back to 0 gives the visible one a different shirt, so a mix-up of the two would be
    // noticed.
    Gc().iEditIndex = 1;
    Pick(6, 4);
    Gc().iEditIndex = 0;
    Pick(6, 2);
    OpenPanel();
    PressSlot("OnClickSave", 0);
    const storage::SaveData saved = StoredRecord(0);
    EXPECT_EQ(saved.iGameMode, 0);
    EXPECT_EQ(saved.sShirt[1], CodeOf(6, 4));
    // The eyebrow was never picked, so this shows that the hidden figure's starting parts are
    // stored as well as the changed ones.
    EXPECT_EQ(saved.sEyebrow[1], rightEyebrow);
    Gc().ExitSaveLoad();

    // The girl-boy mode with both figures reset, then the load.
    pelora::Singleton::instance->SetMode(4);
    Gc().ChangeGameMode();
    H().Frames(1);
    ASSERT_TRUE(Gc().TwoFigures());
    // Guards the later checks: with the right shirt known to be off here, finding it on afterwards
    // can only be the work of the load.
    ASSERT_FALSE(H().Object("GO_Shirt1").ActiveSelf());
    OpenPanel();
    PressSlot("OnClickLoad", 0);
    // The stored mode 0 shows one figure. Both figures must be filled from the record all the
    // same, which the checks below read from the hidden one.
    EXPECT_EQ(Gc().GetGameMode(), 0) << "the stored mode is switched to last";
    EXPECT_EQ(pelora::Singleton::instance->GetMode(), 0);
    EXPECT_FALSE(H().Shown("GO_GameObjectRight"));
    EXPECT_EQ(SpriteOf("GO_Shirt0"), CodeOf(6, 2));
    EXPECT_TRUE(H().Object("GO_Shirt1").ActiveSelf()) << "the hidden figure is restored too";
    EXPECT_EQ(SpriteOf("GO_Shirt1"), CodeOf(6, 4));
    EXPECT_EQ(SpriteOf("GO_Eyebrow1"), rightEyebrow);
}

TEST_F(RecordMappingTest, PartsNotWornAreNoneAnimatedItemsKeepTheirAnimationAndPositionsAreTruncated) {
    Start();
    // A fifth character other than '0' marks an animated item in these codes. The length test
    // comes first so that shorter codes are never indexed past their end.
    const int animatedPose = FindRow(9, [](const std::string& c) { return c.size() > 4 && c[4] != '0'; });
    ASSERT_GE(animatedPose, 0);
    Pick(9, animatedPose);
    Pick(6, 0);
    // The fractions tell truncation from its neighbours: -12.7 must become -12, where rounding or
    // flooring gives -13, and 33.9 must become 33, where rounding gives 34.
    H().Object("GO_Shirt0").SetLocalPosition(-12.7f, 33.9f);
    Gc().SetMirror(0, 6, true);
    OpenPanel();
    PressSlot("OnClickSave", 0);
    const storage::SaveData saved = StoredRecord(0);
    EXPECT_EQ(saved.sPose[0], CodeOf(9, animatedPose)) << "the animation's name, not its current frame's";
    // A part that is not worn is stored as the word "none", not as an empty or null string.
    EXPECT_EQ(saved.sShoes[0], "none");
    EXPECT_EQ(saved.sAccBag[0], "none");
    EXPECT_EQ(saved.iShirtX[0], -12);
    EXPECT_EQ(saved.iShirtY[0], 33);
    EXPECT_TRUE(saved.bMShirt[0]);

    // The miniature draws the shirt where the catalogue puts it, mirrored.
    const auto* row = Gc().Row(6, 0);
    const auto p = H().Object("GO_DataShirt0").LocalPosition();
    EXPECT_FLOAT_EQ(p.x, -static_cast<float>(row->iXPosition));
    EXPECT_FLOAT_EQ(p.y, static_cast<float>(row->iYPosition));
    EXPECT_FLOAT_EQ(H().Object("GO_DataShirt0").LocalScale().x, -1.0f);
    EXPECT_FALSE(H().Object("GO_DataShoes0").ActiveSelf());
    EXPECT_FALSE(H().Shown("GO_DataRight0")) << "one figure in the girl mode";

    Gc().ExitSaveLoad();
    // Resets the editor, so the position, mirroring and pose checked below have to come from the
    // slot and not from what was left on the figure.
    Gc().Init();
    OpenPanel();
    PressSlot("OnClickLoad", 0);
    EXPECT_FLOAT_EQ(H().Object("GO_Shirt0").LocalPosition().x, -12.0f);
    EXPECT_FLOAT_EQ(H().Object("GO_Shirt0").LocalPosition().y, 33.0f);
    EXPECT_FLOAT_EQ(H().Object("GO_Shirt0").LocalScale().x, -1.0f);
    EXPECT_FALSE(H().Object("GO_Shoes0").ActiveSelf());
    auto* animator = H().Object("GO_PoseBase0").GetComponent<engine::SpriteAnimator>();
    // Without an animator the comparison uses an empty name and fails as an ordinary mismatch
    // instead of reading through a null pointer.
    EXPECT_EQ(animator ? animator->AnimationName() : "", CodeOf(9, animatedPose));
}

TEST_F(RecordMappingTest, FreeItemsComeBackWithTheirBubbleTextsPositionsAndMirrors) {
    Start();
    Pick(19, 3);
    // Free items are truncated towards zero like the worn parts: -40.6 is stored as -40 and 120.2
    // as 120.
    Gc().listPet[0]->SetLocalPosition(-40.6f, 120.2f);
    // Row 1 is picked before row 0, so list order and catalogue order differ; the second bubble
    // must keep the code of row 0 through saving and loading.
    Pick(20, 1);
    Pick(20, 0);
    // The texts mix Korean, Chinese characters and emoji built from several code points joined
    // together. They must come back unchanged, so no step may split or normalise them.
    FieldOf(Gc().listSpeechBubble[0])->SetText("안녕하세요 😀👍🏽");
    FieldOf(Gc().listSpeechBubble[1])->SetText("家族 👨‍👩‍👧");
    // Sets just the flag and leaves the object's scale alone. The scale of -1 found after the load
    // therefore shows that loading applies the stored flag to the new object.
    Gc().listMSpeechBubble[1] = true;
    OpenPanel();
    PressSlot("OnClickSave", 1);
    const storage::SaveData saved = StoredRecord(1);
    ASSERT_EQ(saved.iCountSpeechBubble, 2);
    EXPECT_EQ(saved.sSpeechBubbleText[0], "안녕하세요 😀👍🏽");
    EXPECT_EQ(saved.sSpeechBubbleText[1], "家族 👨‍👩‍👧");
    EXPECT_EQ(saved.sSpeechBubble[1], CodeOf(20, 0));
    EXPECT_TRUE(saved.bMSpeechBubble[1]);
    EXPECT_EQ(saved.iPetX[0], -40);
    EXPECT_EQ(saved.iPetY[0], 120);

    Gc().ExitSaveLoad();
    Gc().InitMultiItems();
    H().Frames(1);
    OpenPanel();
    PressSlot("OnClickLoad", 1);
    H().Frames(1);
    // The sizes are asserted before any element is read, since indexing a shorter list would be
    // undefined.
    ASSERT_EQ(Gc().listSpeechBubble.size(), 2u);
    ASSERT_EQ(Gc().listPet.size(), 1u);
    EXPECT_EQ(FieldOf(Gc().listSpeechBubble[0])->GetText(), "안녕하세요 😀👍🏽");
    // The field's text and the drawn label are separate, so a load that set one and forgot the
    // other would fail here or on the line above.
    EXPECT_EQ(LabelOf(Gc().listSpeechBubble[0]), "안녕하세요 😀👍🏽");
    EXPECT_EQ(FieldOf(Gc().listSpeechBubble[1])->GetText(), "家族 👨‍👩‍👧");
    EXPECT_EQ(Gc().listMSpeechBubble, (std::vector<bool>{false, true}));
    EXPECT_FLOAT_EQ(Gc().listSpeechBubble[1]->LocalScale().x, -1.0f);
    EXPECT_FLOAT_EQ(Gc().listPet[0]->LocalPosition().x, -40.0f);
    EXPECT_EQ(Gc().listPet[0]->Name(), "Image_Pet0");
    EXPECT_EQ(storage::ShownItemCode(*Gc().listPet[0]), CodeOf(19, 3));
    EXPECT_EQ(storage::ShownItemCode(*Gc().listSpeechBubble[1]), CodeOf(20, 0));
}

TEST_F(RecordMappingTest, ASmallerSaveLeavesNoStaleFreeItemEntries) {
    Start();
    // The first save fills three front entries and one bubble. The second save goes to the same
    // slot with one front item and no bubble, so entries 1 and 2 and the bubble's text would
    // reappear if the old values were carried over.
    for (int i = 0; i < 3; ++i) Pick(17, i);
    Pick(20, 0);
    FieldOf(Gc().listSpeechBubble[0])->SetText("old words");
    OpenPanel();
    PressSlot("OnClickSave", 0);
    ASSERT_EQ(StoredRecord(0).iCountEtcFront, 3);
    Gc().ExitSaveLoad();

    Gc().InitMultiItems();
    H().Frames(1);
    Pick(17, 4);
    OpenPanel();
    PressSlot("OnClickSave", 0);
    // The slot is taken by now, so the save waits for this answer before it writes.
    Answer("GO_ButtonOverwrite");
    const storage::SaveData saved = StoredRecord(0);
    EXPECT_EQ(saved.iCountEtcFront, 1);
    EXPECT_EQ(saved.iCountSpeechBubble, 0);
    EXPECT_EQ(saved.sEtcFront[0], CodeOf(17, 4));
    for (size_t i = 1; i < 3; ++i) {
        // An unused entry is a null string with position 0, not an empty string; the arrays keep
        // their full 200 entries whatever the count.
        EXPECT_FALSE(saved.sEtcFront[i].has_value()) << i;
        EXPECT_EQ(saved.iEtcFrontX[i], 0) << i;
    }
    EXPECT_FALSE(saved.sSpeechBubble[0].has_value());
    EXPECT_FALSE(saved.sSpeechBubbleText[0].has_value());
    EXPECT_EQ(saved.sEtcFront.size(), 200u);
}

// The panel's record is replaced by every record it previews or loads. One written elsewhere may hold short
// free-item arrays or none (null references); the next save still writes all 21 arrays with 200 entries, as
// a .NET build of the same record needs them.
TEST_F(RecordMappingTest, ASaveAfterAForeignRecordWritesFullSizeFreeItemArrays) {
    struct Case {
        const char* name;
        int arrays;  // entries of the foreign record's free-item arrays; -1 for never created
        bool load;   // loaded into the editor, not only previewed
    };
    for (const Case c : {Case{"no arrays, previewed", -1, false}, Case{"no arrays, loaded", -1, true},
                         Case{"3 entries, previewed", 3, false}, Case{"3 entries, loaded", 3, true}}) {
        SCOPED_TRACE(c.name);
        storage::SaveData foreign;
        // With -1 the record stays as constructed and its free-item arrays are never created.
        if (c.arrays >= 0) {
            foreign.CreateMultiItemArrays(c.arrays);
            foreign.iCountPet = 1;
            foreign.sPet[0] = "T0011";  // the first pet of the default pack
        }
        Start({.slots = {{0, storage::EncodeSaveData(foreign)}}});
        // Gives the preview-only cases their single front item. In the loading cases the foreign
        // record, which has no front items, replaces it, and the pick after the load supplies the
        // one that is counted.
        Pick(17, 0);
        OpenPanel();
        if (c.load) {
            PressSlot("OnClickLoad", 0);
            H().Frames(1);
            Pick(17, 1);
            OpenPanel();
        }
        // Slot 1 is still empty, so this save writes at once without asking to overwrite, and the
        // foreign record in slot 0 stays as it was.
        PressSlot("OnClickSave", 1);
        const storage::SaveData saved = StoredRecord(1);
        EXPECT_EQ(saved.iCountEtcFront, 1);
        // These three loops go over 6 text, 10 position and 5 mirror arrays, which makes the 21. A
        // new kind of free item has to be added to each loop that applies.
        for (const auto* list : {&saved.sEtcFront, &saved.sEtcBack, &saved.sPet, &saved.sSpeechBubble,
                                 &saved.sSpeechBubbleText, &saved.sFont})
            EXPECT_EQ(list->size(), 200u);
        for (const auto* list :
             {&saved.iEtcFrontX, &saved.iEtcBackX, &saved.iPetX, &saved.iSpeechBubbleX, &saved.iFontX,
              &saved.iEtcFrontY, &saved.iEtcBackY, &saved.iPetY, &saved.iSpeechBubbleY, &saved.iFontY})
            EXPECT_EQ(list->size(), 200u);
        for (const auto* list :
             {&saved.bMEtcFront, &saved.bMEtcBack, &saved.bMPet, &saved.bMSpeechBubble, &saved.bMFont})
            EXPECT_EQ(list->size(), 200u);
        // Ends this case's game so that the next Start begins afresh. The test framework calls
        // TearDown once more after the last case, so it has to tolerate a repeated call.
        TearDown();
    }
}

TEST_F(RecordMappingTest, TwoFigureMiniatureStandsBySidesAndOutlinesOfTheMode) {
    Start({.mode = 4});
    Gc().OnClickChange();
    // The change of sides takes time to finish; GetChanged is asserted before saving so that the
    // record is sure to hold the swapped state.
    H().Seconds(0.5);
    ASSERT_TRUE(Gc().GetChanged());
    OpenPanel();
    PressSlot("OnClickSave", 0);
    EXPECT_TRUE(H().Shown("GO_DataRight0"));
    // After the swap the left figure stands at positive x and the right one at the matching
    // negative x, so the miniature follows the saved sides and not the figures' names.
    EXPECT_FLOAT_EQ(H().Object("GO_DataLeft0").LocalPosition().x, 105.0f);
    EXPECT_FLOAT_EQ(H().Object("GO_DataRight0").LocalPosition().x, -105.0f);
    // Yields an empty string when the image or its sprite is missing, so a missing outline fails
    // as a name mismatch.
    auto outline = [&](const char* name) {
        auto* image = H().Object(name).GetComponent<engine::Image>();
        return image && image->sprite ? image->sprite->name : std::string();
    };
    auto* sheet = Gc().spritesBody.get();
    ASSERT_NE(sheet, nullptr);
    // The expected names are read from the editor's own body sheet, entries 1 and 2 for the left
    // and right figure, so the test does not depend on how the sprites are named.
    EXPECT_EQ(outline("Img_DataBodyLine0"), sheet->At(1)->name);
    EXPECT_EQ(outline("Img_DataBodyLine1"), sheet->At(2)->name);
}

}  // namespace
}  // namespace saveload_test
