// GameController: skin and hair colours, the mirror toggle and the layer choices; the figure does the
// tinting and the drawing order.
#include "editor/GameController.h"
#include "editor/ItemPictures.h"
#include "items/UiSprites.h"

namespace pelora {

using items::ItemCategory;

void GameController::ApplyColorSkin(int figure) {
    const int f = Fig(figure);
    // ColoursOf attaches the palettes to the stored colour numbers, so the number in iColorSkin
    // must be updated before this call.
    figures[f].ApplySkin(ColoursOf(f).Skin());
}

void GameController::ApplyColorHair(int which) {
    // Works on the figure being edited, so iEditIndex must be right beforehand. 0 means the front
    // hair, any other number the back.
    const int f = Fig(iEditIndex);
    const HairSide side = which == 0 ? HairSide::Front : HairSide::Back;
    const FigureColours colours = ColoursOf(f);
    figures[f].RecolourHair(side, colours.HairBase(side), colours.HairLine(side));
}

void GameController::AdjustLayer() {
    for (int f = 0; f < 2; ++f) figures[f].StackLayers(LayersOf(f));
}

// A colour choice: the undo entry keeps the old colour, the redo entry goes.
void GameController::ChooseColour(items::ColourKind kind, int k) {
    // The colour is a reference to the stored number, so the old value must be recorded before it
    // is overwritten. Going from 3 to 7 leaves 3 in the undo entry. ClearRedo also redraws both
    // history buttons, which makes the new undo visible.
    PlayClick();
    const int f = Fig(iEditIndex);
    int& colour = ColourIndex(kind, f);
    EditHistory::RecordColour(history.undo, colour);
    ClearRedo();
    colour = k;
    ApplyColour(kind, f);
}

// Returns a reference so that callers can read and replace the number in place. A kind that is
// neither hair side gives the skin colour.
int& GameController::ColourIndex(items::ColourKind kind, int figure) {
    const int f = Fig(figure);
    return kind == items::ColourKind::HairFront  ? iColorHairFront[f]
           : kind == items::ColourKind::HairBack ? iColorHairBack[f]
                                                 : iColorSkin[f];
}

void GameController::ApplyColour(items::ColourKind kind, int figure) {
    if (kind == items::ColourKind::Skin)
        ApplyColorSkin(figure);
    else
        ApplyColorHair(kind == items::ColourKind::HairFront ? 0 : 1);
}

void GameController::OnClickColorSkin(int k) {
    ChooseColour(items::ColourKind::Skin, k);
}

void GameController::OnClickColorFrontHair(int k) {
    ChooseColour(items::ColourKind::HairFront, k);
}

void GameController::OnClickColorBackHair(int k) {
    ChooseColour(items::ColourKind::HairBack, k);
}

void GameController::OnClickMirror() {
    PlayClick();
    // Worn items stay as they are; the new state takes effect when the next item is dressed from
    // the menu.
    bMirror = !bMirror;
    SetUISprite(GO_ButtonMirror, bMirror ? items::ui::kMirrorOn : items::ui::kMirrorOff);
}

void GameController::OnClickLayer() {
    PlayClick();
    const int f = Fig(iEditIndex);
    // Any value other than 0 goes back to 0, so a choice stays within 0 and 1.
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
        // The click still sounds, and the restacking below runs with unchanged choices.
        case items::LayerChoice::None:
            break;
    }
    AdjustLayer();
}

}  // namespace pelora
