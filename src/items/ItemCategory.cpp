#include "items/ItemCategory.h"

namespace items {
namespace {

using C = ItemCategory;
using R = Removal;

constexpr std::array<CategoryInfo, kCategoryCount> kCategories{{
    {C::Eyebrow, 'A', "Eyebrow", {"GO_Eyebrow"}, R::Never, false, 0, true},
    {C::Eye, 'B', "Eye", {"GO_Eye"}, R::Never, false, 0, true},
    {C::Mouth, 'C', "Mouth", {"GO_Mouth"}, R::Never, false, 0, true},
    {C::FaceAdorment, 'D', "FaceAdorment", {"GO_FaceAdorment"}, R::HideSlot, false, 0, true},
    {C::HairFront,
     'E',
     "HairFront",
     {"GO_HairFrontBase", "GO_HairFrontLine", "GO_HairFrontAcc"},
     R::Never,
     false,
     0,
     true},
    {C::HairBack,
     'F',
     "HairBack",
     {"GO_HairBackBase", "GO_HairBackLine", "GO_HairBackAcc"},
     R::HideSlot,
     false,
     0,
     true},
    {C::Shirt, 'G', "Shirt", {"GO_Shirt"}, R::HideSlot, true, 4, true},
    {C::Pants, 'H', "Pants", {"GO_Pants"}, R::HideSlot, true, 3, true},
    {C::Pants2, 'I', "Pants2", {"GO_Pants"}, R::HideSlot, true, 3, true},
    {C::Pose, 'J', "Pose", {"GO_PoseBase", "GO_PoseLine"}, R::HideSlot, true, 5, true},
    {C::Socks, 'K', "Socks", {"GO_Socks"}, R::HideSlot, true, 1, true},
    {C::Shoes, 'L', "Shoes", {"GO_Shoes"}, R::HideSlot, true, 2, true},
    {C::AccNecklace, 'M', "AccNecklace", {"GO_AccNecklace"}, R::HideSlot, false, 0, true},
    {C::AccEarring, 'N', "AccEarring", {"GO_AccEarring"}, R::HideSlot, false, 0, true},
    {C::AccBag, 'O', "AccBag", {"GO_AccBag"}, R::HideSlot, true, 6, true},
    {C::AccHairband, 'P', "AccHairband", {"GO_AccHairband"}, R::HideSlot, true, 7, true},
    {C::AccGlass, 'Q', "AccGlass", {"GO_AccGlass"}, R::HideSlot, true, 8, true},
    {C::EtcFront, 'R', "EtcFront", {"GO_EtcFront"}, R::FreeItems, true, 600, true},
    {C::EtcBack, 'S', "EtcBack", {"GO_EtcBack"}, R::FreeItems, true, 0, true},
    {C::Pet, 'T', "Pet", {"GO_Pet"}, R::FreeItems, true, 400, true},
    {C::SpeechBubble, 'U', "SpeechBubble", {"GO_SpeechBubble"}, R::FreeItems, true, 200, true},
    {C::Font, 'V', "Font", {"GO_Font"}, R::FreeItems, true, 800, true},
    {C::Background, 'W', "Background", {"GO_Background"}, R::Never, false, 0, false},
    {C::ColorSkin, 'X', "ColorSkin", {"Img_Skin"}, R::Never, false, 0, false},
    {C::ColorHairFront, 'Y', "ColorHairFront", {}, R::Never, false, 0, false},
    {C::ColorHairBack, 'Z', "ColorHairBack", {}, R::Never, false, 0, false},
}};

}  // namespace

const CategoryInfo& InfoOf(ItemCategory category) {
    return kCategories[static_cast<size_t>(Index(category))];
}

const std::array<CategoryInfo, kCategoryCount>& AllCategories() {
    return kCategories;
}

std::optional<ItemCategory> CategoryFromIndex(int index) {
    if (index < 0 || index >= kCategoryCount) return std::nullopt;
    return static_cast<ItemCategory>(index);
}

std::optional<ItemCategory> CategoryFromLetter(char letter) {
    return CategoryFromIndex(letter - 'A');
}

int DepthOf(ItemCategory c, int listIndex) {
    const int base = InfoOf(c).depth;
    return IsFreeItem(c) ? base + listIndex : base;
}

std::string_view TemplatePath(ItemCategory c) {
    switch (c) {
        case C::EtcFront:
            return "Prefab/Image_EtcFront";
        case C::EtcBack:
            return "Prefab/Image_EtcBack";
        case C::Pet:
            return "Prefab/Image_Pet";
        case C::SpeechBubble:
            return "Prefab/Image_SpeechBubble";
        case C::Font:
            return "Prefab/Image_Font";
        default:
            return {};
    }
}

std::string_view TagOf(ItemCategory c) {
    return IsFreeItem(c) ? InfoOf(c).name : std::string_view{};
}

}  // namespace items
