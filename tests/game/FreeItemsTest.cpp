// Free items through the real pointer path: placing each kind, the pick of the item on top, dragging, the
// trash zone, dropping on it, tapping a speech bubble to type its text, the per-kind limit, and the presses
// that are ignored while a window, the menu or the save/load panel is open.
#include <cmath>

#include "GameSceneFixture.h"
#include "app/Singleton.h"
#include "dialogs/InfoTexts.h"
#include "editor/DragDropController.h"
#include "editor/Trash.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

namespace game_test {
namespace {

using engine::Vec2;

struct Kind {
    int category;
    const char* prefix;
    int depth;
};

constexpr Kind kKinds[] = {{17, "Image_EtcFront", 600},
                           {18, "Image_EtcBack", 0},
                           {19, "Image_Pet", 400},
                           {20, "Image_SpeechBubble", 200},
                           {21, "Image_Font", 800}};

std::string Name(const Kind& k, int i) {
    return k.prefix + std::to_string(i);
}

Vec2 Plus(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}

class FreeItemsTest : public GameSceneTest {
protected:
    std::vector<engine::GameObject*>& List(int category) { return *Gc().ItemList(category); }
    std::vector<bool>& Mirrors(int category) { return *Gc().MirrorList(category); }
    engine::Color TrashColour() { return H().Object("GO_TrashArea").GetComponent<engine::Image>()->color; }
};

engine::Color Html(const char* code) {
    unsigned r, g, b, a;
    std::sscanf(code, "#%02x%02x%02x%02x", &r, &g, &b, &a);
    return engine::Color::FromBytes(r, g, b, a);
}

void ExpectColour(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3);
    EXPECT_NEAR(actual.g, expected.g, 1e-3);
    EXPECT_NEAR(actual.b, expected.b, 1e-3);
    EXPECT_NEAR(actual.a, expected.a, 1e-3);
}

TEST_F(FreeItemsTest, EachKindIsPlacedPickedOnTopDraggedAndDroppedOnTheTrash) {
    Boot();
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.prefix);
        PickItem(k.category, 0);
        PickItem(k.category, 0);
        ASSERT_EQ(List(k.category).size(), 2u);
        engine::GameObject* first = List(k.category)[0];
        engine::GameObject* second = List(k.category)[1];
        EXPECT_EQ(first->Name(), Name(k, 0));
        EXPECT_EQ(second->Name(), Name(k, 1));
        EXPECT_EQ(first->LocalPosition().z, k.depth);
        EXPECT_EQ(second->LocalPosition().z, k.depth + 1);
        EXPECT_EQ(first->Tag(), std::string(k.prefix).substr(6));

        // Both lie on the same spot: the press takes the one on top, the later one. Once the pointer has
        // moved past the drag threshold, the item follows it; it keeps its place among its siblings.
        const Vec2 start = ScreenOf(*second);
        const Vec2 firstAt = first->WorldPosition(), secondAt = second->WorldPosition();
        const int siblingBefore = second->SiblingIndex();
        Hold(start);
        MoveTo(Plus(start, {0, 30}));
        EXPECT_TRUE(Gc().DD->bDragging);
        EXPECT_EQ(second->WorldPosition(), secondAt) << "the way up to the threshold only starts the drag";
        MoveTo(Plus(start, {-35, 75}));
        MoveTo(Plus(start, {-70, 120}));
        Release();
        EXPECT_NEAR(second->WorldPosition().x, secondAt.x - 70, 0.01);
        EXPECT_NEAR(second->WorldPosition().y, secondAt.y - 90, 0.01);
        EXPECT_EQ(first->WorldPosition(), firstAt);
        EXPECT_EQ(second->SiblingIndex(), siblingBefore);
        EXPECT_EQ(second->LocalPosition().z, k.depth + 1);
        EXPECT_FALSE(H().Shown("GO_TrashArea"));

