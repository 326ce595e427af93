/*
 * Turns item codes and colour indices into what a figure's objects show: pictures or animations,
 * tints, sibling order and depth. FinishDressing runs once the slot's own picture is in place,
 * because a pose's line copies the size of its base and is animated only if the base is. Hair
 * differs, as DressHair loads the base again together with its line and accessory. RecolourHair
 * and ApplySkin take no item code and read the current sprite's name instead, so that name is
 * state shared between dressing and later colour changes.
 */
#include "editor/Figure.h"

#include <utility>

#include "editor/ItemAssets.h"
#include "editor/ItemPictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"
#include "items/ItemCode.h"
#include "items/UiSprites.h"

namespace pelora {

using items::FigurePart;
using items::ItemCategory;
using namespace pictures;

namespace {

// A null palette or a row outside the table goes through ColourOfCode as well, with an empty code,
// so bad indices and bad table entries end in the same place.
engine::Color ColourOfRow(const items::PeloraData* palette, int row) {
    const bool inTable = palette && row >= 0 && row < static_cast<int>(palette->Llist.size());
    return assets::ColourOfCode(inTable ? palette->Llist[static_cast<size_t>(row)].sCode : std::string());
}

void StopAnimation(engine::GameObject* o) {
    if (!o) return;
    if (auto* animator = o->GetComponent<engine::SpriteAnimator>()) animator->animation = nullptr;
}

}  // namespace

// --- colours ---

engine::Color FigureColours::Skin() const {
    return ColourOfRow(skinPalette, skin);
}

// Each hair colour takes two neighbouring rows: colour 3 reads row 6 here for the base and row 7
// in HairLine.
engine::Color FigureColours::HairBase(HairSide side) const {
    return ColourOfRow(hairPalette, 2 * (side == HairSide::Front ? hairFront : hairBack));
}

engine::Color FigureColours::HairLine(HairSide side) const {
    return ColourOfRow(hairPalette, 2 * (side == HairSide::Front ? hairFront : hairBack) + 1);
}

// --- parts ---

engine::GameObject* Figure::Slot(ItemCategory c) const {
    return items::IsSingleSlot(c) ? (*this)[items::InfoOf(c).slot] : nullptr;
}

engine::Image* Figure::SkinImage() const {
    return ImageOf((*this)[FigurePart::Skin]);
}

engine::Image* Figure::BodyImage() const {
    return ImageOf((*this)[FigurePart::Body]);
}

engine::GameObject* Figure::Base(HairSide side) const {
    return (*this)[side == HairSide::Front ? FigurePart::HairFrontBase : FigurePart::HairBackBase];
}
engine::GameObject* Figure::Line(HairSide side) const {
    return (*this)[side == HairSide::Front ? FigurePart::HairFrontLine : FigurePart::HairBackLine];
}
engine::GameObject* Figure::Accessory(HairSide side) const {
    return (*this)[side == HairSide::Front ? FigurePart::HairFrontAcc : FigurePart::HairBackAcc];
}

// --- dressing ---

void Figure::FinishDressing(ItemCategory c, const std::string& code, const FigureColours& colours) {
    switch (c) {
        case ItemCategory::FaceAdorment:
            PlaceFaceAdorment(code);
            break;
        case ItemCategory::Pose:
            // The skin palette is not read for a pose with its own colours; DressPose repeats the
            // test and ignores the colour passed in that case.
            DressPose(code, items::PoseKeepsOwnColours(code) ? engine::Color::White() : colours.Skin());
            break;
        case ItemCategory::HairFront:
            DressHair(HairSide::Front, code, colours.HairBase(HairSide::Front),
                      colours.HairLine(HairSide::Front));
            break;
        case ItemCategory::HairBack:
            DressHair(HairSide::Back, code, colours.HairBase(HairSide::Back),
                      colours.HairLine(HairSide::Back));
            break;
        default:
            break;
    }
}

void Figure::PlaceFaceAdorment(const std::string& code) {
    if (items::FaceAdormentAboveBody(code))
        PlaceAfter((*this)[FigurePart::FaceAdorment], (*this)[FigurePart::Body]);
    else
        PlaceBefore((*this)[FigurePart::FaceAdorment], (*this)[FigurePart::Socks]);
}

void Figure::DressPose(const std::string& code, engine::Color skin) {
    engine::GameObject* base = (*this)[FigurePart::PoseBase];
    engine::GameObject* line = (*this)[FigurePart::PoseLine];
    if (items::PoseKeepsOwnColours(code)) {
        // White clears the skin tint that an earlier pose may have left on the same object.
        Tint(base, engine::Color::White());
        Show(line, false);
        return;
    }
    if (!base || !line) return;
    CopySize(base, line);
    // The line part moves with the base: animated when the base is.
    if (HasAnimation(base))
        ShowAnimated(line, assets::Animation(items::PoseLinePath(code)));
    else
        ShowStill(line, assets::Sprite(items::PoseLinePath(code)));
    line->SetActive(true);
    Tint(base, skin);
}

void Figure::DressHair(HairSide side, const std::string& code, engine::Color baseColour,
                       engine::Color lineColour) {
    engine::GameObject *base = Base(side), *line = Line(side), *accessory = Accessory(side);
    // Both copies use the size the base has on entry, before its picture is loaded again below.
    CopySize(base, line);
    CopySize(base, accessory);
    Show(line, true);
    // The branches below may only hide the accessory, so the previous hair's animation is dropped
    // here first.
    StopAnimation(accessory);
    const std::string accessoryPath = items::HairPartPath(code, 'A');
    if (items::IsStill(code)) {
        ShowStill(base, assets::Sprite(items::HairPartPath(code, 'B')));
        ShowStill(line, assets::Sprite(items::HairPartPath(code, 'L')));
        // The accessory is optional, so it is looked up with the IfAny variant and a missing one
        // just hides the object; base and line use the plain lookup.
        if (auto sprite = assets::SpriteIfAny(accessoryPath)) {
            ShowStill(accessory, std::move(sprite));
            Show(accessory, true);
        } else {
            Show(accessory, false);
        }
    } else {
        ShowAnimated(base, assets::Animation(items::HairPartPath(code, 'B')));
        ShowAnimated(line, assets::Animation(items::HairPartPath(code, 'L')));
        if (auto animation = assets::AnimationIfAny(accessoryPath)) {
            ShowAnimated(accessory, std::move(animation));
            Show(accessory, true);
        } else {
            Show(accessory, false);
        }
    }
    Tint(base, baseColour);
    Tint(line, lineColour);
}

void Figure::RecolourHair(HairSide side, engine::Color baseColour, engine::Color lineColour) {
    engine::GameObject *base = Base(side), *line = Line(side), *accessory = Accessory(side);
    const std::string name = SpriteName(base);
    // The character at kStillPos is read below, so a shorter name, such as that of a base showing
    // no hair, ends the call with pictures and tints unchanged.
    if (name.size() <= items::kStillPos) return;
    const std::string folder = side == HairSide::Front ? "E/" : "F/";
    const std::string stem = folder + name.substr(0, items::kStillPos);
    CopySize(base, line);
    CopySize(base, accessory);
    // The paths are rebuilt from the name: for front hair with stem S, a '0' here loads
    // Images/E/S0B and S0L, and any other character loads ImagesAni/E/S1B and S1L.
    if (name[items::kStillPos] == '0') {
        ShowStill(base, assets::Sprite("Images/" + stem + "0B"));
        ShowStill(line, assets::Sprite("Images/" + stem + "0L"));
        Show(line, true);
        if (auto sprite = assets::SpriteIfAny("Images/" + stem + "0A")) {
            ShowStill(accessory, std::move(sprite));
            Show(accessory, true);
        }
    } else {
        ShowAnimated(base, assets::Animation("ImagesAni/" + stem + "1B"));
        ShowAnimated(line, assets::Animation("ImagesAni/" + stem + "1L"));
        Show(line, true);
        if (auto animation = assets::AnimationIfAny("ImagesAni/" + stem + "1A")) {
            ShowAnimated(accessory, std::move(animation));
            Show(accessory, true);
        }
    }
    Tint(base, baseColour);
    Tint(line, lineColour);
}

void Figure::ApplySkin(engine::Color skin) {
    if (auto* image = SkinImage()) image->color = skin;
    engine::GameObject* pose = (*this)[FigurePart::PoseBase];
    // A hidden pose is passed over; it gets the current skin colour when DressPose next runs for
    // it.
    if (pose && pose->ActiveSelf() && items::PoseFollowsSkin(SpriteName(pose))) Tint(pose, skin);
}

// --- drawing order ---

void Figure::StackLayers(const LayerChoices& layers) {
    engine::GameObject* socks = (*this)[FigurePart::Socks];
    engine::GameObject *S = (*this)[FigurePart::Shirt], *P = (*this)[FigurePart::Pants],
                       *H = (*this)[FigurePart::Shoes];
    if (S && P && H && socks) {
        engine::GameObject *bottom = nullptr, *middle = nullptr, *top = nullptr;
        // The four cases settle where the third garment goes, which the two choices alone leave
        // open. Shirt 1 and shoes 1 both beat the pants, and the shirt ends on top: pants, shoes,
        // shirt. Shirt 0 and shoes 0 both lose to the pants: shoes, shirt, pants.
        if (layers.shirt == 0 && layers.shoes == 0) bottom = H, middle = S, top = P;
        if (layers.shirt == 0 && layers.shoes == 1) bottom = S, middle = P, top = H;
        if (layers.shirt == 1 && layers.shoes == 0) bottom = H, middle = P, top = S;
        if (layers.shirt == 1 && layers.shoes == 1) bottom = P, middle = H, top = S;
        if (bottom) {
            // Each garment is placed against the one just moved, so the calls must run from bottom
            // to top.
            PlaceAfter(bottom, socks);
            PlaceAfter(middle, bottom);
            PlaceAfter(top, middle);
            SetDepth(bottom, 2);
            SetDepth(middle, 3);
            SetDepth(top, 4);
        }
    }
    engine::GameObject *upper = (*this)[FigurePart::AccNecklace], *lower = (*this)[FigurePart::PoseBase];
    // The swap happens only for 0; any other value leaves the necklace as the upper one.
    if (layers.necklace == 0) std::swap(upper, lower);
    // The bag is the fixed point: upper goes right before it, then lower right before upper,
    // giving lower, upper, bag.
    PlaceBefore(upper, (*this)[FigurePart::AccBag]);
    PlaceBefore(lower, upper);
}

void Figure::SetBody(const engine::SpriteSheetPtr& bodies, bool girl) {
    engine::Image* body = BodyImage();
    // Without a body image or a sheet the current outline stays.
    if (body && bodies) body->SetSprite(bodies->At(girl ? items::ui::kBodyGirl : items::ui::kBodyBoy));
}

void Figure::SetMirrored(engine::GameObject* o, bool mirrored) {
    // The scale is set outright, not multiplied, so repeating a call does not flip the item back,
    // but any other scale on the object is lost.
    if (o) o->SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f});
}

}  // namespace pelora
