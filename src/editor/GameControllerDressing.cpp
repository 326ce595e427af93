// GameController: dressing a slot or a free item from a table row, free-item bookkeeping, backgrounds.
#include "editor/DragDropController.h"
#include "editor/GameController.h"
#include "editor/ItemAssets.h"
#include "editor/ItemPictures.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Graphic.h"
#include "items/HtmlColour.h"
#include "items/ItemCode.h"
#include "items/UiSprites.h"
#include "publisher/tool/TJ.h"

namespace pelora {

using items::ItemCategory;
using namespace pictures;

// --- shared helpers ---

engine::Image* FigureImageField::operator[](int figure) const {
    // Two steps: FigureIndex turns the caller's number into an index of the figure array, then
    // part_ picks the object whose image is wanted.
    return ImageOf((*figures_)[FigureIndex(figure)][part_]);
}

// Null for a number that names no category, so callers test the result before they touch the
// object.
engine::GameObject* GameController::SlotObject(int category, int figure) const {
    const auto c = items::CategoryFromIndex(category);
    return c ? figures[Fig(figure)].Slot(*c) : nullptr;
}

// Null for an unknown category number as well as for a row outside the table; the overload below
// does the range check.
const items::Contents* GameController::Row(int category, int row) const {
    const auto c = items::CategoryFromIndex(category);
    return c ? Row(*c, row) : nullptr;
}

const items::Contents* GameController::Row(ItemCategory category, int row) const {
    const auto& rows = LD_Data[static_cast<size_t>(items::Index(category))].Llist;
    // The sign is tested before the cast, because a negative row cast to size_t would become a
    // huge index. The result points into the table itself, so the caller neither owns nor frees
    // it.
    return row >= 0 && row < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(row)] : nullptr;
}

ItemCategory GameController::Category() const {
    // An iCategory that names no category counts as Eyebrow, so callers can look the result up
    // without a test. KindOf falls back to Background instead.
    return items::CategoryFromIndex(iCategory).value_or(ItemCategory::Eyebrow);
}

FigureColours GameController::ColoursOf(int figure) const {
    const int f = Fig(figure);
    FigureColours colours{
        .skin = iColorSkin[f], .hairFront = iColorHairFront[f], .hairBack = iColorHairBack[f]};
    // The palettes are pointers into LD_Data, not copies, so the returned colours must not be kept
    // longer than the tables.
    SetPalettes(colours);
    return colours;
}

void GameController::SetPalettes(FigureColours& colours) const {
    colours.skinPalette = &LD_Data[static_cast<size_t>(items::Index(ItemCategory::ColorSkin))];
    // Both hair menus use the one palette of Y.
    colours.hairPalette = &LD_Data[static_cast<size_t>(items::Index(ItemCategory::ColorHairFront))];
}

LayerChoices GameController::LayersOf(int figure) const {
    const int f = Fig(figure);
    return {.shirt = iLayerShirt[f], .shoes = iLayerShoes[f], .necklace = iLayerNecklace[f]};
}

engine::SpritePtr GameController::UISprite(int i) const {
    if (!spritesUI) return nullptr;
    // The sprite's name decides; the position in the sheet is only the fallback when no sprite has
    // that name.
    if (auto s = spritesUI->Find(items::ui::SpriteName(i))) return s;
    return spritesUI->At(static_cast<size_t>(i));
}

void GameController::SetUISprite(engine::Image* image, int i) const {
    if (image) image->SetSprite(UISprite(i));
}

void GameController::SetUISprite(engine::GameObject* object, int i) const {
    SetUISprite(ImageOf(object), i);
}

GameController::FreeItemKind GameController::KindOf(int category) {
    // Background has no case below, so an unknown number ends in the default branch like any
    // category that is not a free item. The empty result carries null lists, which callers use as
    // the test for "not a free item".
    switch (items::CategoryFromIndex(category).value_or(ItemCategory::Background)) {
        case ItemCategory::EtcFront:
            return {&listEtcFront, &listMEtcFront, GO_EtcFront};
        case ItemCategory::EtcBack:
            return {&listEtcBack, &listMEtcBack, GO_EtcBack};
        case ItemCategory::Pet:
            return {&listPet, &listMPet, GO_Pet};
        case ItemCategory::SpeechBubble:
            return {&listSpeechBubble, &listMSpeechBubble, GO_SpeechBubble};
        case ItemCategory::Font:
            return {&listFont, &listMFont, GO_Font};
        default:
            return {};
    }
}