        // The first one dropped on the trash: gone from its list with its mirror flag, the other renumbered.
        DragFromTo(ScreenOf(*first), TrashPoint());
        H().Frames(1);
        ASSERT_EQ(List(k.category).size(), 1u);
        EXPECT_EQ(Mirrors(k.category).size(), 1u);
        EXPECT_EQ(List(k.category)[0], second);
        EXPECT_EQ(second->Name(), Name(k, 0));
        EXPECT_EQ(second->LocalPosition().z, k.depth);
        EXPECT_EQ(H().Find(Name(k, 1)), nullptr);
        EXPECT_FALSE(H().Shown("GO_TrashArea"));
        EXPECT_TRUE(H().Shown("GO_MenuCategory"));
        Gc().InitMultiItems();
        H().Frames(1);
    }
}

TEST_F(FreeItemsTest, TrashArmsWhileTheDraggedItemIsOverItAndDisarmsWhenItLeaves) {
    Boot({.mode = 4});
    PickItem(19, 0);
    engine::GameObject* pet = List(19)[0];
    const Vec2 start = ScreenOf(*pet);
    Hold(start);
    // The drag layout: the tab row and the tool buttons give way to the trash.
    EXPECT_TRUE(H().Shown("GO_TrashArea"));
    for (const char* hidden : {"GO_MenuCategory", "GO_ButtonGameMode", "GO_ButtonMenu", "GO_ButtonToggle",
                               "GO_ButtonEditLeft", "GO_ButtonEditRight"})
        EXPECT_FALSE(H().Shown(hidden)) << hidden;
    EXPECT_EQ(pet->SiblingIndex(), static_cast<int>(pet->Parent()->ChildCount()) - 1);

    const Vec2 trash = TrashPoint();
    for (int i = 1; i <= 8; ++i)
        MoveTo(Plus(start, {(trash.x - start.x) * i / 8, (trash.y - start.y) * i / 8}));
    EXPECT_TRUE(Gc().bDeleteIcon);
    ExpectColour(TrashColour(), Html(pelora::Trash::kArmed));
    auto* trashComponent = H().Object("GO_TrashArea").GetComponent<pelora::Trash>();
    EXPECT_TRUE(trashComponent->IdlePaused());

    MoveTo(Plus(trash, {0, -300}));
    EXPECT_FALSE(Gc().bDeleteIcon);
    ExpectColour(TrashColour(), Html(pelora::Trash::kNeutral));
    EXPECT_TRUE(trashComponent->IdlePaused()) << "the idle animation stays paused";

    const Vec2 dropped = pet->WorldPosition();
    Release();
    ASSERT_EQ(List(19).size(), 1u) << "released away from the trash: kept";
    EXPECT_EQ(pet->WorldPosition(), dropped);
    EXPECT_EQ(pet->SiblingIndex(), 0);
    EXPECT_FALSE(H().Shown("GO_TrashArea"));
    for (const char* shown : {"GO_MenuCategory", "GO_ButtonGameMode", "GO_ButtonMenu", "GO_ButtonToggle",
                              "GO_ButtonEditLeft", "GO_ButtonEditRight"})
        EXPECT_TRUE(H().Shown(shown)) << shown;
    EXPECT_TRUE(Gc().DD->goTarget == nullptr);
    EXPECT_FALSE(Gc().DD->bDragging);
    EXPECT_EQ(trashComponent->sObjectName, "");
}

