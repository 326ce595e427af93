// GameController: the one-step undo and redo entries (recording and clearing; applying them comes with the
// undo and redo buttons).
#include <cmath>

#include "editor/GameController.h"
#include "editor/items/ItemCategory.h"
#include "editor/items/UiSprites.h"
#include "engine/render/Graphic.h"

namespace pelora {

namespace {

bool DraggableSlot(int c) {
    return (c >= 6 && c <= 11) || (c >= 14 && c <= 16);
}

std::string SpriteName(engine::GameObject* o) {
    auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite ? image->sprite->name : std::string();
}

}  // namespace

void GameController::ClearHistory() {
    bUndo = false;
    iUndoIndex = 0;
    bRedo = false;
    iRedoIndex = 0;
    SetUISprite(Img_Undo, editor::ui::kUndoDisabled);
    SetUISprite(Img_Redo, editor::ui::kRedoDisabled);
}

void GameController::ClearRedo() {
    bRedo = false;
    iRedoIndex = 0;
    SetUISprite(Img_Redo, editor::ui::kRedoDisabled);
}

void GameController::RecordUndo(engine::GameObject* object) {
    if (!object) return;
    bUndo = true;
    SetUISprite(Img_Undo, editor::ui::kUndoEnabled);
    const int c = iCategory;
    iUndoIndex = c >= 0 && c < editor::kCategoryCount
                     ? static_cast<int>(LD_Data[c].RowOfSpriteName(SpriteName(object)))
                     : 0;
    bUndoMirror = static_cast<int>(object->LocalScale().x) != 1;
    if (DraggableSlot(c)) vUndoPosition = object->LocalPosition();
}

void GameController::RecordRedo(engine::GameObject* object) {
    if (!object) return;
    bRedo = true;
    SetUISprite(Img_Redo, editor::ui::kRedoEnabled);
    const int c = iCategory;
    iRedoIndex = c >= 0 && c < editor::kCategoryCount
                     ? static_cast<int>(LD_Data[c].RowOfSpriteName(SpriteName(object)))
                     : 0;
    bRedoMirror = static_cast<int>(object->LocalScale().x) != 1;
    if (DraggableSlot(c)) vRedoPosition = object->LocalPosition();
}

}  // namespace pelora
