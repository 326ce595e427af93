// GameController: the one-step undo and redo of an item choice or a colour choice, within the current
// category and figure. Undo and redo are one step in opposite directions (HistoryStep).
#include "editor/GameController.h"
#include "editor/ItemPictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"
#include "items/ItemCategory.h"
#include "items/ItemCode.h"
#include "items/UiSprites.h"

namespace pelora {

using items::ColourKind;
using items::ItemCategory;

void GameController::ShowHistoryButtons() {
    SetUISprite(Img_Undo, history.undo.present ? items::ui::kUndoEnabled : items::ui::kUndoDisabled);
    SetUISprite(Img_Redo, history.redo.present ? items::ui::kRedoEnabled : items::ui::kRedoDisabled);
}

void GameController::ClearHistory() {
    history.Clear();
    ShowHistoryButtons();
}

void GameController::ClearRedo() {
    EditHistory::Drop(history.redo);
    ShowHistoryButtons();
}

void GameController::RecordSlot(HistoryEntry& entry, engine::GameObject* object) {
    if (!object) return;
    const std::string shown = pictures::SpriteName(object);
    const ItemCategory c = items::ShownItemCategory(Category(), shown);
    const auto& table = LD_Data[static_cast<size_t>(items::Index(c))];
    const int row = static_cast<int>(table.RowOfSpriteName(shown));
    EditHistory::RecordSlot(entry, c, row, *object, items::IsDraggableSlot(c));
    ShowHistoryButtons();
}

void GameController::RecordUndo(engine::GameObject* object) {
    RecordSlot(history.undo, object);
}

void GameController::RecordRedo(engine::GameObject* object) {
    RecordSlot(history.redo, object);
}

void GameController::OnClickUndo() {
    PlayClick();
    HistoryStep(history.undo, history.redo);
}

void GameController::OnClickRedo() {
    PlayClick();
    HistoryStep(history.redo, history.undo);
}

void GameController::HistoryStep(HistoryEntry& from, HistoryEntry& to) {
    if (!from.present) return;
    const ItemCategory c = Category();
    const int f = Fig(iEditIndex);
    if (const ColourKind kind = items::InfoOf(c).colour; kind != ColourKind::None) {
        int& colour = ColourIndex(kind, f);
        EditHistory::RecordColour(to, colour);
        colour = from.index;
        ApplyColour(kind, f);
    }
    if (items::IsSingleSlot(c)) {
        bMirror = from.mirror;
        SetUISprite(GO_ButtonMirror, bMirror ? items::ui::kMirrorOn : items::ui::kMirrorOff);
        // The item comes back from its own table (the open one, or the other tab of the pants object).
        const ItemCategory restored =
            items::InfoOf(from.category).slot == items::InfoOf(c).slot ? from.category : c;
        if (engine::GameObject* slot = figures[f].Slot(c)) {
            // A hidden slot records nothing: there is nothing to go back to.
            if (items::AlwaysWorn(c) || slot->ActiveSelf()) RecordSlot(to, slot);
            Dress(slot, from.index, {.fromMenu = true, .figure = f, .category = restored});
            if (items::IsDraggableSlot(c)) slot->SetLocalPosition(from.position);
        }
    }
    EditHistory::Drop(from);
    ShowHistoryButtons();
}

}  // namespace pelora
