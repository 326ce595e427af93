/*
 * Builds the object tree of the editor and stores its parts in the GameController, whose click
 * methods the buttons call. BuildEditorScreen creates the controller and the drag controller
 * first, because the later steps write into both, then the world with its two figures, then the
 * canvas with its menus. Siblings created later lie on top, so the order of creation is also the
 * drawing order. Item buttons are generated from the category tables, one scrolling panel for each
 * category.
 */
#include "editor/EditorScreen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/LayoutKit.h"
#include "editor/DragDropController.h"
#include "editor/FaceParts.h"
#include "editor/GameController.h"
#include "editor/ItemAssets.h"
#include "editor/Trash.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "items/HtmlColour.h"
#include "items/ItemCode.h"
#include "items/UiSprites.h"

namespace pelora {

namespace ui = items::ui;
using engine::GameObject;
using engine::Vec2;
using items::FigurePart;
using items::ItemCategory;

namespace {

// Layout of the screen (canvas units, origin at the centre, y up).
constexpr float kFiguresY = 230;   // the figures' row while the item panel is shown
constexpr float kToolRowY = -225;  // edit, game-mode, toggle and menu buttons
// The tab bar is 96 high and spans -360 to -264, so its lower edge meets the top of the item
// panel.
constexpr float kTabsY = -312;     // the category tabs
// With a height of 280 the panel reaches from -360 down to -640, the lower edge of the 1280 high
// canvas.
constexpr float kClothesY = -500;  // the item panel
constexpr Vec2 kClothesSize{720, 280};
// Five cells of 136 take 680 of the 700 units inside the scroll view, and a button of 124 leaves
// gaps of 12 between neighbours.
constexpr float kItemCell = 136, kItemButton = 124, kItemPicture = 108;
constexpr int kItemColumns = 5;
constexpr float kTabCell = 92, kTabButton = 84;

// Joins name and number without a separator, so "GO_Eye" and 1 give "GO_Eye1".
std::string Indexed(const char* name, int i) {
    return std::string(name) + std::to_string(i);
}

// A slot starts with no size and no picture. It carries both an image and an animator, so one
// object can show still and animated items.
GameObject* Slot(GameObject* parent, const char* field, int figure) {
    GameObject* o = kit::Object(parent, Indexed(field, figure), {0, 0}, {0, 0});
    kit::AddImage(o, nullptr);
    o->AddComponent<engine::SpriteAnimator>();
    return o;
}

// One figure: its container (and back-hair container) with every slot object in the order the dressing and
// layer steps assume.
void BuildFigure(GameController& gc, GameObject* hairBack, GameObject* figure, int f) {
    // Line and accessory are children of the base, so they move and mirror together with it.
    gc.GO_HairBackBase[f] = Slot(hairBack, "GO_HairBackBase", f);
    gc.GO_HairBackLine[f] = Slot(gc.GO_HairBackBase[f], "GO_HairBackLine", f);
    gc.GO_HairBackAcc[f] = Slot(gc.GO_HairBackBase[f], "GO_HairBackAcc", f);

    // Skin and body share one position and size. The body is created second and therefore lies
    // over the skin.
    gc.figures[f][FigurePart::Skin] = kit::Object(figure, Indexed("Img_Skin", f), {0, 28}, {220, 468});
    kit::AddImage(gc.figures[f][FigurePart::Skin], nullptr);
    gc.GO_Body[f] = kit::Object(figure, Indexed("GO_Body", f), {0, 28}, {220, 468});
    kit::AddImage(gc.GO_Body[f], nullptr);
    auto sheet = engine::Resources::LoadSheet("UI/Body");
    if (sheet) {
        gc.Img_Skin[f]->SetSprite(sheet->At(ui::kBodySkin));
        // Figure 0 gets the girl's body and figure 1 the boy's. Without the sheet both pictures
        // stay unset and the build goes on.
        gc.Img_Body[f]->SetSprite(sheet->At(f == 0 ? ui::kBodyGirl : ui::kBodyBoy));
    }
    // From here to the hairband the order decides what covers what: the face parts come before the
    // clothes, the shirt lies over the pants, and the front hair lies over the face. Moving a line
    // changes the picture.
    gc.GO_FaceAdorment[f] = Slot(figure, "GO_FaceAdorment", f);
    gc.GO_Eye[f] = Slot(figure, "GO_Eye", f);
    gc.GO_Eyebrow[f] = Slot(figure, "GO_Eyebrow", f);
    gc.GO_Mouth[f] = Slot(figure, "GO_Mouth", f);
    gc.GO_Socks[f] = Slot(figure, "GO_Socks", f);
    gc.GO_Shoes[f] = Slot(figure, "GO_Shoes", f);
    gc.GO_Pants[f] = Slot(figure, "GO_Pants", f);
    gc.GO_Shirt[f] = Slot(figure, "GO_Shirt", f);
    gc.GO_PoseBase[f] = Slot(figure, "GO_PoseBase", f);
    gc.GO_PoseLine[f] = Slot(gc.GO_PoseBase[f], "GO_PoseLine", f);
    gc.GO_AccNecklace[f] = Slot(figure, "GO_AccNecklace", f);
    gc.GO_AccBag[f] = Slot(figure, "GO_AccBag", f);
    gc.GO_HairFrontBase[f] = Slot(figure, "GO_HairFrontBase", f);
    gc.GO_HairFrontLine[f] = Slot(gc.GO_HairFrontBase[f], "GO_HairFrontLine", f);
    gc.GO_HairFrontAcc[f] = Slot(gc.GO_HairFrontBase[f], "GO_HairFrontAcc", f);
    gc.GO_AccEarring[f] = Slot(figure, "GO_AccEarring", f);
    gc.GO_AccGlass[f] = Slot(figure, "GO_AccGlass", f);
    gc.GO_AccHairband[f] = Slot(figure, "GO_AccHairband", f);
    // Until the first dressing every optional slot is empty. The draggable slots carry the drag
    // controller's pointer hooks (once each: both pants categories dress one object); they get their
    // collider when dressed.
    std::vector<GameObject*> hooked;
    for (const items::CategoryInfo& info : items::AllCategories()) {
        GameObject* slot = gc.figures[f].Slot(info.category);
        // Categories that have no slot on the figure, such as those whose items are placed freely,
        // yield null and are skipped.
        if (!slot) continue;
        if (info.removal == items::Removal::HideSlot) slot->SetActive(false);
        if (info.draggable && std::find(hooked.begin(), hooked.end(), slot) == hooked.end()) {
            gc.DD->Attach(slot);
            hooked.push_back(slot);
        }
    }

    // The casts give both branches the common base type that the conditional operator needs, so
    // the face parts below are filled by the same lines for either side.
    SetProper* proper = f == 0 ? static_cast<SetProper*>(figure->AddComponent<LeftSetProper>())
                               : static_cast<SetProper*>(figure->AddComponent<RightSetProper>());
    proper->image_Eyebrow = gc.GO_Eyebrow[f]->GetComponent<engine::Image>();
    proper->image_EyebrowTrf = gc.GO_Eyebrow[f];
    proper->image_Mouth = gc.GO_Mouth[f]->GetComponent<engine::Image>();
    proper->image_MouthTrf = gc.GO_Mouth[f];
    proper->image_FaceAdorment = gc.GO_FaceAdorment[f]->GetComponent<engine::Image>();
    proper->image_FaceAdormentTrf = gc.GO_FaceAdorment[f];
}

void BuildWorld(GameController& gc, GameObject* world) {
    gc.GO_Background = kit::Object(world, "GO_Background", {0, 0}, {720, 1280});
    kit::AddImage(gc.GO_Background, nullptr);
    gc.GO_GameObjects = kit::Object(world, "GO_GameObjects", {0, kFiguresY}, {0, 0});
    GameObject* objects = gc.GO_GameObjects;
    // The containers run from back to front. Both back-hair containers precede both figures, so
    // the back hair of one figure cannot cover the body of the other.
    gc.GO_EtcBack = kit::Object(objects, "GO_EtcBack", {0, 0});
    gc.GO_GameObjectLeftHairBack = kit::Object(objects, "GO_GameObjectLeftHairBack", {0, 0});
    // The offset of 130 has to equal that of GO_GameObjectRight, or the back hair would stand
    // apart from its figure.
    gc.GO_GameObjectRightHairBack = kit::Object(objects, "GO_GameObjectRightHairBack", {130, 0});
    gc.GO_GameObjectLeft = kit::Object(objects, "GO_GameObjectLeft", {0, 0});
    gc.GO_GameObjectRight = kit::Object(objects, "GO_GameObjectRight", {130, 0});
    BuildFigure(gc, gc.GO_GameObjectLeftHairBack, gc.GO_GameObjectLeft, 0);
    BuildFigure(gc, gc.GO_GameObjectRightHairBack, gc.GO_GameObjectRight, 1);
    gc.GO_SpeechBubble = kit::Object(objects, "GO_SpeechBubble", {0, 0});
    gc.GO_Pet = kit::Object(objects, "GO_Pet", {0, 0});
    gc.GO_EtcFront = kit::Object(objects, "GO_EtcFront", {0, 0});
    gc.GO_Font = kit::Object(objects, "GO_Font", {0, 0});
}

// Fits a picture into a square cell, keeping its proportions.
void FitPicture(GameObject* o, const engine::SpritePtr& sprite, float cell) {
    // Without a usable picture the object takes the full square, which also keeps a zero size out
    // of the division below.
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) {
        o->SetSize(cell, cell);
        return;
    }
    const Vec2 native = sprite->NativeSize();
    // The longer side decides: in a cell of 108, a picture of 200 by 400 gets the scale 0.27 and
    // becomes 54 by 108. Smaller pictures are enlarged by the same rule.
    const float scale = cell / std::max(native.x, native.y);
    o->SetSize(native.x * scale, native.y * scale);
}

// Picks the picture from one of three sources: the first frame of an animation, a sprite of the
// category's sheet, or a single still. It also reports through animated which kind it was, which
// the caller needs for the line part and the corner mark. The result can be null when an animation
// is missing or has no frames.
engine::SpritePtr ItemPicture(GameController& gc, ItemCategory c, const std::string& code, bool& animated) {
    animated = !items::IsStill(code);
    if (animated) {
        auto anim = assets::Animation(items::AnimationPath(code));
        return anim && !anim->frames.empty() ? anim->frames.front() : nullptr;
    }
    // The sheets are taken from the controller, so they have to be loaded into it before the item
    // panels are built.
    if (engine::SpriteSheetPtr sheet = items::UsesSheet(c) ? gc.SheetOf(c) : nullptr) {
        auto s = sheet->Find(code);
        // A code the sheet does not know falls back to the sprite at index 0.
        return s ? s : sheet->At(0);
    }
    return assets::Sprite(items::StillPath(code));
}

// The handler an item button of category c calls with its number.
std::function<void()> ItemHandler(GameController* gc, ItemCategory c, int n) {
    const items::CategoryInfo& info = items::InfoOf(c);
    switch (info.kind) {
        case items::CategoryKind::SingleSlot:
            // Pointer and number are copied into the handler, which outlives this call; the
            // controller must exist for as long as the button can be pressed.
            return [gc, n] { gc->OnClickItem(n); };
        case items::CategoryKind::FreeItem:
            return [gc, n] { gc->OnClickMultiItems(n); };
        case items::CategoryKind::Background:
            return [gc, n] { gc->OnClickBackground(n); };
        // Colours leave the switch and are told apart below by their colour kind. What is neither
        // skin nor front hair is handled as back hair.
        case items::CategoryKind::Colour:
            break;
    }
    if (info.colour == items::ColourKind::Skin) return [gc, n] { gc->OnClickColorSkin(n); };
    if (info.colour == items::ColourKind::HairFront) return [gc, n] { gc->OnClickColorFrontHair(n); };
    return [gc, n] { gc->OnClickColorBackHair(n); };
}

// One item button: a frame with the item's picture (hair and pose with their line part, tinted with the
// first palette colours), a swatch for colours, and a corner mark on animated items.
void BuildItemButton(GameController& gc, GameObject* panel, ItemCategory c, int n, Vec2 position,
                     const items::PeloraData& table, const items::PeloraData& skin,
                     const items::PeloraData& hair) {
    const items::CategoryInfo& info = items::InfoOf(c);
    GameObject* button =
        kit::Object(panel, "Item" + std::to_string(items::Index(c)) + "_" + std::to_string(n), position,
                    {kItemButton, kItemButton});
    kit::AddImage(button, kit::UISprite(ui::kItemFrame));
    kit::AddButton(button, ItemHandler(&gc, c, n));
    GameObject* picture = kit::Object(button, "Picture", {0, 0}, {kItemPicture, kItemPicture});
    auto* image = kit::AddImage(picture, nullptr);
    image->raycastTarget = false;

    // An item can take several table rows, and its button shows the first: with two rows per item,
    // item 3 starts at row 6.
    const size_t row = static_cast<size_t>(info.rowsPerItem) * static_cast<size_t>(n);
    if (info.kind == items::CategoryKind::Colour) {
        const bool skinColour = info.colour == items::ColourKind::Skin;
        // Colour categories read their rows from a palette, since the table passed in for them is
        // empty.
        const auto& rows = skinColour ? skin.Llist : hair.Llist;
        picture->SetSize(88, 88);
        image->SetSprite(kit::UISprite(ui::kHeart));
        if (row < rows.size()) image->color = pelora::assets::ColourOfCode(rows[row].sCode);
        // A hair colour has a second row for the line part, shown as a small square at the lower
        // right. Skin colours have no such square.
        if (!skinColour && row + 1 < rows.size()) {
            GameObject* line = kit::Object(button, "Line", {30, -30}, {34, 34});
            auto* dot = kit::AddImage(line, nullptr, pelora::assets::ColourOfCode(rows[row + 1].sCode));
            dot->raycastTarget = false;
        }
        return;
    }
    // BuildItemPanels rounds its item count down, so its calls stay within the table. For a number
    // beyond it the button would keep its frame and handler but show no item.
    if (row >= table.Llist.size()) return;
    const std::string& code = table.Llist[row].sCode;
    if (info.kind == items::CategoryKind::Background) {
        // A code starting with # is a plain colour and tints the square, which has no sprite;
        // other codes name a background picture. Neither goes through FitPicture, so the square
        // keeps its full size.
        if (!code.empty() && code[0] == '#') {
            image->color = pelora::assets::ColourOfCode(code);
        } else {
            image->SetSprite(assets::Sprite(items::BackgroundPath(code)));
        }
        return;
    }
    bool animated = false;
    engine::SpritePtr sprite = ItemPicture(gc, c, code, animated);
    image->SetSprite(sprite);
    FitPicture(picture, sprite, kItemPicture);
    // Both hair categories are drawn in two parts, the base in palette row 0 and the line in row
    // 1. The test for at least two rows tints both parts or neither.
    const bool hairItem = c == ItemCategory::HairFront || c == ItemCategory::HairBack;
    // A pose that keeps its own colours gets neither the skin tint nor a separate line picture.
    const bool poseWithLine = c == ItemCategory::Pose && !items::PoseKeepsOwnColours(code);
    if (hairItem && hair.Llist.size() >= 2) image->color = pelora::assets::ColourOfCode(hair.Llist[0].sCode);
    if (poseWithLine && !skin.Llist.empty()) image->color = pelora::assets::ColourOfCode(skin.Llist[0].sCode);
    if (hairItem || poseWithLine) {
        const std::string linePath = hairItem ? items::HairPartPath(code, 'L') : items::PoseLinePath(code);
        engine::SpritePtr lineSprite;
        // The line part is looked up in the same form as the base, animation or still. It is
        // optional: if none is found, the button shows the base alone.
        if (animated) {
            auto anim = assets::AnimationIfAny(linePath);
            if (anim && !anim->frames.empty()) lineSprite = anim->frames.front();
        } else {
            lineSprite = assets::SpriteIfAny(linePath);
        }
        if (lineSprite) {
            // The line takes the size of the picture, so this has to come after FitPicture or the
            // two parts would not coincide.
            GameObject* line = kit::Object(picture, "Line", {0, 0}, picture->Size());
            auto* li = kit::AddImage(line, lineSprite);
            li->raycastTarget = false;
            // A pose line is left untinted.
            if (hairItem && hair.Llist.size() >= 2)
                li->color = pelora::assets::ColourOfCode(hair.Llist[1].sCode);
        }
    }
    if (animated) {
        // The mark spans 24 to 60 on both axes, inside the button's upper right corner at 62.
        GameObject* mark = kit::Object(button, "Animated", {42, 42}, {36, 36});
        kit::AddImage(mark, kit::UISprite(ui::kAnimatedMark))->raycastTarget = false;
    }
}

void BuildItemPanels(GameController& gc, GameObject* clothes) {
    // The view is 20 smaller than the panel in both directions, which leaves a border of 10 and a
    // view of 700 by 260.
    GameObject* view = kit::Object(clothes, "SR_Clothes", {0, 0}, {kClothesSize.x - 20, kClothesSize.y - 20});
    gc.SR_Clothes = view->AddComponent<engine::ScrollRect>();
    gc.SR_Clothes->horizontal = false;
    // Both palettes are loaded once for the whole loop, because they fill the colour panels and
    // also tint the hair and pose pictures.
    const items::PeloraData skin = assets::Table(items::ItemCategory::ColorSkin);
    const items::PeloraData hair = assets::Table(items::ItemCategory::ColorHairFront);
    for (const items::CategoryInfo& info : items::AllCategories()) {
        const int c = items::Index(info.category);
        const bool colours = info.kind == items::CategoryKind::Colour;
        const items::PeloraData table = colours ? items::PeloraData{} : assets::Table(info.category);
        // Each branch names an existing object, so the reference is bound without copying a table.
        // Back-hair colours also end up with the hair palette.
        const items::PeloraData& shown = !colours                                 ? table
                                         : info.rowsOf == ItemCategory::ColorSkin ? skin
                                                                                  : hair;
        // Rounds down, so an incomplete item at the end of the table gets no button: 11 rows at
        // two per item make 5 items.
        const size_t count = shown.Llist.size() / static_cast<size_t>(info.rowsPerItem);
        // Rounds up to whole lines: 11 items give 15 / 5 = 3 lines, and 10 items give 14 / 5 = 2.
        const int rows = static_cast<int>((count + kItemColumns - 1) / kItemColumns);
        // Three lines need 3 * 136 + 12 = 420. A single line would need 148 and is raised to the
        // view's 260, so a panel is at least as high as the view.
        const float height = std::max(view->Size().y, rows * kItemCell + 12);
        // The centre is placed so that the panel's top meets the view's top: at a height of 420 it
        // lies at 130 - 210 = -80, and the surplus hangs out below.
        GameObject* panel = kit::Object(view, Indexed("GO_Category", c), {0, view->Size().y / 2 - height / 2},
                                        {view->Size().x, height});
        gc.GO_Category[static_cast<size_t>(c)] = panel;
        for (size_t n = 0; n < count; ++n) {
            const int col = static_cast<int>(n) % kItemColumns, line = static_cast<int>(n) / kItemColumns;
            // Columns are centred on 0 and run from -272 to 272. Lines are counted from the top,
            // below a margin of 6: in a panel of 420 the first has its centre at 136 and the next
            // at 0.
            const Vec2 pos{(col - (kItemColumns - 1) / 2.0f) * kItemCell,
                           height / 2 - 6 - kItemCell / 2 - line * kItemCell};
            BuildItemButton(gc, panel, info.category, static_cast<int>(n), pos, table, skin, hair);
        }
        panel->SetActive(info.category == ItemCategory::Eyebrow);  // the first tab is open
    }
    // The scroll view moves one panel at a time, and it has to be the one left active above.
    gc.SR_Clothes->content = gc.GO_Category[0];
}

void BuildTabs(GameController& gc, GameObject* canvas) {
    gc.GO_MenuCategory = kit::Object(canvas, "GO_MenuCategory", {0, kTabsY}, {720, 96});
    kit::AddImage(gc.GO_MenuCategory, kit::UISprite(ui::kTabBar))->type = engine::ImageType::Sliced;
    auto* scroll = gc.GO_MenuCategory->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // One cell for each category and a margin of 4 at both ends.
    const float width = items::kCategoryCount * kTabCell + 8;
    // The x puts the row's left edge at -360, level with the bar's, whatever the number of
    // categories. The part beyond 720 is reached by scrolling sideways.
    GameObject* row = kit::Object(gc.GO_MenuCategory, "CategoryTabs", {width / 2 - 360, 0}, {width, 96});
    scroll->content = row;
    for (const items::CategoryInfo& info : items::AllCategories()) {
        const int c = items::Index(info.category);
        // Tabs are created with their unselected picture. The index is copied into the handler,
        // and the image is kept under the same index for later changes.
        GameObject* tab = kit::ImageButton(
            row, Indexed("Img_Category", c), {-width / 2 + 4 + kTabCell / 2 + c * kTabCell, 0},
            {kTabButton, kTabButton}, kit::UISprite(ui::TabOff(c)), [g = &gc, c] { g->OnClickCategory(c); });
        gc.Img_Category[c] = tab->GetComponent<engine::Image>();
    }
}

void BuildSideMenu(GameController& gc, GameObject* canvas) {
    // The toggle's local x is its distance from the left edge: 140 open, 25 closed.
    GameObject* anchor = kit::Object(canvas, "SideMenuAnchor", {-360, kFiguresY});
    gc.GO_ButtonSideToggle =
        kit::ImageButton(anchor, "GO_ButtonSideToggle", {140, 0}, {44, 110}, kit::UISprite(ui::kSideMenuOpen),
                         [g = &gc] { g->OnClickSideToggleMenu(); });
    // As a child of the toggle the menu slides with it. It spans -130 to -26 from the toggle's
    // centre, so open it covers 10 to 114 from the canvas edge, and closed -105 to -1, just
    // outside the canvas.
    gc.GO_SideMenu = kit::Object(gc.GO_ButtonSideToggle, "GO_SideMenu", {-78, 0}, {104, 500});
    kit::AddImage(gc.GO_SideMenu, kit::UISprite(ui::kSideMenuPanel))->type = engine::ImageType::Sliced;
    // The click handlers copy this pointer. The helper below captures by reference, which is fine
    // because it is called only while this function runs.
    GameController* g = &gc;
    auto button = [&](const char* name, float y, int sprite, std::function<void()> fn) {
        return kit::ImageButton(gc.GO_SideMenu, name, {0, y}, {80, 80}, kit::UISprite(sprite), std::move(fn));
    };
    gc.GO_ButtonMirror = button("GO_ButtonMirror", 200, ui::kMirrorOff, [g] { g->OnClickMirror(); });
    gc.GO_ButtonLayer = button("GO_ButtonLayer", 120, ui::kLayerNotUsable, [g] { g->OnClickLayer(); });
    gc.GO_ButtonDelete = button("GO_ButtonDelete", 40, ui::kDelete, [g] { g->OnClickDelete(); });
    // Undo and redo start with their disabled pictures, in line with a new EditHistory, whose two
    // entries are absent.
    gc.Img_Undo =
        button("Img_Undo", -40, ui::kUndoDisabled, [g] { g->OnClickUndo(); })->GetComponent<engine::Image>();
    gc.Img_Redo =
        button("Img_Redo", -120, ui::kRedoDisabled, [g] { g->OnClickRedo(); })->GetComponent<engine::Image>();
    gc.GO_ButtonChange = button("GO_ButtonChange", -200, ui::kSwapOneFigure, [g] { g->OnClickChange(); });
}

void BuildToolRow(GameController& gc, GameObject* canvas) {
    GameController* g = &gc;
    const Vec2 size{84, 84};
    gc.GO_ButtonGameMode = kit::ImageButton(canvas, "GO_ButtonGameMode", {-300, kToolRowY}, size,
                                            kit::UISprite(ui::kGameMode), [g] { g->OnClickGameMode(); });
    // The left button passes 1 and the right one 0, the reverse of the figure numbers in
    // BuildFigure, so the argument must not be used as a figure index.
    gc.GO_ButtonEditLeft = kit::ImageButton(canvas, "GO_ButtonEditLeft", {-195, kToolRowY}, size,
                                            kit::UISprite(ui::kEditSelected), [g] { g->OnClickEdit(1); });
    gc.GO_ButtonEditRight = kit::ImageButton(canvas, "GO_ButtonEditRight", {-105, kToolRowY}, size,
                                             kit::UISprite(ui::kEditNotSelected), [g] { g->OnClickEdit(0); });
    gc.GO_TrashArea = kit::Object(canvas, "GO_TrashArea", {40, kToolRowY}, {220, 90});
    auto* zone = kit::AddImage(gc.GO_TrashArea, kit::UISprite(ui::kTrashArea),
                               engine::Color::FromBytes(0x78, 0x19, 0x19, 0xC8));
    auto* trigger = gc.GO_TrashArea->AddComponent<engine::BoxCollider2D>();
    // Repeats the size of the trash area's object; change both together, or the visible area and
    // the one that reacts will differ.
    trigger->size = {220, 90};
    trigger->isTrigger = true;
    auto* trash = gc.GO_TrashArea->AddComponent<Trash>();
    trash->GC_Controller = g;
    trash->Img_Trash = zone;
    // Reads the tint back from the image, so the colour is written in one place and must be set
    // before this line.
    trash->colorTrash = zone->color;
    trash->GO_Icon = kit::Object(gc.GO_TrashArea, "TrashIcon", {0, 0}, {64, 64});
    kit::AddImage(trash->GO_Icon, kit::UISprite(ui::kDelete))->raycastTarget = false;
    // The drag controller names its target to the trash at a press and clears the name at the
    // release, so it must exist before the tool row is built.
    gc.DD->T_Trash = trash;
    gc.GO_ButtonToggle =
        kit::ImageButton(canvas, "GO_ButtonToggle", {195, kToolRowY}, size,
                         kit::UISprite(ui::kClothesMenuShown), [g] { g->OnClickToggleMenu(); });
    gc.GO_ButtonMenu = kit::ImageButton(canvas, "GO_ButtonMenu", {300, kToolRowY}, size,
                                        kit::UISprite(ui::kMenu), [g] { g->OnClickMenu(); });
    gc.GO_ButtonLine = kit::ImageButton(canvas, "GO_ButtonLine", {312, 115}, {72, 72},
                                        kit::UISprite(ui::kGuideLines), [g] { g->OnClickLines(); });
}

void BuildGuideLines(GameController& gc, GameObject* canvas) {
    // Centred on the same height as the figures. The verticals at 0 and 130 run through the
    // starting positions of the left and the right figure.
    gc.GO_Lines = kit::Object(canvas, "GO_Lines", {0, kFiguresY}, {720, 560});
    const engine::Color line{1, 1, 1, 0.55f};
    // None of the lines takes presses, so the objects under them can still be picked and dragged
    // while the guides are shown.
    for (float x : {-240.0f, -130.0f, 0.0f, 130.0f, 240.0f})
        kit::AddImage(kit::Object(gc.GO_Lines, "Vertical", {x, 0}, {2, 560}), nullptr, line)->raycastTarget =
            false;
    for (float y : {-210.0f, -70.0f, 70.0f, 210.0f})
        kit::AddImage(kit::Object(gc.GO_Lines, "Horizontal", {0, y}, {720, 2}), nullptr, line)
            ->raycastTarget = false;
    gc.GO_Lines->SetActive(false);
}

void BuildMenuPanel(GameController& gc, GameObject* canvas) {
    GameController* g = &gc;
    gc.GO_MenuPanel = kit::Object(canvas, "GO_MenuPanel", {0, 0}, {720, 1280});
    kit::AddImage(gc.GO_MenuPanel, nullptr, engine::Color{0.1f, 0.05f, 0.1f, 0.35f});
    // A press beside the entries closes the menu, as the menu button does.
    kit::AddButton(gc.GO_MenuPanel, [g] { g->OnClickMenu(); });
    // The entries stand above the menu button (its top is at y -183), which stays whole and pressable.
    gc.GO_SubMenu = kit::Object(canvas, "GO_SubMenu", {170, 180}, {340, 700});
    // The plate is a sibling lying over the dimmed backdrop, so the entries are not children of
    // the object whose press closes the menu. It ends at y -170, 13 above the menu button.
    kit::AddImage(gc.GO_SubMenu, kit::UISprite(ui::kWindowPanel))->type = engine::ImageType::Sliced;
    struct Entry {
        const char* name;
        int icon;
        // The address of the controller's field, through which the loop below stores the caption
        // it creates.
        engine::Text** caption;
        std::function<void()> fn;
    };
    Entry entries[] = {
        {"OnClickFullScreen", ui::kFullScreen, &gc.Txt_FullScreen, [g] { g->OnClickFullScreen(); }},
        {"OnClickShare", ui::kShare, &gc.Txt_Share, [g] { g->OnClickShare(); }},
        {"OnClickInit", ui::kReset, &gc.Txt_Init, [g] { g->OnClickInit(); }},
        {"OnClickSaveLoad", ui::kSaveLoad, &gc.Txt_SaveLoad, [g] { g->OnClickSaveLoad(); }},
        {"OnClickSetting", ui::kSettings, &gc.Txt_Settings, [g] { g->OnClickSetting(); }},
        {"OnClickTutorial", ui::kTutorial, &gc.Txt_Tutorial, [g] { g->OnClickTutorial(); }},
        {"GO_ButtonOtherGames", ui::kMoreGames, &gc.Txt_OtherGames, [g] { g->OnClickOtherGames(); }},
        {"OnClickExit", ui::kExit, &gc.Txt_Exit, [g] { g->OnClickExit(); }},
    };
    // Runs parallel to entries: a new entry needs its name at the same position here, and the
    // loop's count of 8 has to grow with it.
    const char* captionNames[] = {"Txt_FullScreen", "Txt_Share",    "Txt_Init",       "Txt_SaveLoad",
                                  "Txt_Settings",   "Txt_Tutorial", "Txt_OtherGames", "Txt_Exit"};
    for (int i = 0; i < 8; ++i) {
        // The entries stand 84 apart from 294 down to 294 - 7 * 84 = -294. With a height of 76
        // they stay within the plate's half height of 350.
        GameObject* b = kit::ImageButton(gc.GO_SubMenu, entries[i].name, {0, 294 - i * 84.0f}, {310, 76},
                                         kit::UISprite(ui::kButtonPlate), entries[i].fn);
        b->GetComponent<engine::Image>()->type = engine::ImageType::Sliced;
        kit::AddImage(kit::Object(b, "Icon", {-118, 0}, {56, 56}), kit::UISprite(entries[i].icon))
            ->raycastTarget = false;
        GameObject* caption = kit::Object(b, captionNames[i], {30, 0}, {220, 64});
        *entries[i].caption = kit::AddText(caption, "", 28);
        (*entries[i].caption)->bestFit = true;
    }
    // Found by its name because the loop keeps no pointer to it, so the text must match the entry
    // above.
    gc.GO_ButtonOtherGames = gc.GO_SubMenu->FindChild("GO_ButtonOtherGames");
    // Drawn above the menu's dimmed backdrop, so the open menu's own button looks and answers as a button.
    if (gc.GO_ButtonMenu) gc.GO_ButtonMenu->SetAsLastSibling();
    // Hidden only after the entries are complete; backdrop and plate are separate objects and have
    // to be switched together.
    gc.GO_MenuPanel->SetActive(false);
    gc.GO_SubMenu->SetActive(false);
}

void BuildFullScreenControls(GameController& gc, GameObject* canvas) {
    GameController* g = &gc;
    gc.GO_ButtonFullScreenCancel =
        kit::ImageButton(canvas, "GO_ButtonFullScreenCancel", {300, 580}, {84, 84},
                         kit::UISprite(ui::kFullScreenCancel), [g] { g->OnClickFullScreenCancel(); });
    // This button and the movie button lie within the area of the item panel, so they are not
    // meant to be visible along with it and start hidden.
    gc.GO_ButtonPicture = kit::ImageButton(canvas, "GO_ButtonPicture", {-90, -560}, {110, 110},
                                           kit::UISprite(ui::kPicture), [g] { g->OnClickPicture(); });
    gc.GO_ButtonMovie = kit::ImageButton(canvas, "GO_ButtonMovie", {90, -560}, {110, 110},
                                         kit::UISprite(ui::kMovie), [g] { g->OnClickMovie(); });
    for (GameObject* o : {gc.GO_ButtonFullScreenCancel, gc.GO_ButtonPicture, gc.GO_ButtonMovie})
        o->SetActive(false);
}

}  // namespace

