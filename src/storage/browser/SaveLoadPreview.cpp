// SaveLoadController: the miniature of a slot, both figures rebuilt from the record through the layout
// tables (catalogue sizes and positions, not the positions stored in the record) and drawn by the editor's
// own figure rules.
#include "editor/GameController.h"
#include "editor/ItemPictures.h"
#include "engine/log/Log.h"
#include "engine/render/Graphic.h"
#include "items/ItemCode.h"
#include "items/UiSprites.h"
#include "storage/browser/SaveLoadController.h"
#include "storage/editor/RecordEditor.h"
#include "storage/record/RecordLogic.h"
#include "storage/record/RecordParts.h"
#include "storage/record/SaveDataCodec.h"
#include "storage/record/SlotKeys.h"

namespace pelora {

using items::ItemCategory;
using pictures::Show;

namespace {

// The miniature places items at their catalogue positions, so a mirrored item also has its x negated, as
// the editor does when the item is dressed from a menu with the mirror on.
void MirrorAtCataloguePlace(engine::GameObject* image, bool mirrored) {
    Figure::SetMirrored(image, mirrored);
    if (!mirrored) return;
    const auto p = image->LocalPosition();
    // SetPreviewPart has to write the catalogue x just before this, since the negation works on
    // whatever x is there: 40 becomes -40, and a second pass would turn it back to 40.
    image->SetLocalPosition({-p.x, p.y, p.z});
}

}  // namespace

// Draws from the cached text in sDatas, not from the store. Each outcome shows one of the
// miniature, empty and damaged objects, hides the other two and records the choice in looks_,
// which LookAt returns.
void SaveLoadController::ShowSlotPreview(int i, int slot) {
    if (i < 0 || i > 2 || slot < 0 || slot >= static_cast<int>(sDatas.size())) return;
    const auto pos = static_cast<size_t>(i);
    const std::string& text = sDatas[static_cast<size_t>(slot)];
    if (text == storage::kEmptySlotText) {
        Show(GO_Miniature[pos], false);
        Show(GO_Damaged[pos], false);
        Show(GO_Empty[pos], true);
        looks_[pos] = SlotLook::Empty;
        return;
    }
    // Without an editor the text is still decoded, by the plain decoder, so a preview does not
    // depend on GC_Controller being set.
    auto decoded =
        GC_Controller ? storage::DecodeForEditor(text, *GC_Controller, slot) : storage::DecodeSaveData(text);
    if (!decoded) {
        // Shown as damaged, never as empty: a save into it asks first, as for any taken slot.
        engine::Log::Warning("SaveLoadController: slot " + std::to_string(slot + 1) + " (" +
                             storage::SlotKey(slot) + ") cannot be read: " + decoded.Error().Describe());
        Show(GO_Miniature[pos], false);
        Show(GO_Empty[pos], false);
        Show(GO_Damaged[pos], true);
        looks_[pos] = SlotLook::Damaged;
        return;
    }
    // ShowPreviewFigure and PlaceHolders read this shared record, so it must be filled before they
    // run. After ShowPage it holds the last outfit decoded on the page, not the one in the editor.
    SD_Data = std::move(decoded).Value();
    Show(GO_Miniature[pos], true);
    Show(GO_Empty[pos], false);
    Show(GO_Damaged[pos], false);
    looks_[pos] = SlotLook::Outfit;

    // Position 1 uses previews 2 and 3. Both figures are dressed even for a single-figure outfit;
    // PlaceHolders then hides the right one.
    for (int f = 0; f < 2; ++f) ShowPreviewFigure(2 * i + f, f);
    PlaceHolders(i);
}

void SaveLoadController::ShowPreviewFigure(int b, int f) {
    Figure& fig = previews[static_cast<size_t>(b)];
    const auto fi = static_cast<size_t>(f);
    // The stored colour indices in the editor's palettes.
    FigureColours colours{.skin = SD_Data.iColorSkinIndex[fi],
                          .hairFront = SD_Data.iColorHairFrontIndex[fi],
                          .hairBack = SD_Data.iColorHairBackIndex[fi]};
    // The palettes must be in place before the parts are dressed, as the same colours object goes
    // to FinishDressing and supplies the skin colour at the end.
    if (GC_Controller) GC_Controller->SetPalettes(colours);
    const auto& parts = storage::FigureParts();
    for (const storage::PartToLoad& part : storage::PartsToLoad(SD_Data, f)) {
        engine::GameObject* image = fig.Slot(part.category);
        if (!image) continue;
        const storage::FigurePart& stored = parts[static_cast<size_t>(part.part)];
        // A part marked alwaysWorn is drawn even when the record says hidden. Others are switched
        // off explicitly, because the objects are reused and may still show the previous slot's
        // item.
        if (part.hidden && !stored.alwaysWorn) {
            image->SetActive(false);
            continue;
        }
        SetPreviewPart(b, image, part.category, std::string(part.code), colours);
        MirrorAtCataloguePlace(image, (SD_Data.*stored.mirror)[fi]);
    }
    fig.StackLayers({.shirt = SD_Data.iLayerShirt[fi],
                     .shoes = SD_Data.iLayerShoes[fi],
                     .necklace = SD_Data.iLayerNecklace[fi]});
    fig.ApplySkin(colours.Skin());
}

void SaveLoadController::SetPreviewPart(int b, engine::GameObject* image, ItemCategory category,
                                        const std::string& code, const FigureColours& colours) {
    if (GC_Controller) {
        const auto& rows = GC_Controller->LD_Data[static_cast<size_t>(items::Index(category))].Llist;
        // With no catalogue rows for the category, the object keeps its present size and position.
        // Otherwise both come from the row found for the code, and only z is kept.
        if (!rows.empty()) {
            const auto& row = rows[static_cast<size_t>(storage::FindItemIndex(rows, code))];
            image->SetSize(static_cast<float>(row.iWidth), static_cast<float>(row.iHeight));
            const auto p = image->LocalPosition();
            image->SetLocalPosition(
                {static_cast<float>(row.iXPosition), static_cast<float>(row.iYPosition), p.z});
        }
    }
    // Scale, picture and tint are all set anew to clear what the last slot left on the object.
    // FinishDressing comes after them because it applies the colours to a part already in place.
    image->SetLocalScale({1, 1});
    const bool animated = items::IsAnimated(code);
    pictures::ShowPicture(image, animated ? items::AnimationPath(code) : items::StillPath(code), animated);
    pictures::Tint(image, engine::Color::White());
    image->SetActive(true);
    previews[static_cast<size_t>(b)].FinishDressing(category, code, colours);
}

// Picks outlines and places from the game mode. Modes up to 1 show one centred figure, with the
// girl outline unless the mode is 1. Mode 2 shows two figures without the girl outline, mode 3 two
// with it, and a higher mode a girl on the left figure only.
void SaveLoadController::PlaceHolders(int i) {
    const auto pos = static_cast<size_t>(i);
    Figure& left = previews[2 * pos];
    Figure& right = previews[2 * pos + 1];
    auto outline = [this](Figure& fig, bool girl) { fig.SetBody(SP_Body, girl); };
    const int mode = SD_Data.iGameMode;
    if (mode <= 1) {
        Show(GO_DataRight[pos], false);
        outline(left, mode != 1);
        if (GO_DataLeft[pos]) GO_DataLeft[pos]->SetLocalPosition(0, kHolderY);
        return;
    }
    Show(GO_DataRight[pos], true);
    outline(left, mode != 2);
    outline(right, mode == 3);
    // bChanged swaps the sides: normally the left figure stands at -105 and the right at 105, and
    // when it is set they trade places.
    const float x = SD_Data.bChanged ? kPairX : -kPairX;
    if (GO_DataLeft[pos]) GO_DataLeft[pos]->SetLocalPosition(x, kHolderY);
    if (GO_DataRight[pos]) GO_DataRight[pos]->SetLocalPosition(-x, kHolderY);
}

}  // namespace pelora