// An item can lie where the trash comes up (dropped low while the clothes menu was hidden, which moves the
// trash further down than the figures). A tap on it is no drop: the item stays, and a speech bubble opens
// its text. Dragging it from there and letting go over the trash still deletes it.
TEST_F(FreeItemsTest, ATapOnAnItemLyingWhereTheTrashComesUpKeepsIt) {
    struct Case {
        int category;
        bool opensText;
    };
    for (const Case c : {Case{19, false}, Case{20, true}, Case{6, false}}) {
        SCOPED_TRACE("category " + std::to_string(c.category));
        Boot();
        PickItem(c.category, 0);
        engine::GameObject* item = c.category == 6 ? &H().Object("GO_Shirt0") : List(c.category)[0];
        item->SetWorldPosition(H().Object("GO_TrashArea").WorldPosition());
        H().Frames(1);
        const Vec2 at = ScreenOf(*item);
        Hold(at);
        ASSERT_TRUE(H().Shown("GO_TrashArea"));
        Release();
        H().Frames(1);
        EXPECT_TRUE(item->ActiveSelf());
        if (c.category != 6) {
            ASSERT_EQ(List(c.category).size(), 1u);
        }
        EXPECT_FALSE(Gc().bDeleteIcon);
        EXPECT_FALSE(H().Shown("GO_TrashArea"));
        if (c.opensText) {
            auto* field = item->GetComponentInChildren<engine::InputField>(true);
            EXPECT_EQ(engine::InputField::Focused(), field);
            H().Player().Key("Return");
        }

        DragFromTo(at, Plus(at, {40, 10}));
        H().Frames(1);
        if (c.category == 6) {
            EXPECT_FALSE(H().Object("GO_Shirt0").ActiveSelf()) << "dragged and dropped over the trash";
        } else {
            EXPECT_TRUE(List(c.category).empty()) << "dragged and dropped over the trash";
        }
        TearDown();
    }
}

// The item panel lies over the scene: an item dragged down past the trash and let go over the panel comes
// back up above the tab row (it is not deleted), instead of staying under the panel, where no press reaches
// it and hiding the menus moves it off the screen. With the menus hidden the whole height is the scene's.
TEST_F(FreeItemsTest, AnItemLetGoUnderTheItemPanelComesBackAboveTheTabRow) {
    Boot();
    PickItem(19, 0);
    engine::GameObject* pet = List(19)[0];
    const engine::Rect row = H().Object("GO_MenuCategory").WorldRect();
    const float rowTop = row.y + row.h;
    const Vec2 start = ScreenOf(*pet);
    Hold(start);
    MoveTo(Plus(start, {0, 40}));  // the drag begins
    MoveTo(Plus(TrashPoint(), {0, 40}));
    ASSERT_TRUE(Gc().bDeleteIcon) << "over the trash";
    MoveTo({360, 1240});  // on, down into the panel
    EXPECT_FALSE(Gc().bDeleteIcon);
    Release();
    H().Frames(1);
    ASSERT_EQ(List(19).size(), 1u) << "let go over the panel, not the trash";
    EXPECT_FLOAT_EQ(pet->WorldPosition().y, rowTop + pelora::DragDropController::kAboveTabRow);
    Hold(ScreenOf(*pet));
    EXPECT_EQ(Gc().DD->goTarget, pet) << "still within reach of a press";
    Release();

    H().Press("GO_ButtonToggle");
    H().Seconds(0.8);
    ASSERT_FALSE(H().Shown("GO_MenuClothes"));
    DragFromTo(ScreenOf(*pet), {200, 1220});
    H().Frames(1);
    EXPECT_LT(pet->WorldPosition().y, rowTop - 100) << "with the menus hidden it goes further down";
}

TEST_F(FreeItemsTest, AShirtDroppedOnTheTrashIsHiddenAsTheDeleteButtonWould) {
    Boot();
    PickItem(6, 0);
    engine::GameObject& shirt = H().Object("GO_Shirt0");
    ASSERT_TRUE(shirt.ActiveSelf());
    DragFromTo(ScreenOf(shirt), TrashPoint());
    EXPECT_FALSE(shirt.ActiveSelf());
    EXPECT_FALSE(Gc().bDeleteIcon);
    EXPECT_FALSE(Gc().bUndo) << "the drop records nothing";
}