EditorScreen BuildEditorScreen(engine::Scene& scene, SoundsController* sounds) {
    EditorScreen screen;
    GameObject* holder = scene.CreateObject("GameController");
    // Created before the rest because the builders below store objects in it and bind its methods
    // as handlers.
    auto* gc = holder->AddComponent<GameController>();
    gc->SC_Sounds = sounds;
    gc->eventSystem = &engine::EventSystem::Current();
    screen.controller = gc;
    // BuildFigure attaches this controller's pointer hooks to the draggable slots, so it has to be
    // in place before BuildWorld.
    gc->DD = scene.CreateObject("DD")->AddComponent<DragDropController>();
    gc->DD->GC_Controller = gc;
    // The sheets are loaded again at start; the builder needs them for the item pictures.
    gc->spritesEtcFront = assets::Sheet("Images/R/R");
    gc->spritesEtcBack = assets::Sheet("Images/S/S");
    gc->spritesPet = assets::Sheet("Images/T/T");
    gc->spritesFont = assets::Sheet("Images/V/V");

    screen.world = scene.CreateObject("GameCamera", engine::RenderLayer::World);
    BuildWorld(*gc, screen.world);

    screen.canvas = scene.CreateObject("Canvas", engine::RenderLayer::Overlay);
    screen.canvas->SetSize(720, 1280);
    // The guide lines come first and so lie beneath the other controls.
    BuildGuideLines(*gc, screen.canvas);
    BuildSideMenu(*gc, screen.canvas);
    BuildToolRow(*gc, screen.canvas);
    BuildTabs(*gc, screen.canvas);
    gc->GO_MenuClothes = kit::Object(screen.canvas, "GO_MenuClothes", {0, kClothesY}, kClothesSize);
    kit::AddImage(gc->GO_MenuClothes, kit::UISprite(ui::kItemPanel))->type = engine::ImageType::Sliced;
    BuildItemPanels(*gc, gc->GO_MenuClothes);
    BuildFullScreenControls(*gc, screen.canvas);
    // Comes last so that the open menu covers the rest of the canvas, and after the tool row
    // because it raises that row's menu button above its own backdrop.
    BuildMenuPanel(*gc, screen.canvas);
    return screen;
}

}  // namespace pelora
