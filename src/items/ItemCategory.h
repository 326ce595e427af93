// items/: the item vocabulary (categories, item codes, layout tables, colours, UI sheet indices).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace items {

// The 26 editor categories; the value is the category index, 'A' + index its letter.
enum class ItemCategory : int32_t {
    Eyebrow = 0,
    Eye,
    Mouth,
    FaceAdorment,
    HairFront,
    HairBack,
    Shirt,
    Pants,
    Pants2,
    Pose,
    Socks,
    Shoes,
    AccNecklace,
    AccEarring,
    AccBag,
    AccHairband,
    AccGlass,
    EtcFront,
    EtcBack,
    Pet,
    SpeechBubble,
    Font,
    Background,
    ColorSkin,
    ColorHairFront,
    ColorHairBack,
};

inline constexpr int kCategoryCount = 26;
inline constexpr int kSingleSlotCount = 17;  // categories 0-16: one item per figure
inline constexpr int kMaxItemCount = 200;    // free items per kind

// What the delete button does for a category.
enum class Removal {
    Never,      // answered with the "cannot be removed" message
    HideSlot,   // the slot's base object is hidden
    FreeItems,  // one by one on the trash, or all at once
};

struct CategoryInfo {
    ItemCategory category;
    char letter;
    std::string_view name;
    // Scene objects per figure (single slots), or the container of a free-item kind, or the one object.
    std::array<std::string_view, 3> objects;
    Removal removal;
    bool draggable;
    // Single slots: the local z given on dressing. Free items: the base added to the item's list index.
    int depth;
    bool mirrorFlag;  // a mirror flag is kept (per slot, or per free item)
};

const CategoryInfo& InfoOf(ItemCategory category);
const std::array<CategoryInfo, kCategoryCount>& AllCategories();

constexpr int Index(ItemCategory c) {
    return static_cast<int>(c);
}
constexpr char LetterOf(ItemCategory c) {
    return static_cast<char>('A' + Index(c));
}
std::optional<ItemCategory> CategoryFromIndex(int index);
std::optional<ItemCategory> CategoryFromLetter(char letter);

constexpr bool IsSingleSlot(ItemCategory c) {
    return Index(c) >= 0 && Index(c) < kSingleSlotCount;
}
constexpr bool IsFreeItem(ItemCategory c) {
    return Index(c) >= 17 && Index(c) <= 21;
}
constexpr bool IsColourMenu(ItemCategory c) {
    return Index(c) >= 23;
}
// Free items of these kinds take their still sprites from the kind's sheet.
constexpr bool UsesSheet(ItemCategory c) {
    return c == ItemCategory::EtcFront || c == ItemCategory::EtcBack || c == ItemCategory::Pet ||
           c == ItemCategory::Font;
}
// Single slots beyond face and hair get a collider on dressing, except necklace and earring.
constexpr bool GetsCollider(ItemCategory c) {
    return Index(c) > 5 && c != ItemCategory::AccNecklace && c != ItemCategory::AccEarring;
}
// Depth (local z) of an item: single slots their fixed value, free items base + list index.
int DepthOf(ItemCategory c, int listIndex = 0);

// Free-item kinds: their object template and their tag.
std::string_view TemplatePath(ItemCategory c);  // "Prefab/Image_EtcFront" ..., empty for others
std::string_view TagOf(ItemCategory c);         // "EtcFront" ..., empty for others

}  // namespace items
