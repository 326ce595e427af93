// GameController: the one-step undo and redo of an item choice or a colour choice, within the current
// category and figure.
#include <cmath>

#include "editor/GameController.h"
#include "editor/ItemPictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"
#include "items/ItemCategory.h"
#include "items/UiSprites.h"

namespace pelora {

using items::ItemCategory;
using pictures::SpriteName;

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
    const ItemCategory c = Category();
    iUndoIndex =
        static_cast<int>(LD_Data[static_cast<size_t>(items::Index(c))].RowOfSpriteName(SpriteName(object)));
    bUndoMirror = static_cast<int>(object->LocalScale().x) != 1;
    if (items::IsDraggableSlot(c)) vUndoPosition = object->LocalPosition();
}

void GameController::RecordRedo(engine::GameObject* object) {
    if (!object) return;
    bRedo = true;
    SetUISprite(Img_Redo, items::ui::kRedoEnabled);
    const ItemCategory c = Category();
    iRedoIndex =
        static_cast<int>(LD_Data[static_cast<size_t>(items::Index(c))].RowOfSpriteName(SpriteName(object)));
    bRedoMirror = static_cast<int>(object->LocalScale().x) != 1;
    if (items::IsDraggableSlot(c)) vRedoPosition = object->LocalPosition();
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
    ApplyColorHair(which);
}

void GameController::RedoColorHair(int which) {
    const int f = Fig(iEditIndex);
    int& colour = HairIndex(iColorHairFront, iColorHairBack, which, f);
    bUndo = true;
    SetUISprite(Img_Undo, items::ui::kUndoEnabled);
    iUndoIndex = colour;
    colour = iRedoIndex;
    ApplyColorHair(which);
}

// --- the buttons ---

void GameController::OnClickUndo() {
    PlayClick();
    if (!bUndo) return;
    const ItemCategory c = Category();
    switch (items::InfoOf(c).colour) {
        case items::ColourKind::HairBack:
            UndoColorHair(1);
            break;
        case items::ColourKind::HairFront:
            UndoColorHair(0);
            break;
        case items::ColourKind::Skin:
            UndoColorSkin();
            break;
        case items::ColourKind::None:
            break;
    }
    if (items::IsSingleSlot(c)) {
        const int f = Fig(iEditIndex);
        bMirror = bUndoMirror;
        SetUISprite(GO_ButtonMirror, bMirror ? items::ui::kMirrorOn : items::ui::kMirrorOff);
        MirrorFlags(f)[static_cast<size_t>(items::Index(c))] = bMirror;
        engine::GameObject* slot = figures[f].Slot(c);
        if (slot) {
            if (items::AlwaysWorn(c) || slot->ActiveSelf()) RecordRedo(slot);
            SetItemObject(slot, iUndoIndex);
            if (items::IsDraggableSlot(c)) slot->SetLocalPosition(vUndoPosition);
        }
    }
    bUndo = false;
    iUndoIndex = 0;
    SetUISprite(Img_Undo, items::ui::kUndoDisabled);
}

void GameController::OnClickRedo() {
    PlayClick();
    if (!bRedo) return;
    const ItemCategory c = Category();
    switch (items::InfoOf(c).colour) {
        case items::ColourKind::HairBack:
            RedoColorHair(1);
            break;
        case items::ColourKind::HairFront:
            RedoColorHair(0);
            break;
        case items::ColourKind::Skin:
            RedoColorSkin();
            break;
        case items::ColourKind::None:
            break;
    }
    if (items::IsSingleSlot(c)) {
        const int f = Fig(iEditIndex);
        bMirror = bRedoMirror;
        SetUISprite(GO_ButtonMirror, bMirror ? items::ui::kMirrorOn : items::ui::kMirrorOff);
        MirrorFlags(f)[static_cast<size_t>(items::Index(c))] = bMirror;
        engine::GameObject* slot = figures[f].Slot(c);
        if (slot) {
            if (items::AlwaysWorn(c) || slot->ActiveSelf()) RecordUndo(slot);
            SetItemObject(slot, iRedoIndex);
            if (items::IsDraggableSlot(c)) slot->SetLocalPosition(vRedoPosition);
        }
    }
    bRedo = false;
    iRedoIndex = 0;
    SetUISprite(Img_Redo, items::ui::kRedoDisabled);
}

}  // namespace pelora