// A press takes what is drawn on top at that point. Wings lie behind the figure however many there are
// (their depths count up from 0, past the clothes' depths), and an item in front lies over the clothes.
TEST_F(FreeItemsTest, APressTakesTheItemDrawnOnTopWhateverTheDepths) {
    struct Case {
        const char* name;
        int category;  // the free items laid over the shirt
        int count;
        bool shirtMoves;
    };
    for (const Case c : {Case{"one wing behind", 18, 1, true}, Case{"ten wings behind", 18, 10, true},
                         Case{"an item in front", 17, 1, false}}) {
        SCOPED_TRACE(c.name);
        Boot();
        PickItem(6, 0);
        engine::GameObject& shirt = H().Object("GO_Shirt0");
        const Vec2 shirtAt = shirt.WorldPosition();
        Gc().OnClickCategory(c.category);
        for (int i = 0; i < c.count; ++i) Gc().OnClickMultiItems(0);
        H().Frames(1);
        std::vector<Vec2> itemsAt;
        for (engine::GameObject* item : List(c.category)) {
            item->SetWorldPosition(shirtAt);
            itemsAt.push_back(item->WorldPosition());
        }
        ASSERT_EQ(static_cast<int>(itemsAt.size()), c.count);
        H().Frames(1);
        DragFromTo(ScreenOf(shirt), Plus(ScreenOf(shirt), {-120, 40}));
        EXPECT_EQ(shirt.WorldPosition() != shirtAt, c.shirtMoves) << "the shirt";
        int moved = 0;
        for (size_t i = 0; i < itemsAt.size(); ++i)
            moved += List(c.category)[i]->WorldPosition() != itemsAt[i];
        EXPECT_EQ(moved, c.shirtMoves ? 0 : 1) << "free items that moved";
        TearDown();
    }
}

// A dragged item cannot be lost off the canvas: its centre stops at the edge however far the finger goes,
// and when the finger comes back the item is under it again.
TEST_F(FreeItemsTest, ADraggedItemsCentreStaysOnTheCanvas) {
    Boot();
    PickItem(19, 0);
    engine::GameObject* pet = List(19)[0];
    struct Case {
        const char* name;
        Vec2 far;   // canvas pixels from the top-left, well outside the canvas
        Vec2 edge;  // where the pet's centre stops, in world units: x or y on the edge (0: not that axis)
    };
    for (const Case c : {Case{"left", {-500, 640}, {-360, 0}}, Case{"right", {1300, 640}, {360, 0}},
                         Case{"top", {360, -700}, {0, 640}}, Case{"bottom", {360, 2100}, {0, -640}}}) {
        SCOPED_TRACE(c.name);
        pet->SetWorldPosition({0, 0});
        H().Frames(1);
        const Vec2 from = ScreenOf(*pet);
        Hold(from);
        MoveTo(Plus(from, {0, 100}));  // past the drag threshold: the drag begins here
        for (int step = 1; step <= 10; ++step)
            MoveTo({from.x + (c.far.x - from.x) * step / 10, from.y + (c.far.y - from.y) * step / 10});
        const Vec2 at = pet->WorldPosition();
        EXPECT_TRUE(at.x >= -360 && at.x <= 360 && at.y >= -640 && at.y <= 640) << at.x << ", " << at.y;
        EXPECT_TRUE(c.edge.x == 0 || at.x == c.edge.x) << at.x;
        EXPECT_TRUE(c.edge.y == 0 || at.y == c.edge.y) << at.y;
        // Back onto the canvas: the pet is where the finger's way from the drag's start puts it.
        MoveTo(Plus(from, {20, 160}));
        Release();
        EXPECT_NEAR(pet->WorldPosition().x, 20, 1.0f);
        EXPECT_NEAR(pet->WorldPosition().y, -60, 1.0f);
    }
}

