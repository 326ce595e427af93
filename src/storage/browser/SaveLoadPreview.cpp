// SaveLoadController: the miniature of a slot, both figures rebuilt from the record through the layout
// tables (catalogue sizes and positions, not the positions stored in the record).
#include "editor/GameController.h"
#include "editor/ItemAssets.h"
#include "engine/log/Log.h"
#include "engine/render/Graphic.h"
#include "items/HtmlColour.h"
#include "items/ItemCode.h"
#include "items/UiSprites.h"
#include "storage/browser/SaveLoadController.h"
#include "storage/record/RecordLogic.h"
#include "storage/record/RecordParts.h"
#include "storage/record/SaveDataCodec.h"
#include "storage/record/SlotKeys.h"

namespace pelora {

namespace cat = storage::category;

namespace {

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

engine::Image* ImageOf(engine::GameObject* o) {
    return o ? o->GetComponent<engine::Image>() : nullptr;
}

void Tint(engine::GameObject* o, engine::Color c) {
    if (auto* image = ImageOf(o)) image->color = c;
}

void SetStill(engine::GameObject* o, engine::SpritePtr sprite) {
    if (auto* animator = o->GetComponent<engine::SpriteAnimator>()) animator->animation = nullptr;
    if (auto* image = ImageOf(o)) image->SetSprite(std::move(sprite));
}

void SetAnimated(engine::GameObject* o, engine::SpriteAnimationPtr animation) {
    auto* animator = o->GetComponent<engine::SpriteAnimator>();
    if (!animator) animator = o->AddComponent<engine::SpriteAnimator>();
    if (animation) {
        animator->Play(std::move(animation));
    } else {
        animator->animation = nullptr;
        if (auto* image = ImageOf(o)) image->SetSprite(nullptr);
    }
}

// Shows the resource of an item part: a still image or an animation, by position 4 of the code.
void SetPicture(engine::GameObject* o, const std::string& path, bool animated) {
    if (animated)
        SetAnimated(o, assets::Animation(path));
    else
        SetStill(o, assets::Sprite(path));
}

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

}  // namespace

engine::GameObject* PreviewFigure::PartImage(int category) const {
    switch (category) {
        case cat::Eyebrow:
            return GO_DataEyeBrow;
        case cat::Eye:
            return GO_DataEye;
        case cat::Mouth:
            return GO_DataMouth;
        case cat::FaceAdorment:
            return GO_DataFaceAdorment;
        case cat::HairFront:
            return GO_DataHairFrontBase;
        case cat::HairBack:
            return GO_DataHairBackBase;
        case cat::Shirt:
            return GO_DataShirt;
        case cat::Pants:
        case cat::Pants2:
            return GO_DataPants;
        case cat::Pose:
            return GO_DataPoseBase;
        case cat::Socks:
            return GO_DataSocks;
        case cat::Shoes:
            return GO_DataShoes;
        case cat::AccNecklace:
            return GO_DataAccNecklace;
        case cat::AccEarring:
            return GO_DataAccEarring;
        case cat::AccBag:
            return GO_DataAccBag;
        case cat::AccHairband:
            return GO_DataAccHairband;
        case cat::AccGlass:
            return GO_DataAccGlass;
        default:
            return nullptr;
    }
}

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
    auto decoded = storage::DecodeSaveData(text);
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
    SD_Data = std::move(decoded).Value();
    Show(GO_Miniature[pos], true);
    Show(GO_Empty[pos], false);
    Show(GO_Damaged[pos], false);
    looks_[pos] = SlotLook::Outfit;

