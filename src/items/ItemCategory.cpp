/*
 * Holds one constant row of facts per editor category and answers questions about a category by
 * reading that row. InfoOf turns a category into its row by plain indexing, and the predicates,
 * depth and name helpers go through it, so a change to a row reaches them without touching their
 * code. Integers and letters become categories through CategoryFromIndex and CategoryFromLetter,
 * which reject values out of range. The indexing works only while row order equals enum order,
 * which a compile-time check enforces. Nothing here changes at run time.
 */
#include "items/ItemCategory.h"

namespace items {
namespace {

using C = ItemCategory;
using K = CategoryKind;
using P = FigurePart;
using R = Removal;

// The one table of category facts. Columns left out take the defaults of CategoryInfo.
constexpr CategoryInfo Slot(C c, char letter, std::string_view name, std::array<std::string_view, 3> objects,
                            P slot, R removal, bool draggable, int depth,
                            LayerChoice layer = LayerChoice::None) {
    // Designated initializers must follow the declaration order of CategoryInfo. Both mirror
    // fields are on for every slot; rowsPerItem stays 1 and rowsOf falls back to the row's own
    // category.
    return {.category = c,
            .letter = letter,
            .name = name,
            .kind = K::SingleSlot,
            .objects = objects,
            .slot = slot,
            .removal = removal,
            .draggable = draggable,
            .depth = depth,
            .mirrorFlag = true,
            .mirrorNegatesX = true,
            .layer = layer};
}

constexpr std::array<CategoryInfo, kCategoryCount> kTable{{
    Slot(C::Eyebrow, 'A', "Eyebrow", {"GO_Eyebrow"}, P::Eyebrow, R::Never, false, 0),
    Slot(C::Eye, 'B', "Eye", {"GO_Eye"}, P::Eye, R::Never, false, 0),
    Slot(C::Mouth, 'C', "Mouth", {"GO_Mouth"}, P::Mouth, R::Never, false, 0),
    Slot(C::FaceAdorment, 'D', "FaceAdorment", {"GO_FaceAdorment"}, P::FaceAdorment, R::HideSlot, false, 0),
    Slot(C::HairFront, 'E', "HairFront", {"GO_HairFrontBase", "GO_HairFrontLine", "GO_HairFrontAcc"},
         P::HairFrontBase, R::Never, false, 0),
    Slot(C::HairBack, 'F', "HairBack", {"GO_HairBackBase", "GO_HairBackLine", "GO_HairBackAcc"},
         P::HairBackBase, R::HideSlot, false, 0),
    Slot(C::Shirt, 'G', "Shirt", {"GO_Shirt"}, P::Shirt, R::HideSlot, true, 4, LayerChoice::Shirt),
    Slot(C::Pants, 'H', "Pants", {"GO_Pants"}, P::Pants, R::HideSlot, true, 3),
    Slot(C::Pants2, 'I', "Pants2", {"GO_Pants"}, P::Pants, R::HideSlot, true, 3),
    Slot(C::Pose, 'J', "Pose", {"GO_PoseBase", "GO_PoseLine"}, P::PoseBase, R::HideSlot, true, 5),
    Slot(C::Socks, 'K', "Socks", {"GO_Socks"}, P::Socks, R::HideSlot, true, 1),
    Slot(C::Shoes, 'L', "Shoes", {"GO_Shoes"}, P::Shoes, R::HideSlot, true, 2, LayerChoice::Shoes),
    Slot(C::AccNecklace, 'M', "AccNecklace", {"GO_AccNecklace"}, P::AccNecklace, R::HideSlot, false, 0,
         LayerChoice::Necklace),
    Slot(C::AccEarring, 'N', "AccEarring", {"GO_AccEarring"}, P::AccEarring, R::HideSlot, false, 0),
    Slot(C::AccBag, 'O', "AccBag", {"GO_AccBag"}, P::AccBag, R::HideSlot, true, 6),
    Slot(C::AccHairband, 'P', "AccHairband", {"GO_AccHairband"}, P::AccHairband, R::HideSlot, true, 7),
    Slot(C::AccGlass, 'Q', "AccGlass", {"GO_AccGlass"}, P::AccGlass, R::HideSlot, true, 8),
    // Free items: their container, depth base and template; which of them a mirror or one figure moves.
    {.category = C::EtcFront,
     .letter = 'R',
     .name = "EtcFront",
     .kind = K::FreeItem,
     .objects = {"GO_EtcFront"},
     .removal = R::FreeItems,
     .draggable = true,
     .depth = 600,
     .mirrorFlag = true,
     .shiftedForOne = true,
     .sheetStills = true,
     .templatePath = "Prefab/Image_EtcFront"},
    {.category = C::EtcBack,
     .letter = 'S',
     .name = "EtcBack",
     .kind = K::FreeItem,
     .objects = {"GO_EtcBack"},
     .removal = R::FreeItems,
     .draggable = true,
     .depth = 0,
     .mirrorFlag = true,
     .mirrorNegatesX = true,
     .shiftedForOne = true,
     .sheetStills = true,
     .templatePath = "Prefab/Image_EtcBack"},
    {.category = C::Pet,
     .letter = 'T',
     .name = "Pet",
     .kind = K::FreeItem,
     .objects = {"GO_Pet"},
     .removal = R::FreeItems,
     .draggable = true,
     .depth = 400,
     .mirrorFlag = true,
     .shiftedForOne = true,
     .sheetStills = true,
     .templatePath = "Prefab/Image_Pet"},
    {.category = C::SpeechBubble,
     .letter = 'U',
     .name = "SpeechBubble",
     .kind = K::FreeItem,
     .objects = {"GO_SpeechBubble"},
     .removal = R::FreeItems,
     .draggable = true,
     .depth = 200,
     .mirrorFlag = true,
     .mirrorNegatesX = true,
     .rowsPerItem = 2,
     .templatePath = "Prefab/Image_SpeechBubble"},
    {.category = C::Font,
     .letter = 'V',
     .name = "Font",
     .kind = K::FreeItem,
     .objects = {"GO_Font"},
     .removal = R::FreeItems,
     .draggable = true,
     .depth = 800,
     .mirrorFlag = true,
     .shiftedForOne = true,
     .sheetStills = true,
     .templatePath = "Prefab/Image_Font"},
    {.category = C::Background,
     .letter = 'W',
     .name = "Background",
     .kind = K::Background,
     .objects = {"GO_Background"}},
    {.category = C::ColorSkin,
     .letter = 'X',
     .name = "ColorSkin",
     .kind = K::Colour,
     .objects = {"Img_Skin"},
     .colour = ColourKind::Skin},
    {.category = C::ColorHairFront,
     .letter = 'Y',
     .name = "ColorHairFront",
     .kind = K::Colour,
     .objects = {},
     .colour = ColourKind::HairFront,
     .rowsPerItem = 2},
    // The back-hair menu shows the one hair palette of Y; the table of Z is loaded but never read.
    {.category = C::ColorHairBack,
     .letter = 'Z',
     .name = "ColorHairBack",
     .kind = K::Colour,
     .objects = {},
     .colour = ColourKind::HairBack,
     .rowsPerItem = 2,
     .rowsOf = C::ColorHairFront},
}};

// Positions here are what FreeItemKindIndex returns, so reordering the list renumbers the kinds
// for its callers.
constexpr std::array<ItemCategory, kFreeItemKindCount> kFreeItemKinds{C::EtcFront, C::EtcBack, C::Pet,
                                                                      C::SpeechBubble, C::Font};

// The table is indexed by category and every single slot comes before the free items.
constexpr bool TableIsInOrder() {
    for (size_t i = 0; i < kTable.size(); ++i) {
        if (Index(kTable[i].category) != static_cast<int>(i) ||
            kTable[i].letter != LetterOf(kTable[i].category))
            return false;
        // Compared as two booleans, this fails both for a single slot at index 17 or later and for
        // another kind before it.
        if ((kTable[i].kind == K::SingleSlot) != (static_cast<int>(i) < kSingleSlotCount)) return false;
    }
    for (auto kind : kFreeItemKinds)
        if (kTable[static_cast<size_t>(kind)].kind != K::FreeItem) return false;
    return true;
}
// Adding, moving or relettering a row without matching the enum stops the build here, instead of
// making InfoOf return another category's facts.
static_assert(TableIsInOrder());

}  // namespace

const CategoryInfo& InfoOf(ItemCategory category) {
    // No range check: the value must lie in 0 to 25, as CategoryFromIndex guarantees for the
    // categories it returns.
    return kTable[static_cast<size_t>(Index(category))];
}

const std::array<CategoryInfo, kCategoryCount>& AllCategories() {
    return kTable;
}

std::span<const ItemCategory, kFreeItemKindCount> FreeItemKinds() {
    return kFreeItemKinds;
}

int FreeItemKindIndex(ItemCategory c) {
    for (size_t i = 0; i < kFreeItemKinds.size(); ++i)
        if (kFreeItemKinds[i] == c) return static_cast<int>(i);
    return -1;
}

std::optional<ItemCategory> CategoryFromIndex(int index) {
    if (index < 0 || index >= kCategoryCount) return std::nullopt;
    return static_cast<ItemCategory>(index);
}

std::optional<ItemCategory> CategoryFromLetter(char letter) {
    // Relies on consecutive letter codes: 'G' gives 6, Shirt. Lower case falls outside, as 'a'
    // gives 32, and so do characters before 'A', which give a negative index.
    return CategoryFromIndex(letter - 'A');
}

ItemCategory SingleSlotAt(int index) {
    // The index must be 0 to 16; the compile-time check guarantees that those rows are the single
    // slots.
    return kTable[static_cast<size_t>(index)].category;
}

bool IsSingleSlot(ItemCategory c) {
    return InfoOf(c).kind == K::SingleSlot;
}
bool IsFreeItem(ItemCategory c) {
    return InfoOf(c).kind == K::FreeItem;
}
bool IsColourMenu(ItemCategory c) {
    return InfoOf(c).kind == K::Colour;
}
bool AlwaysWorn(ItemCategory c) {
    // The kind test matters because Never is also the default of Removal, which the background and
    // colour rows keep.
    return IsSingleSlot(c) && InfoOf(c).removal == R::Never;
}
bool IsDraggableSlot(ItemCategory c) {
    // Free items are draggable too, so the flag alone would let them through.
    return IsSingleSlot(c) && InfoOf(c).draggable;
}
bool UsesSheet(ItemCategory c) {
    return InfoOf(c).sheetStills;
}
bool GetsCollider(ItemCategory c) {
    return InfoOf(c).draggable;
}

int DepthOf(ItemCategory c, int listIndex) {
    const int base = InfoOf(c).depth;
    // A pet at list index 3 gets 400 + 3 = 403; a shirt gets 4 whatever index is passed.
    return IsFreeItem(c) ? base + listIndex : base;
}

std::string_view TemplatePath(ItemCategory c) {
    return InfoOf(c).templatePath;
}

std::string_view TagOf(ItemCategory c) {
    return IsFreeItem(c) ? InfoOf(c).name : std::string_view{};
}

std::string_view ItemNamePrefix(ItemCategory c) {
    std::string_view path = TemplatePath(c);
    // Without a template path find returns npos, and adding 1 wraps it to 0, so the result is the
    // empty view rather than an out-of-range substr.
    return path.substr(path.find('/') + 1);  // "Prefab/Image_Pet" -> "Image_Pet"
}

}  // namespace items
