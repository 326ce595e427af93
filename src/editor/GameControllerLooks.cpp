// GameController: skin, hair and pose tints, and the drawing order of the figure's parts.
#include "editor/GameController.h"
#include "editor/ItemAssets.h"
#include "engine/render/Graphic.h"
#include "items/HtmlColour.h"
#include "items/ItemCode.h"
#include "items/UiSprites.h"

namespace pelora {

namespace {

engine::Image* ImageOf(engine::GameObject* o) {
    return o ? o->GetComponent<engine::Image>() : nullptr;
}

void Tint(engine::GameObject* o, engine::Color c) {
    if (auto* image = ImageOf(o)) image->color = c;
}

std::string SpriteName(engine::GameObject* o) {
    auto* image = ImageOf(o);
    return image && image->sprite ? image->sprite->name : std::string();
}

void StopAnimation(engine::GameObject* o) {
    if (!o) return;
    if (auto* animator = o->GetComponent<engine::SpriteAnimator>()) animator->animation = nullptr;
}

void SetStill(engine::GameObject* o, engine::SpritePtr sprite) {
    if (!o) return;
    StopAnimation(o);
    if (auto* image = ImageOf(o)) image->SetSprite(std::move(sprite));
}

void SetAnimated(engine::GameObject* o, engine::SpriteAnimationPtr animation) {
    if (!o) return;
    auto* animator = o->GetComponent<engine::SpriteAnimator>();
    if (!animator) animator = o->AddComponent<engine::SpriteAnimator>();
    if (animation)
        animator->Play(std::move(animation));
    else
        animator->animation = nullptr;
}

void CopySize(engine::GameObject* from, engine::GameObject* to) {
    if (from && to) to->SetSize(from->Size());
}

bool HasAnimation(engine::GameObject* o) {
    auto* animator = o ? o->GetComponent<engine::SpriteAnimator>() : nullptr;
    return animator && animator->animation;
}

// Moves `o` so that it lies directly after (or before) `ref` among their siblings.
void PlaceAfter(engine::GameObject* o, engine::GameObject* ref) {
    if (!o || !ref || o == ref || o->Parent() != ref->Parent()) return;
    int target = ref->SiblingIndex() + 1;
    if (o->SiblingIndex() < ref->SiblingIndex()) --target;
    o->SetSiblingIndex(target);
}
void PlaceBefore(engine::GameObject* o, engine::GameObject* ref) {
    if (!o || !ref || o == ref || o->Parent() != ref->Parent()) return;
    int target = ref->SiblingIndex();
    if (o->SiblingIndex() < ref->SiblingIndex()) --target;
    o->SetSiblingIndex(target);
}

void SetDepth(engine::GameObject* o, float z) {
    auto p = o->LocalPosition();
    o->SetLocalPosition({p.x, p.y, z});
}

}  // namespace

void GameController::ApplyColorSkin(int figure) {
    const int f = Fig(figure);
    const engine::Color skin = pelora::assets::ColourOfCode(GetColorSkinCode(iColorSkin[f]));
    if (Img_Skin[f]) Img_Skin[f]->color = skin;
    engine::GameObject* pose = GO_PoseBase[f];
    if (pose && pose->ActiveSelf() && items::PoseFollowsSkin(SpriteName(pose))) Tint(pose, skin);
}

void GameController::ApplyHairColor(int figure, int which, const std::string& code, engine::GameObject* base,
                                    engine::GameObject* line, engine::GameObject* accessory) {
    const int f = Fig(figure);
    CopySize(base, line);
    CopySize(base, accessory);
    if (line) line->SetActive(true);
    StopAnimation(base);
    StopAnimation(line);
    StopAnimation(accessory);
    if (items::IsStill(code)) {
        SetStill(base, assets::Sprite(items::HairPartPath(code, 'B')));
        SetStill(line, assets::Sprite(items::HairPartPath(code, 'L')));
        if (auto acc = assets::SpriteIfAny(items::HairPartPath(code, 'A'))) {
            SetStill(accessory, acc);
            if (accessory) accessory->SetActive(true);
        } else if (accessory) {
            accessory->SetActive(false);
        }
    } else {
        SetAnimated(base, assets::Animation(items::HairPartPath(code, 'B')));
        SetAnimated(line, assets::Animation(items::HairPartPath(code, 'L')));
        if (auto acc = assets::AnimationIfAny(items::HairPartPath(code, 'A'))) {
            SetAnimated(accessory, acc);
            if (accessory) accessory->SetActive(true);
        } else if (accessory) {
            SetAnimated(accessory, nullptr);
            accessory->SetActive(false);
        }
    }
    const int k = 2 * (which == 0 ? iColorHairFront[f] : iColorHairBack[f]);
    Tint(base, pelora::assets::ColourOfCode(GetColorHairCode(k)));
    Tint(line, pelora::assets::ColourOfCode(GetColorHairCode(k + 1)));
}

void GameController::ApplyColorHair(int which, engine::GameObject* base, engine::GameObject* line,
                                    engine::GameObject* accessory) {
    const int f = Fig(iEditIndex);
    const std::string name = SpriteName(base);
    if (name.size() < 5) return;
    const std::string letter = which == 0 ? "E/" : "F/";
    const std::string prefix = "Images/" + letter + name.substr(0, 4);
    const std::string animatedPrefix = "ImagesAni/" + letter + name.substr(0, 4);
    const int k = 2 * (which == 0 ? iColorHairFront[f] : iColorHairBack[f]);
    CopySize(base, line);
    CopySize(base, accessory);
    if (name[items::kStillPos] == '0') {
        SetStill(base, assets::Sprite(prefix + "0B"));
        SetStill(line, assets::Sprite(prefix + "0L"));
        if (line) line->SetActive(true);
        if (auto acc = assets::SpriteIfAny(prefix + "0A")) {
            SetStill(accessory, acc);
            if (accessory) accessory->SetActive(true);
        }
    } else {
        SetAnimated(base, assets::Animation(animatedPrefix + "1B"));
        SetAnimated(line, assets::Animation(animatedPrefix + "1L"));
        if (line) line->SetActive(true);
        if (auto acc = assets::AnimationIfAny(animatedPrefix + "1A")) {
            SetAnimated(accessory, acc);
            if (accessory) accessory->SetActive(true);
        }
    }
    Tint(base, pelora::assets::ColourOfCode(GetColorHairCode(k)));
    Tint(line, pelora::assets::ColourOfCode(GetColorHairCode(k + 1)));
}

void GameController::ApplyPoseColor(int figure, const std::string& code) {
    const int f = Fig(figure);
    engine::GameObject* base = GO_PoseBase[f];
    engine::GameObject* line = GO_PoseLine[f];
    if (!base || !line) return;
    CopySize(base, line);
    if (HasAnimation(base)) {
        SetAnimated(line, assets::Animation(items::PoseLinePath(code)));
    } else {
        SetStill(line, assets::Sprite(items::PoseLinePath(code)));
    }
    line->SetActive(true);
    Tint(base, pelora::assets::ColourOfCode(GetColorSkinCode(iColorSkin[f])));
}

void GameController::PlaceFaceAdorment(int figure, const std::string& code) {
    const int f = Fig(figure);
    if (items::FaceAdormentAboveBody(code))
        PlaceAfter(GO_FaceAdorment[f], GO_Body[f]);
    else
        PlaceBefore(GO_FaceAdorment[f], GO_Socks[f]);
}

void GameController::AdjustLayer() {
    for (int i = 0; i < 2; ++i) {
        engine::GameObject *S = GO_Shirt[i], *P = GO_Pants[i], *H = GO_Shoes[i];
        if (S && P && H && GO_Socks[i]) {
            engine::GameObject *bottom = nullptr, *middle = nullptr, *top = nullptr;
            const int shirt = iLayerShirt[i], shoes = iLayerShoes[i];
            if (shirt == 0 && shoes == 0) bottom = H, middle = S, top = P;
            if (shirt == 0 && shoes == 1) bottom = S, middle = P, top = H;
            if (shirt == 1 && shoes == 0) bottom = H, middle = P, top = S;
            if (shirt == 1 && shoes == 1) bottom = P, middle = H, top = S;
            if (bottom) {
                PlaceAfter(bottom, GO_Socks[i]);
                PlaceAfter(middle, bottom);
                PlaceAfter(top, middle);
                SetDepth(bottom, 2);
                SetDepth(middle, 3);
                SetDepth(top, 4);
            }
        }
        engine::GameObject *upper = GO_AccNecklace[i], *lower = GO_PoseBase[i];
        if (iLayerNecklace[i] == 0) std::swap(upper, lower);
        PlaceBefore(upper, GO_AccBag[i]);
        PlaceBefore(lower, upper);
    }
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
    ApplyColorHair(0, GO_HairFrontBase[f], GO_HairFrontLine[f], GO_HairFrontAcc[f]);
}

void GameController::OnClickColorBackHair(int k) {
    PlayClick();
    const int f = Fig(iEditIndex);
    bUndo = true;
    SetUISprite(Img_Undo, items::ui::kUndoEnabled);
    iUndoIndex = iColorHairBack[f];
    ClearRedo();
    iColorHairBack[f] = k;
    ApplyColorHair(1, GO_HairBackBase[f], GO_HairBackLine[f], GO_HairBackAcc[f]);
}

void GameController::OnClickMirror() {
    PlayClick();
    bMirror = !bMirror;
    SetUISprite(GO_ButtonMirror, bMirror ? items::ui::kMirrorOn : items::ui::kMirrorOff);
}

void GameController::OnClickLayer() {
    PlayClick();
    const int f = Fig(iEditIndex);
    if (iCategory == 12) iLayerNecklace[f] = iLayerNecklace[f] == 0 ? 1 : 0;
    if (iCategory == 11) iLayerShoes[f] = iLayerShoes[f] == 0 ? 1 : 0;
    if (iCategory == 6) iLayerShirt[f] = iLayerShirt[f] == 0 ? 1 : 0;
    AdjustLayer();
}

}  // namespace pelora