    for (int f = 0; f < 2; ++f) {
        const int b = 2 * i + f;
        const PreviewFigure& fig = previews[static_cast<size_t>(b)];
        const auto fi = static_cast<size_t>(f);
        const auto& parts = storage::FigureParts();
        for (const storage::PartToLoad& part : storage::PartsToLoad(SD_Data, f)) {
            engine::GameObject* image = fig.PartImage(part.category);
            if (!image) continue;
            const bool always = parts[static_cast<size_t>(part.part)].alwaysWorn;
            if (part.hidden && !always) {
                image->SetActive(false);
                continue;
            }
            SetPreviewPart(b, image, part.category, std::string(part.code));
            SetPreviewMirror((SD_Data.*parts[static_cast<size_t>(part.part)].mirror)[fi], image);
        }
        StackPreviewLayers(b, f);
        ApplyPreviewSkin(b, SD_Data.iColorSkinIndex[fi]);
        ApplyColorHair(f, 0, fig.GO_DataHairFrontBase, fig.GO_DataHairFrontLine, fig.GO_DataHairFrontAcc,
                       std::string(storage::TextOf(SD_Data.sHairFront[fi])));
        if (fig.GO_DataHairBackBase && fig.GO_DataHairBackBase->ActiveSelf())
            ApplyColorHair(f, 1, fig.GO_DataHairBackBase, fig.GO_DataHairBackLine, fig.GO_DataHairBackAcc,
                           std::string(storage::TextOf(SD_Data.sHairBack[fi])));
    }
    PlaceHolders(i);
}

void SaveLoadController::SetPreviewPart(int b, engine::GameObject* image, int category,
                                        const std::string& code) {
    const PreviewFigure& fig = previews[static_cast<size_t>(b)];
    if (GC_Controller) {
        const auto& rows = GC_Controller->LD_Data[static_cast<size_t>(category)].Llist;
        if (!rows.empty()) {
            const auto& row = rows[static_cast<size_t>(storage::FindItemIndex(rows, code))];
            image->SetSize(static_cast<float>(row.iWidth), static_cast<float>(row.iHeight));
            const auto p = image->LocalPosition();
            image->SetLocalPosition(
                {static_cast<float>(row.iXPosition), static_cast<float>(row.iYPosition), p.z});
        }
    }
    image->SetLocalScale({1, 1});
    const bool animated = items::IsAnimated(code);
    SetPicture(image, animated ? items::AnimationPath(code) : items::StillPath(code), animated);
    Tint(image, engine::Color::White());
    image->SetActive(true);

    if (category == cat::Pose && fig.GO_DataPoseLine) {
        // The editor's rule: a pose keeps its own colours only with variant "O"; every other pose shows its
        // line part and takes the skin colour (ApplyPreviewSkin).
        if (!items::PoseKeepsOwnColours(code)) {
            fig.GO_DataPoseLine->SetSize(image->Size());
            SetPicture(fig.GO_DataPoseLine, items::PoseLinePath(code), animated);
            fig.GO_DataPoseLine->SetActive(true);
        } else {
            fig.GO_DataPoseLine->SetActive(false);
        }
    }
    if (category == cat::FaceAdorment) {
        if (items::FaceAdormentAboveBody(code))
            PlaceAfter(image, fig.GO_DataBodyBase);
        else
            PlaceBefore(image, fig.GO_DataSocks);
    }
}

void SaveLoadController::SetPreviewMirror(bool flag, engine::GameObject* image) {
    if (!image) return;
    if (flag) {
        image->SetLocalScale({-1, 1});
        const auto p = image->LocalPosition();
        image->SetLocalPosition({-p.x, p.y, p.z});
    } else {
        image->SetLocalScale({1, 1});
    }
}

