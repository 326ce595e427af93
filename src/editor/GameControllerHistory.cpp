// GameController: the one-step undo and redo of an item choice or a colour choice, within the current
// category and figure.
#include <cmath>

#include "editor/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"
#include "items/ItemCategory.h"
#include "items/UiSprites.h"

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
    SetUISprite(Img_Undo, items::ui::kUndoDisabled);
    SetUISprite(Img_Redo, items::ui::kRedoDisabled);
}

void GameController::ClearRedo() {
    bRedo = false;
    iRedoIndex = 0;
    SetUISprite(Img_Redo, items::ui::kRedoDisabled);
}

void GameController::RecordUndo(engine::GameObject* object) {
    if (!object) return;
    bUndo = true;
    SetUISprite(Img_Undo, items::ui::kUndoEnabled);
    const int c = iCategory;
    iUndoIndex = c >= 0 && c < items::kCategoryCount
                     ? static_cast<int>(LD_Data[c].RowOfSpriteName(SpriteName(object)))
                     : 0;
    bUndoMirror = static_cast<int>(object->LocalScale().x) != 1;
    if (DraggableSlot(c)) vUndoPosition = object->LocalPosition();
}

void GameController::RecordRedo(engine::GameObject* object) {
    if (!object) return;
    bRedo = true;
    SetUISprite(Img_Redo, items::ui::kRedoEnabled);
    const int c = iCategory;
    iRedoIndex = c >= 0 && c < items::kCategoryCount
                     ? static_cast<int>(LD_Data[c].RowOfSpriteName(SpriteName(object)))
                     : 0;
    bRedoMirror = static_cast<int>(object->LocalScale().x) != 1;
    if (DraggableSlot(c)) vRedoPosition = object->LocalPosition();
}

// --- colour steps ---

namespace {
int& HairIndex(PerFigure<int>& front, PerFigure<int>& back, int which, int f) {
    return which == 0 ? front[f] : back[f];
}
}  // namespace

void GameController::UndoColorSkin() {
    const int f = Fig(iEditIndex);
    bRedo = true;
    SetUISprite(Img_Redo, items::ui::kRedoEnabled);
    iRedoIndex = iColorSkin[f];
    iColorSkin[f] = iUndoIndex;
    ApplyColorSkin(f);
}

void GameController::RedoColorSkin() {
    const int f = Fig(iEditIndex);
    bUndo = true;
    SetUISprite(Img_Undo, items::ui::kUndoEnabled);
    iUndoIndex = iColorSkin[f];
    iColorSkin[f] = iRedoIndex;
    ApplyColorSkin(f);
}

void GameController::UndoColorHair(int which) {
    const int f = Fig(iEditIndex);
    int& colour = HairIndex(iColorHairFront, iColorHairBack, which, f);
    bRedo = true;
    SetUISprite(Img_Redo, items::ui::kRedoEnabled);
    iRedoIndex = colour;
    colour = iUndoIndex;
    if (which == 0)
        ApplyColorHair(0, GO_HairFrontBase[f], GO_HairFrontLine[f], GO_HairFrontAcc[f]);
    else
        ApplyColorHair(1, GO_HairBackBase[f], GO_HairBackLine[f], GO_HairBackAcc[f]);
}

void GameController::RedoColorHair(int which) {
    const int f = Fig(iEditIndex);
    int& colour = HairIndex(iColorHairFront, iColorHairBack, which, f);
    bUndo = true;
    SetUISprite(Img_Undo, items::ui::kUndoEnabled);
    iUndoIndex = colour;
    colour = iRedoIndex;
    if (which == 0)
        ApplyColorHair(0, GO_HairFrontBase[f], GO_HairFrontLine[f], GO_HairFrontAcc[f]);
    else
        ApplyColorHair(1, GO_HairBackBase[f], GO_HairBackLine[f], GO_HairBackAcc[f]);
}

// --- the buttons ---

namespace {
bool AlwaysShown(int c) {
    return c == 0 || c == 1 || c == 2 || c == 4;
}
}  // namespace

void GameController::OnClickUndo() {
    PlayClick();
    if (!bUndo) return;
    const int c = iCategory;
    if (c == 25) UndoColorHair(1);
    if (c == 24) UndoColorHair(0);
    if (c == 23) UndoColorSkin();
    if (c >= 0 && c < 17) {
        const int f = Fig(iEditIndex);
        bMirror = bUndoMirror;
        SetUISprite(GO_ButtonMirror, bMirror ? items::ui::kMirrorOn : items::ui::kMirrorOff);
        MirrorFlags(f)[c] = bMirror;
        engine::GameObject* slot = SlotObject(c, f);
        if (slot) {
            if (AlwaysShown(c) || slot->ActiveSelf()) RecordRedo(slot);
            SetItemObject(slot, iUndoIndex);
            if (DraggableSlot(c)) slot->SetLocalPosition(vUndoPosition);
        }
    }
    bUndo = false;
    iUndoIndex = 0;
    SetUISprite(Img_Undo, items::ui::kUndoDisabled);
}

void GameController::OnClickRedo() {
    PlayClick();
    if (!bRedo) return;
    const int c = iCategory;
    if (c == 25) RedoColorHair(1);
    if (c == 24) RedoColorHair(0);
    if (c == 23) RedoColorSkin();
    if (c >= 0 && c < 17) {
        const int f = Fig(iEditIndex);
        bMirror = bRedoMirror;
        SetUISprite(GO_ButtonMirror, bMirror ? items::ui::kMirrorOn : items::ui::kMirrorOff);
        MirrorFlags(f)[c] = bMirror;
        engine::GameObject* slot = SlotObject(c, f);
        if (slot) {
            if (AlwaysShown(c) || slot->ActiveSelf()) RecordUndo(slot);
            SetItemObject(slot, iRedoIndex);
            if (DraggableSlot(c)) slot->SetLocalPosition(vRedoPosition);
        }
    }
    bRedo = false;
    iRedoIndex = 0;
    SetUISprite(Img_Redo, items::ui::kRedoDisabled);
}

}  // namespace pelora