std::vector<engine::GameObject*>* GameController::ItemList(int category) {
    return KindOf(category).items;
}

std::vector<bool>* GameController::MirrorList(int category) {
    return KindOf(category).mirrors;
}

engine::GameObject* GameController::ItemContainer(int category) {
    return KindOf(category).container;
}

engine::SpriteSheetPtr GameController::SheetOf(ItemCategory category) const {
    switch (category) {
        case ItemCategory::EtcFront:
            return spritesEtcFront;
        case ItemCategory::EtcBack:
            return spritesEtcBack;
        case ItemCategory::Pet:
            return spritesPet;
        case ItemCategory::Font:
            return spritesFont;
        // A speech bubble has no sheet here either, so Dress loads its still picture by path.
        default:
            return nullptr;
    }
}

InfoController* GameController::Info() const {
    return GO_WindowInfo ? GO_WindowInfo->GetComponent<InfoController>() : nullptr;
}

// --- dressing ---

void GameController::SetItemObject(engine::GameObject* object, int row) {
    // A menu choice: the place comes from the table row, the mirroring from bMirror, and the
    // figure is the one being edited.
    Dress(object, row, {.fromMenu = true, .figure = iEditIndex, .category = Category()});
}

void GameController::LoadClothes(int figure, engine::GameObject* object, int category, int row, float x,
                                 float y) {
    const auto c = items::CategoryFromIndex(category);
    if (!c) return;
    // A restored item: the place comes from the caller, and a slot's mirroring from the stored
    // flags, which must therefore be set before this call.
    Dress(object, row, {.fromMenu = false, .figure = Fig(figure), .category = *c, .x = x, .y = y});
}

// Common path for menu choices and restored items. It sets size, collider, place, mirroring and
// picture from one table row, then lets the figure do its own tinting or stacking. The order
// matters: the mirror scale must be set before the bubble's text copies it.
void GameController::Dress(engine::GameObject* object, int row, const DressFrom& from) {
    const ItemCategory c = from.category;
    const items::CategoryInfo& info = items::InfoOf(c);
    if (!object) return;
    // Only menu buttons count items; restored records already hold the table row. With two rows
    // per item, button 3 gives row 6, and its text is in row 7.
    if (from.fromMenu) row *= info.rowsPerItem;  // a speech-bubble button passes the bubble's number
    const items::Contents* r = Row(c, row);
    if (!r) {
        // A row beyond the table (a stale outfit record, a wrong button) leaves the object as it was.
        engine::Log::Warning("GameController: no row " + std::to_string(row) + " in table Data/Data" +
                             std::string(1, items::LetterOf(c)));
        return;
    }
    const std::string code = r->sCode;
    object->SetSize(static_cast<float>(r->iWidth), static_cast<float>(r->iHeight));
    if (items::GetsCollider(c)) {
        auto* collider = object->GetComponent<engine::BoxCollider2D>();
        // An object that is dressed again keeps its collider and only gets new measures, so
        // colliders do not pile up.
        if (!collider) collider = object->AddComponent<engine::BoxCollider2D>();
        collider->size = {static_cast<float>(r->iWidthCollider), static_cast<float>(r->iHeightCollider)};
        collider->offset = {static_cast<float>(r->iOffsetX), static_cast<float>(r->iOffsetY)};
    }

    // A slot takes its depth from its category. A free item keeps the depth it already has, since
    // that depends on its place in the list, and other categories stay at 0.
    const bool slot = items::IsSingleSlot(c), freeItem = items::IsFreeItem(c);
    float x = from.x, y = from.y;
    float z = 0;
    if (slot)
        z = static_cast<float>(items::DepthOf(c));
    else if (freeItem)
        z = object->LocalPosition().z;  // set by the renumbering just before
    if (from.fromMenu) {
        x = static_cast<float>(r->iXPosition);
        y = static_cast<float>(r->iYPosition);
        // The mirror comes before the shift, so the 200 is not negated with the rest. With both in
        // force, a row at 120 goes to -120 and then to -320.
        if (bMirror && info.mirrorNegatesX) x = -x;
        if (!TwoFigures() && info.shiftedForOne) x -= 200;
    }
    object->SetLocalPosition({x, y, z});
    // A menu choice writes the mirror state: into the figure's flags for a slot, or at the end of
    // the mirror list for a free item, in step with the item list. A restored slot reads its flag
    // instead, and a restored free item was already mirrored by LoadMultiItems.
    if (from.fromMenu) {
        Figure::SetMirrored(object, bMirror);
        if (slot)
            MirrorFlags(from.figure)[static_cast<size_t>(items::Index(c))] = bMirror;
        else if (auto* mirrors = MirrorList(items::Index(c)))
            mirrors->push_back(bMirror);
    } else if (slot) {
        Figure::SetMirrored(object, MirrorFlags(from.figure)[static_cast<size_t>(items::Index(c))]);
    }

    if (c == ItemCategory::SpeechBubble)
        if (const items::Contents* textRow = Row(c, row + 1)) DressSpeechBubbleText(object, *textRow, z);
    // Only free items are handed to the drag controller here.
    if (freeItem && DD) DD->Attach(object);

    if (items::IsStill(code)) {
        engine::SpritePtr sprite;
        // Without a sheet the picture is loaded by its path. With one, an unknown name falls back
        // to the sheet's first sprite, so the item still shows something.
        if (engine::SpriteSheetPtr sheet = info.sheetStills ? SheetOf(c) : nullptr) {
            sprite = sheet->Find(code);
            if (!sprite) sprite = sheet->At(0);
        } else {
            sprite = assets::Sprite(items::StillPath(code));
        }
        ShowStill(object, sprite);
        // A menu choice then takes the picture's own size in place of the row's width and height.
        // A restored item keeps the row's size.
        if (from.fromMenu && sprite)
            if (auto* image = ImageOf(object)) image->SetNativeSize();
    } else {
        ShowAnimated(object, assets::Animation(items::AnimationPath(code)));
    }
    // This brings back a slot that was hidden by the delete button.
    object->SetActive(true);

    // Items with a layer choice need the drawing order worked out again, and AdjustLayer does that
    // for both figures. Other slots go through FinishDressing, which gets the figure's current
    // colours.
    if (info.layer != items::LayerChoice::None)
        AdjustLayer();
    else if (slot)
        figures[Fig(from.figure)].FinishDressing(c, code, ColoursOf(from.figure));
}

