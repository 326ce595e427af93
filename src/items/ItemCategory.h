// items/: the item vocabulary (categories, item codes, layout tables, colours, UI sheet indices, the parts
// of a figure).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "items/FigurePart.h"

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

// Most code points a speech bubble's text holds: what its field lays out in one go. The bubble's field
// stops typing there, and a longer stored text is cut to it on load.
inline constexpr int kSpeechBubbleTextLimit = 40;

inline constexpr int kCategoryCount = 26;
inline constexpr int kSingleSlotCount = 17;  // one item per figure; mirror flags are kept per slot
inline constexpr int kFreeItemKindCount = 5;
inline constexpr int kMaxItemCount = 200;  // free items per kind

// What a category's menu places.
enum class CategoryKind {
    SingleSlot,  // one item per figure, in a slot object of the figure
    FreeItem,    // any number of placed items, dragged around
    Background,  // the scene's background
    Colour,      // a palette for the skin or the hair
};

// What the delete button does for a category.
enum class Removal {
    Never,      // answered with the "cannot be removed" message
    HideSlot,   // the slot's base object is hidden
    FreeItems,  // one by one on the trash, or all at once
};

// The layer choice that the layer button flips while the category is current.
enum class LayerChoice { None, Shirt, Shoes, Necklace };

// The colour a palette menu sets, numbered as the colour kinds of GetColorIndex and SetColorCode.
enum class ColourKind { None = -1, Skin = 0, HairFront = 1, HairBack = 2 };

struct CategoryInfo {
    ItemCategory category = ItemCategory::Eyebrow;
    char letter = 'A';
    std::string_view name{};
    CategoryKind kind = CategoryKind::SingleSlot;
    // Scene objects per figure (single slots), or the container of a free-item kind, or the one object.
    std::array<std::string_view, 3> objects{};
    FigurePart slot = FigurePart::None;  // single slots: the object that shows the item (the base part)
    Removal removal = Removal::Never;
    bool draggable = false;  // gets a box collider on dressing, so the drag controller can pick it
    // Single slots: the local z given on dressing. Free items: the base added to the item's list index.
    int depth = 0;
    bool mirrorFlag = false;      // a mirror flag is kept (per slot, or per free item)
    bool mirrorNegatesX = false;  // dressed from a menu with the mirror on, its table x is negated
    bool shiftedForOne = false;   // dressed from a menu with one figure shown, it lands 200 units left
    bool sheetStills = false;     // still items come from the kind's sprite sheet "Images/<L>/<L>"
    LayerChoice layer = LayerChoice::None;
    ColourKind colour = ColourKind::None;
    int rowsPerItem = 1;              // speech bubbles and hair colours take two rows per button
    std::string_view templatePath{};  // free items: the object template of one placed item
    ItemCategory rowsOf = category;   // the table whose rows the menu shows (Z shows Y's palette)
};

const CategoryInfo& InfoOf(ItemCategory category);
const std::array<CategoryInfo, kCategoryCount>& AllCategories();
// The free-item kinds in category order: EtcFront, EtcBack, Pet, SpeechBubble, Font.
std::span<const ItemCategory, kFreeItemKindCount> FreeItemKinds();
// The position of a free-item kind in that list (0 other items ... 4 letters), -1 for other categories.
int FreeItemKindIndex(ItemCategory c);

constexpr int Index(ItemCategory c) {
    return static_cast<int>(c);
}
constexpr char LetterOf(ItemCategory c) {
    return static_cast<char>('A' + Index(c));
}
std::optional<ItemCategory> CategoryFromIndex(int index);
std::optional<ItemCategory> CategoryFromLetter(char letter);
// The category a single-slot mirror index (0 .. kSingleSlotCount - 1) stands for.
ItemCategory SingleSlotAt(int index);

bool IsSingleSlot(ItemCategory c);
bool IsFreeItem(ItemCategory c);
bool IsColourMenu(ItemCategory c);
// Eyebrow, eye, mouth and front hair are always worn: never hidden, always recorded by the history.
bool AlwaysWorn(ItemCategory c);
// A single slot the player can drag; the history remembers its position.
bool IsDraggableSlot(ItemCategory c);
// Free items of these kinds take their still sprites from the kind's sheet.
bool UsesSheet(ItemCategory c);
// Dressing gives the object a box collider.
bool GetsCollider(ItemCategory c);
// Depth (local z) of an item: single slots their fixed value, free items base + list index.
int DepthOf(ItemCategory c, int listIndex = 0);

// Free-item kinds: their object template and their tag.
std::string_view TemplatePath(ItemCategory c);  // "Prefab/Image_EtcFront" ..., empty for others
std::string_view TagOf(ItemCategory c);         // "EtcFront" ..., empty for others
// The name of a placed item: "Image_EtcFront" + its index in the kind's list.
std::string_view ItemNamePrefix(ItemCategory c);

}  // namespace items
