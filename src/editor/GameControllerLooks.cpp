// GameController: skin and hair colours, the mirror toggle and the layer choices; the figure does the
// tinting and the drawing order.
#include "editor/GameController.h"
#include "editor/ItemPictures.h"
#include "items/UiSprites.h"

namespace pelora {

using items::ItemCategory;

void GameController::ApplyColorSkin(int figure) {
    const int f = Fig(figure);
    figures[f].ApplySkin(ColoursOf(f).Skin());
}

void GameController::ApplyColorHair(int which) {
    const int f = Fig(iEditIndex);
    const HairSide side = which == 0 ? HairSide::Front : HairSide::Back;
    const FigureColours colours = ColoursOf(f);
    figures[f].RecolourHair(side, colours.HairBase(side), colours.HairLine(side));
}

void GameController::AdjustLayer() {
    for (int f = 0; f < 2; ++f) figures[f].StackLayers(LayersOf(f));
}

void GameController::OnClickColorSkin(int k) {
    PlayClick();
    const int f = Fig(iEditIndex);
    bUndo = true;
    SetUISprite(Img_Undo, items::ui::kUndoEnabled);
    iUndoIndex = iColorSkin[f];
    ClearRedo();
    iColorSkin[f] = k;
    ApplyColorSkin(f);
}

void GameController::OnClickColorFrontHair(int k) {
    PlayClick();
    const int f = Fig(iEditIndex);
    bUndo = true;
    SetUISprite(Img_Undo, items::ui::kUndoEnabled);
    iUndoIndex = iColorHairFront[f];
    ClearRedo();
    iColorHairFront[f] = k;
    ApplyColorHair(0);
}

void GameController::OnClickColorBackHair(int k) {
    PlayClick();
    const int f = Fig(iEditIndex);
    bUndo = true;
    SetUISprite(Img_Undo, items::ui::kUndoEnabled);
    iUndoIndex = iColorHairBack[f];
    ClearRedo();
    iColorHairBack[f] = k;
    ApplyColorHair(1);
}

void GameController::OnClickMirror() {
    PlayClick();
    bMirror = !bMirror;
    SetUISprite(GO_ButtonMirror, bMirror ? items::ui::kMirrorOn : items::ui::kMirrorOff);
}

void GameController::OnClickLayer() {
    PlayClick();
    const int f = Fig(iEditIndex);
    auto flip = [](int& choice) { choice = choice == 0 ? 1 : 0; };
    switch (items::InfoOf(Category()).layer) {
        case items::LayerChoice::Necklace:
            flip(iLayerNecklace[f]);
            break;
        case items::LayerChoice::Shoes:
            flip(iLayerShoes[f]);
            break;
        case items::LayerChoice::Shirt:
            flip(iLayerShirt[f]);
            break;
        case items::LayerChoice::None:
            break;
    }
    AdjustLayer();
}

}  // namespace pelora