TEST_F(FreeItemsTest, AnItemDroppedWhileAnotherCategoryIsOpenLeavesItsKindUnnumbered) {
    Boot();
    for (int i = 0; i < 3; ++i) PickItem(19, 0);
    // Pets 2 and 1 are moved away so that pet 0 is the one on top at the table position.
    engine::GameObject *pet0 = List(19)[0], *pet1 = List(19)[1], *pet2 = List(19)[2];
    DragFromTo(ScreenOf(*pet2), Plus(ScreenOf(*pet2), {-220, 0}));
    DragFromTo(ScreenOf(*pet1), Plus(ScreenOf(*pet1), {-120, 60}));
    Gc().OnClickMirror();
    PickItem(19, 1);  // a mirrored fourth pet
    ASSERT_EQ(Mirrors(19), (std::vector<bool>{false, false, false, true}));
    Gc().OnClickMirror();
    engine::GameObject* pet3 = List(19)[3];
    DragFromTo(ScreenOf(*pet3), Plus(ScreenOf(*pet3), {0, 110}));

    Gc().OnClickCategory(17);
    PickItem(17, 0);
    DragFromTo(ScreenOf(*pet0), TrashPoint());
    H().Frames(1);
    EXPECT_EQ(List(19), (std::vector<engine::GameObject*>{pet1, pet2, pet3}));
    EXPECT_EQ(Mirrors(19), (std::vector<bool>{false, false, true})) << "the flag went with its pet";
    EXPECT_EQ(pet1->Name(), "Image_Pet1");
    EXPECT_EQ(pet2->Name(), "Image_Pet2");
    EXPECT_EQ(pet3->Name(), "Image_Pet3");
    EXPECT_EQ(pet1->LocalPosition().z, 401);
    EXPECT_EQ(List(17)[0]->Name(), "Image_EtcFront0");

    // The next pet placed from the pet panel renumbers the kind.
    Gc().OnClickCategory(19);
    PickItem(19, 2);
    ASSERT_EQ(List(19).size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(List(19)[i]->Name(), "Image_Pet" + std::to_string(i));
        EXPECT_EQ(List(19)[i]->LocalPosition().z, 400 + i);
    }
}

TEST_F(FreeItemsTest, TappingASpeechBubbleOpensItsTextForTypingAndDraggingDoesNot) {
    Boot();
    PickItem(20, 0);
    engine::GameObject* bubble = List(20)[0];
    auto* field = bubble->GetComponentInChildren<engine::InputField>(true);
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->Enabled());

    // A drag does not open the text.
    DragFromTo(ScreenOf(*bubble), Plus(ScreenOf(*bubble), {-40, 120}));
    EXPECT_FALSE(field->Enabled());
    EXPECT_EQ(engine::InputField::Focused(), nullptr);

    // A small wiggle below the drag threshold is still a tap.
    const Vec2 at = ScreenOf(*bubble);
    Hold(at);
    MoveTo(Plus(at, {6, 4}));
    Release();
    ASSERT_TRUE(field->Enabled());
    EXPECT_EQ(engine::InputField::Focused(), field);
    EXPECT_TRUE(engine::Input::TextInputActive());

    H().Player().Type("안녕 ");
    H().Player().Type("🐱🎀");
    H().Player().Key("Backspace");
    EXPECT_EQ(field->GetText(), "안녕 🐱");
    H().Player().Key("Return");
    EXPECT_FALSE(field->Enabled()) << "the end of editing switches the field off";
    EXPECT_EQ(engine::InputField::Focused(), nullptr);
    EXPECT_EQ(H().TextOf("IF_SpeechBubble"), "안녕 🐱");

    // Tapped again, then a press elsewhere ends the editing too; the text stays.
    H().Player().Tap(ScreenOf(*bubble).x, ScreenOf(*bubble).y);
    ASSERT_TRUE(field->IsFocused());
    H().Player().Type("!");
    H().Player().Tap(360, 700);
    EXPECT_FALSE(field->Enabled());
    EXPECT_EQ(field->GetText(), "안녕 🐱!");

    // Tapping any other kind opens nothing.
    PickItem(19, 0);
    H().Player().Tap(ScreenOf(*List(19)[0]).x, ScreenOf(*List(19)[0]).y);
    EXPECT_EQ(engine::InputField::Focused(), nullptr);
}