void SaveLoadController::StackPreviewLayers(int b, int figure) {
    const PreviewFigure& fig = previews[static_cast<size_t>(b)];
    const auto f = static_cast<size_t>(figure);
    engine::GameObject *S = fig.GO_DataShirt, *P = fig.GO_DataPants, *H = fig.GO_DataShoes;
    engine::GameObject *bottom = nullptr, *middle = nullptr, *top = nullptr;
    const int shirt = SD_Data.iLayerShirt[f], shoes = SD_Data.iLayerShoes[f];
    if (shirt == 1 && shoes == 0) bottom = H, middle = P, top = S;
    if (shirt == 1 && shoes == 1) bottom = P, middle = H, top = S;
    if (shirt == 0 && shoes == 0) bottom = H, middle = S, top = P;
    if (shirt == 0 && shoes == 1) bottom = S, middle = P, top = H;
    if (bottom) {
        PlaceAfter(bottom, fig.GO_DataSocks);
        PlaceAfter(middle, bottom);
        PlaceAfter(top, middle);
    }
    if (SD_Data.iLayerNecklace[f] != 0) {
        PlaceBefore(fig.GO_DataAccNecklace, fig.GO_DataAccBag);
        PlaceBefore(fig.GO_DataPoseBase, fig.GO_DataAccNecklace);
    } else {
        PlaceBefore(fig.GO_DataPoseBase, fig.GO_DataAccBag);
        PlaceBefore(fig.GO_DataAccNecklace, fig.GO_DataPoseBase);
    }
}

void SaveLoadController::ApplyPreviewSkin(int b, int skinIndex) {
    const PreviewFigure& fig = previews[static_cast<size_t>(b)];
    const engine::Color skin =
        pelora::assets::ColourOfCode(GC_Controller ? GC_Controller->GetColorSkinCode(skinIndex) : "");
    Tint(fig.GO_DataBodyBase, skin);
    engine::GameObject* pose = fig.GO_DataPoseBase;
    if (pose && pose->ActiveSelf()) {
        const std::string code = std::string(storage::TextOf(SD_Data.sPose[static_cast<size_t>(b % 2)]));
        if (!items::PoseKeepsOwnColours(code)) Tint(pose, skin);
    }
}

void SaveLoadController::ApplyColorHair(int figure, int which, engine::GameObject* base,
                                        engine::GameObject* line, engine::GameObject* extra,
                                        const std::string& code) {
    if (!base || code.size() < 5) return;
    // The parts are named from the stored code: the base's current frame name would not name the animation
    // of an animated hair.
    const bool animated = items::IsAnimated(code);
    const int k = 2 * (which == 0 ? SD_Data.iColorHairFrontIndex[static_cast<size_t>(figure)]
                                  : SD_Data.iColorHairBackIndex[static_cast<size_t>(figure)]);
    SetPicture(base, items::HairPartPath(code, 'B'), animated);
    Tint(base, pelora::assets::ColourOfCode(GC_Controller ? GC_Controller->GetColorHairCode(k) : ""));
    if (line) {
        line->SetSize(base->Size());
        SetPicture(line, items::HairPartPath(code, 'L'), animated);
        Tint(line, pelora::assets::ColourOfCode(GC_Controller ? GC_Controller->GetColorHairCode(k + 1) : ""));
        line->SetActive(true);
    }
    if (extra) {
        extra->SetSize(base->Size());
        const std::string path = items::HairPartPath(code, 'A');
        const bool exists =
            animated ? assets::AnimationIfAny(path) != nullptr : assets::SpriteIfAny(path) != nullptr;
        if (exists) SetPicture(extra, path, animated);
        extra->SetActive(exists);
    }
}

void SaveLoadController::PlaceHolders(int i) {
    const auto pos = static_cast<size_t>(i);
    PreviewFigure& left = previews[2 * pos];
    PreviewFigure& right = previews[2 * pos + 1];
    auto outline = [this](PreviewFigure& fig, bool girl) {
        if (fig.Img_DataBodyLine && SP_Body)
            fig.Img_DataBodyLine->SetSprite(SP_Body->At(girl ? items::ui::kBodyGirl : items::ui::kBodyBoy));
    };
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
    const float x = SD_Data.bChanged ? kPairX : -kPairX;
    if (GO_DataLeft[pos]) GO_DataLeft[pos]->SetLocalPosition(x, kHolderY);
    if (GO_DataRight[pos]) GO_DataRight[pos]->SetLocalPosition(-x, kHolderY);
}

}  // namespace pelora