// The bubble's text field: its rectangle, place and colour from the row that follows the bubble, and the
// bubble's own scale so that a mirrored bubble still reads normally.
void GameController::DressSpeechBubbleText(engine::GameObject* bubble, const items::Contents& textRow,
                                           float z) {
    // The text field must be the bubble's first child; a bubble without children is left alone.
    engine::GameObject* field = bubble->ChildCount() ? bubble->Child(0) : nullptr;
    if (!field) return;
    field->SetSize(static_cast<float>(textRow.iWidth), static_cast<float>(textRow.iHeight));
    field->SetLocalPosition(
        {static_cast<float>(textRow.iXPosition), static_cast<float>(textRow.iYPosition), z});
    // A child's scale multiplies with its parent's: a mirrored bubble at -1 and its field at -1
    // give 1.
    field->SetLocalScale(bubble->LocalScale());
    if (auto* text = field->GetComponentInChildren<engine::Text>(true))
        text->color = pelora::assets::ColourOfCode(textRow.sCode);
}

// --- free items ---

void GameController::OnClickMultiItems(int row) {
    const int c = iCategory;
    engine::Log::Info("列：" + std::to_string(c) + "ID:" + std::to_string(row));
    KVTOOL::TJ::Self_Game_Items(std::to_string(c) + "_" + std::to_string(row));
    auto* list = ItemList(c);
    if (!list) return;
    // The limit holds for each kind separately. With a limit of 10, nine items still let a tenth
    // in (9 < 9 is false), while ten are refused (9 < 10) with a message and no click sound.
    if (iMaxItemCount - 1 < static_cast<int>(list->size())) {
        if (auto* info = Info()) info->LimitItemMaxcount(iMaxItemCount);
        return;
    }
    PlayClick();
    engine::GameObject* object =
        engine::Prefabs::Instantiate(std::string(items::TemplatePath(Category())), ItemContainer(c));
    if (!object) return;
    // The new object must be in the list before the renumbering, which gives it its name and
    // depth, and the renumbering must come before the dressing, which reads that depth back.
    list->push_back(object);
    LoadChangeItemsName(c);
    SetItemObject(object, row);
}

