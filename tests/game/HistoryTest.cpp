// The one-step undo and redo through their buttons: item choices with the dragged position of draggable
// slots, colour choices, the mirror setting they bring back, and what clears or keeps the entries.
#include "GameSceneFixture.h"
#include "engine/render/Graphic.h"
#include "items/HtmlColour.h"

namespace game_test {
namespace {

engine::Color Colour(const std::string& code) {
    auto c = items::ParseHtmlColour(code).colour;
    return engine::Color::FromBytes(c.r, c.g, c.b, c.a);
}

class HistoryTest : public GameSceneTest {
protected:
    // The undo and redo buttons' sprites: "124"/"125" and "126"/"127".
    std::pair<std::string, std::string> Buttons() { return {SpriteOf("Img_Undo"), SpriteOf("Img_Redo")}; }
    void Undo() { H().Press("Img_Undo"); }
    void Redo() { H().Press("Img_Redo"); }
    engine::Vec3 Position(const std::string& object) { return H().Object(object).LocalPosition(); }
    engine::Vec3 TablePosition(int category, int row, float z) {
        const auto& r = *Gc().Row(category, row);
        return {float(r.iXPosition), float(r.iYPosition), z};
    }
};

using Pair = std::pair<std::string, std::string>;

TEST_F(HistoryTest, UndoAfterDressingADraggedShirtRestoresItAtItsDraggedPlaceAndRedoReturns) {
    Boot();
    EXPECT_EQ(Buttons(), (Pair{"125", "127"}));
    PickItem(6, 0);
    engine::GameObject& shirt = H().Object("GO_Shirt0");
    DragFromTo(ScreenOf(shirt), {ScreenOf(shirt).x + 90, ScreenOf(shirt).y + 140}, 10);
    const engine::Vec3 dragged = shirt.LocalPosition();
    ASSERT_NE(dragged, TablePosition(6, 0, 4));
    PickItem(6, 2);
    EXPECT_EQ(Buttons(), (Pair{"124", "127"}));
    EXPECT_EQ(shirt.LocalPosition(), TablePosition(6, 2, 4));

    Undo();
    EXPECT_EQ(SpriteOf("GO_Shirt0"), CodeOf(6, 0));
    EXPECT_EQ(shirt.LocalPosition(), dragged);
    EXPECT_EQ(Buttons(), (Pair{"125", "126"}));
    Undo();  // a second undo in a row finds no entry
    EXPECT_EQ(SpriteOf("GO_Shirt0"), CodeOf(6, 0));
    EXPECT_EQ(Buttons(), (Pair{"125", "126"}));

    Redo();
    EXPECT_EQ(SpriteOf("GO_Shirt0"), CodeOf(6, 2));
    EXPECT_EQ(shirt.LocalPosition(), TablePosition(6, 2, 4));
    EXPECT_EQ(Buttons(), (Pair{"124", "127"}));
    // Undo and redo alternate for as long as nothing else records.
    Undo();
    Redo();
    Undo();
    EXPECT_EQ(SpriteOf("GO_Shirt0"), CodeOf(6, 0));
    EXPECT_EQ(shirt.LocalPosition(), dragged);
}

TEST_F(HistoryTest, UndoOfANecklaceRestoresItAtItsTablePosition) {
    Boot();
    Gc().OnClickCategory(12);
    PickItem(12, 1);
    PickItem(12, 3);
    Undo();
    EXPECT_EQ(SpriteOf("GO_AccNecklace0"), CodeOf(12, 1));
    EXPECT_EQ(Position("GO_AccNecklace0"), TablePosition(12, 1, 0));
}

TEST_F(HistoryTest, DressingAnEmptySlotKeepsTheOlderEntryAndAnUndoOfAHiddenSlotLeavesNoRedo) {
    Boot();
    PickItem(6, 0);
    EXPECT_EQ(Buttons(), (Pair{"125", "127"})) << "the shirt slot was empty: nothing to undo";
    PickItem(6, 1);
    ASSERT_TRUE(Gc().bUndo);
    H().Press("GO_ButtonDelete");
    EXPECT_EQ(Buttons(), (Pair{"124", "127"})) << "deleting changes no button";
    PickItem(6, 3);  // into the emptied slot: the entry of shirt 0 is still there
    Undo();
    EXPECT_EQ(SpriteOf("GO_Shirt0"), CodeOf(6, 0));
    EXPECT_EQ(Buttons(), (Pair{"125", "126"}));

    // Again with the slot hidden at the moment of the undo: dressed again, but no redo entry.
    PickItem(6, 2);
    H().Press("GO_ButtonDelete");
    Undo();
    EXPECT_TRUE(H().Object("GO_Shirt0").ActiveSelf());
    EXPECT_EQ(SpriteOf("GO_Shirt0"), CodeOf(6, 0));
    EXPECT_EQ(Buttons(), (Pair{"125", "127"}));
    EXPECT_FALSE(Gc().bRedo);
}

TEST_F(HistoryTest, UndoBringsBackTheMirrorSettingOfTheOldItem) {
    Boot();
    H().Press("GO_ButtonMirror");
    PickItem(0, 3);  // eyebrows are always shown: recorded (unmirrored row 0), then dressed mirrored
    H().Press("GO_ButtonMirror");
    PickItem(0, 4);
    Undo();
    EXPECT_EQ(SpriteOf("GO_Eyebrow0"), CodeOf(0, 3));
    EXPECT_EQ(H().Object("GO_Eyebrow0").LocalScale().x, -1);
    EXPECT_TRUE(Gc().bMirror);
    EXPECT_EQ(SpriteOf("GO_ButtonMirror"), "053");
    EXPECT_TRUE(Gc().GetMirror(0, 0));
    Redo();
    EXPECT_EQ(SpriteOf("GO_Eyebrow0"), CodeOf(0, 4));
    EXPECT_EQ(H().Object("GO_Eyebrow0").LocalScale().x, 1);
    EXPECT_FALSE(Gc().bMirror);
}

// Trousers (H) and skirts (I) dress one pants object from two tabs: what was worn comes back from its own
// table, mirrored as it was, whichever of the two tabs is open.
TEST_F(HistoryTest, UndoOnThePantsObjectBringsBackWhatTheOtherTabDressed) {
    struct Case {
        int worn, tried;
    };
    for (const Case& c : {Case{7, 8}, Case{8, 7}}) {
        SCOPED_TRACE("worn from tab " + std::to_string(c.worn) + ", tried from tab " +
                     std::to_string(c.tried));
        Boot();
        H().Press("GO_ButtonMirror");
        PickItem(c.worn, 2);
        H().Press("GO_ButtonMirror");
        PickItem(c.tried, 3);  // the other tab: the history starts afresh, then records what is worn
        ASSERT_EQ(SpriteOf("GO_Pants0"), CodeOf(c.tried, 3));
        Undo();
        EXPECT_EQ(SpriteOf("GO_Pants0"), CodeOf(c.worn, 2));
        EXPECT_EQ(H().Object("GO_Pants0").LocalScale().x, -1);
        EXPECT_TRUE(Gc().GetMirror(0, c.worn));
        Redo();
        EXPECT_EQ(SpriteOf("GO_Pants0"), CodeOf(c.tried, 3));
        EXPECT_EQ(H().Object("GO_Pants0").LocalScale().x, 1);
        Undo();
        EXPECT_EQ(SpriteOf("GO_Pants0"), CodeOf(c.worn, 2));
        TearDown();
    }
}

TEST_F(HistoryTest, ColourChoicesAreUndoneAndRedoneWithTheirTint) {
    Boot();
    Gc().OnClickCategory(23);
    H().Press("Item23_4");
    EXPECT_EQ(Buttons(), (Pair{"124", "127"}));
    Undo();
    EXPECT_EQ(Gc().GetColorIndex(0, 0), 0);
    EXPECT_EQ(H().Object("Img_Skin0").GetComponent<engine::Image>()->color, Colour(Gc().GetColorSkinCode(0)));
    EXPECT_EQ(Buttons(), (Pair{"125", "126"}));
    Redo();
    EXPECT_EQ(Gc().GetColorIndex(0, 0), 4);
    EXPECT_EQ(H().Object("Img_Skin0").GetComponent<engine::Image>()->color, Colour(Gc().GetColorSkinCode(4)));
    EXPECT_EQ(Buttons(), (Pair{"124", "127"}));

    for (auto [category, kind, object] :
         {std::tuple{24, 1, "GO_HairFrontBase0"}, {25, 2, "GO_HairBackBase0"}}) {
        SCOPED_TRACE(object);
        if (category == 25) PickItem(5, 1);
        Gc().OnClickCategory(category);
        H().Press("Item" + std::to_string(category) + "_3");
        ASSERT_EQ(Gc().GetColorIndex(kind, 0), 3);
        Undo();
        EXPECT_EQ(Gc().GetColorIndex(kind, 0), 0);
        EXPECT_EQ(H().Object(object).GetComponent<engine::Image>()->color, Colour(Gc().GetColorHairCode(0)));
        Redo();
        EXPECT_EQ(Gc().GetColorIndex(kind, 0), 3);
        EXPECT_EQ(H().Object(object).GetComponent<engine::Image>()->color, Colour(Gc().GetColorHairCode(6)));
    }
}

TEST_F(HistoryTest, ChangingCategoryOrFigureAndLeavingSaveLoadClearBothButtonsButFreeItemsDoNot) {
    Boot({.mode = 4});
    PickItem(0, 2);
    PickItem(19, 0);  // another category: cleared by the tab change
    EXPECT_EQ(Buttons(), (Pair{"125", "127"}));

    PickItem(0, 3);
    PickItem(0, 2);
    Undo();
    ASSERT_EQ(Buttons(), (Pair{"125", "126"}));
    H().Press("GO_ButtonEditRight");
    EXPECT_EQ(Buttons(), (Pair{"125", "127"}));

    PickItem(0, 3);
    ASSERT_TRUE(Gc().bUndo);
    Gc().OnClickSaveLoad();
    Gc().ExitSaveLoad();
    EXPECT_EQ(Buttons(), (Pair{"125", "127"}));

    // Swapping the figures changes the edited figure: both entries go, and an undo changes neither figure.
    PickItem(0, 2);
    PickItem(0, 3);
    Undo();
    ASSERT_EQ(Buttons(), (Pair{"125", "126"}));
    PickItem(0, 4);
    ASSERT_EQ(Buttons(), (Pair{"124", "127"}));
    const std::string left = SpriteOf("GO_Eyebrow0"), right = SpriteOf("GO_Eyebrow1");
    H().Press("GO_ButtonChange");
    EXPECT_EQ(Buttons(), (Pair{"125", "127"}));
    Undo();
    H().Press("Img_Redo");
    EXPECT_EQ(SpriteOf("GO_Eyebrow0"), left);
    EXPECT_EQ(SpriteOf("GO_Eyebrow1"), right);

    // Placing a free item changes neither entry.
    PickItem(20, 0);
    Gc().OnClickCategory(0);
    PickItem(0, 4);
    Gc().iCategory = 20;  // the bubble panel open without the tab's clearing
    Gc().OnClickMultiItems(0);
    EXPECT_TRUE(Gc().bUndo);
    EXPECT_EQ(Buttons(), (Pair{"124", "127"}));
}

}  // namespace
}  // namespace game_test