TEST_F(FreeItemsTest, TheTwoHundredthItemOfAKindIsPlacedAndTheNextOneShowsTheLimit) {
    Boot();
    Gc().OnClickCategory(21);
    for (int i = 0; i < 199; ++i) Gc().OnClickMultiItems(i % 3);
    H().Frames(1);
    ASSERT_EQ(List(21).size(), 199u);
    H().Press("Item21_0");
    EXPECT_EQ(List(21).size(), 200u);
    EXPECT_EQ(List(21).back()->Name(), "Image_Font199");
    EXPECT_EQ(List(21).back()->LocalPosition().z, 999);
    EXPECT_FALSE(H().Shown("GO_WindowInfo"));

    H().Press("Item21_1");
    EXPECT_EQ(List(21).size(), 200u);
    EXPECT_EQ(Mirrors(21).size(), 200u);
    EXPECT_TRUE(H().Shown("GO_WindowInfo"));
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(pelora::info_texts::kLimitItemMaxcount.fallback) + "200");
    H().Press("GO_ButtonOkay");
    LetWindowClose();

    // The limit is per kind.
    PickItem(19, 0);
    EXPECT_EQ(List(19).size(), 1u);
}

TEST_F(FreeItemsTest, PressesAreIgnoredWhileAWindowTheMenuOrTheSaveLoadPanelIsOpen) {
    Boot();
    PickItem(19, 0);
    engine::GameObject* pet = List(19)[0];
    const Vec2 at = pet->WorldPosition();
    auto dragIgnored = [&](const char* what) {
        SCOPED_TRACE(what);
        DragFromTo(ScreenOf(*pet), Plus(ScreenOf(*pet), {-100, 80}));
        EXPECT_EQ(pet->WorldPosition(), at);
        EXPECT_EQ(Gc().DD->goTarget, nullptr);
        EXPECT_FALSE(H().Shown("GO_TrashArea"));
    };
    auto* singleton = pelora::Singleton::instance;
    singleton->SetShowInfoPopup(true);
    dragIgnored("message");
    singleton->SetShowInfoPopup(false);
    singleton->SetShowSettingPopup(true);
    dragIgnored("settings");
    singleton->SetShowSettingPopup(false);
    singleton->SetShowTutorialPopup(true);
    dragIgnored("tutorial");
    singleton->SetShowTutorialPopup(false);
    Gc().bMenu = true;
    dragIgnored("menu");
    Gc().bMenu = false;
    Gc().OnClickSaveLoad();
    dragIgnored("save/load");
    Gc().ExitSaveLoad();

    // A release while a window has come up changes nothing: the target stays and the drag layout too.
    Hold(ScreenOf(*pet));
    singleton->SetShowInfoPopup(true);
    Release();
    EXPECT_EQ(Gc().DD->goTarget, pet);
    EXPECT_TRUE(H().Shown("GO_TrashArea"));
    singleton->SetShowInfoPopup(false);
    Hold(ScreenOf(*pet));
    Release();
    EXPECT_EQ(Gc().DD->goTarget, nullptr);
    EXPECT_FALSE(H().Shown("GO_TrashArea"));
}

TEST_F(FreeItemsTest, DeletingAllItemsOfAKindLeavesTheOtherKinds) {
    Boot();
    PickItem(18, 0);
    PickItem(21, 0);
    PickItem(21, 1);
    Gc().DeleteAllItems();  // what the confirmed question calls, for the open kind
    H().Frames(1);
    EXPECT_TRUE(List(21).empty());
    EXPECT_TRUE(Mirrors(21).empty());
    EXPECT_EQ(H().Find("Image_Font0"), nullptr);
    ASSERT_EQ(List(18).size(), 1u);
    EXPECT_NE(H().Find("Image_EtcBack0"), nullptr);
}

TEST_F(FreeItemsTest, TheDragThresholdIsHalfACentimetreOfTheScreen) {
    Boot();
    // The recording platform reports 96 dpi: 96 * 0.5 / 2.54 = 18.9, truncated.
    EXPECT_EQ(engine::EventSystem::Current().dragThreshold, 18);
}

}  // namespace
}  // namespace game_test