// Recreates one free item at a given row and place. The lists are used without a null test because
// the check for a free kind comes first.
void GameController::LoadMultiItems(int category, int row, float x, float y, const std::string& text) {
    const auto c = items::CategoryFromIndex(category);
    if (!c || !items::IsFreeItem(*c)) return;
    auto* list = ItemList(category);
    auto* mirrors = MirrorList(category);
    engine::GameObject* object =
        engine::Prefabs::Instantiate(std::string(items::TemplatePath(*c)), ItemContainer(category));
    if (!object) return;
    // The caller must have added this item's flag to the mirror list before the call, since the
    // last entry is taken as its own. An empty list means not mirrored.
    Figure::SetMirrored(object, !mirrors->empty() && mirrors->back());
    list->push_back(object);
    if (*c == ItemCategory::SpeechBubble) {
        const items::Contents* textRow = Row(*c, row + 1);
        engine::GameObject* field = object->ChildCount() ? object->Child(0) : nullptr;
        if (textRow && field) {
            field->SetSize(static_cast<float>(textRow->iWidth), static_cast<float>(textRow->iHeight));
            field->SetLocalPosition(static_cast<float>(textRow->iXPosition),
                                    static_cast<float>(textRow->iYPosition));
            field->SetLocalScale(object->LocalScale());
            if (auto* t = field->GetComponentInChildren<engine::Text>(true)) {
                // The words are set only here. Dress goes over the field's size, place and colour
                // again but leaves the text as it is.
                t->text = text;
                t->color = pelora::assets::ColourOfCode(textRow->sCode);
            }
        }
    }
    // The figure number has no effect for a free item, because Dress uses it for slots only.
    Dress(object, row, {.fromMenu = false, .figure = 0, .category = *c, .x = x, .y = y});
}

void GameController::InitMultiItems() {
    auto* scene = gameObject()->OwnerScene();
    // The objects are found by tag rather than through the lists, so tagged ones that no list
    // holds go too. The lists are emptied as well, or they would keep pointers to destroyed
    // objects.
    for (ItemCategory kind : items::FreeItemKinds()) {
        if (scene)
            for (engine::GameObject* o : scene->FindAllWithTag(std::string(items::TagOf(kind))))
                engine::Destroy(o);
        ItemList(items::Index(kind))->clear();
        MirrorList(items::Index(kind))->clear();
    }
}

void GameController::LoadChangeItemsName(int category) {
    auto* list = ItemList(category);
    if (!list) return;
    // The category is known to exist here, because an unknown number has no list and has already
    // returned.
    const ItemCategory kind = *items::CategoryFromIndex(category);
    const std::string prefix(items::ItemNamePrefix(kind));
    // Names and depths follow the position in the list, so three items end in 0, 1 and 2. Any
    // change to the list's order or length calls for this renumbering.
    for (size_t i = 0; i < list->size(); ++i) {
        engine::GameObject* o = (*list)[i];
        o->SetName(prefix + std::to_string(i));
        SetDepth(o, static_cast<float>(items::DepthOf(kind, static_cast<int>(i))));
    }
}

void GameController::DeleteAllItems() {
    const ItemCategory kind = Category();
    if (!items::IsFreeItem(kind)) {
        engine::Log::Warning("GameController: delete all asked while " +
                             std::string(items::InfoOf(kind).name) + " is open; nothing deleted");
        return;
    }
    // Only the open kind is emptied. Items and mirror flags go together, as entry i of one list
    // belongs to entry i of the other.
    ItemList(iCategory)->clear();
    MirrorList(iCategory)->clear();
    if (auto* scene = gameObject()->OwnerScene())
        for (engine::GameObject* o : scene->FindAllWithTag(std::string(items::TagOf(kind))))
            engine::Destroy(o);
}

// --- background ---

void GameController::ApplyBackground(int row) {
    const items::Contents* r = Row(ItemCategory::Background, row);
    auto* image = ImageOf(GO_Background);
    // Without a row or an image nothing changes, and iBackgroundIndex keeps naming the background
    // on show.
    if (!r || !image) return;
    const std::string& code = r->sCode;
    // A code such as "#FFCC00" means a plain colour: a sprite of the body sheet is tinted with it
    // and stretched. Any other code names a picture, which is tiled.
    if (!code.empty() && code[0] == '#') {
        image->SetSprite(spritesBody ? spritesBody->At(items::ui::kBodyPlain) : nullptr);
        colorBackground = pelora::assets::ColourOfCode(code);
        image->color = colorBackground;
        image->type = engine::ImageType::Sliced;
    } else {
        // The image may still carry the tint of a plain colour, which would stain the picture, so
        // it goes back to white.
        image->color = engine::Color::White();
        image->SetSprite(assets::Sprite(items::BackgroundPath(code)));
        image->type = engine::ImageType::Tiled;
    }
    iBackgroundIndex = row;
}

}  // namespace pelora
