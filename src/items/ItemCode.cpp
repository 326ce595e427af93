/*
 * Reads item codes by character position and builds resource paths from them. The first letter
 * picks the category and the folder, position 4 separates still from animated, and later letters
 * select variants. The path helpers only join text and do not check that a resource exists. Codes
 * shorter than five characters, such as kEmptyCode, count as neither still nor animated.
 */
#include "items/ItemCode.h"

namespace items {

std::optional<ItemCategory> CategoryOfCode(std::string_view code) {
    if (code.empty()) return std::nullopt;
    // kEmptyCode gives no category: 'n' lies 45 past 'A', beyond the last index.
    return CategoryFromLetter(code[0]);
}

bool IsStill(std::string_view code) {
    return code.size() > kStillPos && code[kStillPos] == '0';
}

bool IsAnimated(std::string_view code) {
    return code.size() > kStillPos && code[kStillPos] != '0';
}

char VariantAt(std::string_view code, size_t pos) {
    return pos < code.size() ? code[pos] : '\0';
}

std::string_view Code5(std::string_view code) {
    return code.substr(0, 5);
}

std::string FrameName(std::string_view code, char frame) {
    std::string name(code);
    if (name.size() > kStillPos) name[kStillPos] = frame;
    return name;
}

std::string RowCodeOfSpriteName(std::string_view spriteName) {
    std::string code(spriteName);
    // Any frame folds to the table's form: "G0013" becomes "G0011", while the still "G0010" stays
    // as it is.
    if (code.size() > kStillPos && code[kStillPos] != '0') code[kStillPos] = '1';
    return code;
}

ItemCategory PantsCategory(std::string_view code) {
    return !code.empty() && code[0] == 'H' ? ItemCategory::Pants : ItemCategory::Pants2;
}

ItemCategory ShownItemCategory(ItemCategory open, std::string_view code) {
    const auto named = CategoryOfCode(code);
    // Both must be single slots, because the other categories have slot None and would compare
    // equal. With Pants2 open, "H0010" yields Pants, since the two share one slot.
    const bool sameObject =
        named && IsSingleSlot(*named) && IsSingleSlot(open) && InfoOf(*named).slot == InfoOf(open).slot;
    return sameObject ? *named : open;
}

bool FaceAdormentAboveBody(std::string_view code) {
    return VariantAt(code) == 'D';
}
bool PoseKeepsOwnColours(std::string_view code) {
    return VariantAt(code) == 'O';
}
bool PoseFollowsSkin(std::string_view code) {
    return VariantAt(code) == 'H';
}

namespace {
std::string Letter(std::string_view code) {
    return code.empty() ? std::string("?") : std::string(1, code[0]);
}
}  // namespace

std::string TablePath(ItemCategory c) {
    return std::string("Data/Data") + LetterOf(c);
}

std::string StillPath(std::string_view code) {
    return "Images/" + Letter(code) + "/" + std::string(code);
}

std::string AnimationPath(std::string_view code) {
    return "ImagesAni/" + Letter(code) + "/" + std::string(code);
}

std::string SheetPath(ItemCategory c) {
    const std::string l(1, LetterOf(c));
    return "Images/" + l + "/" + l;
}

std::string HairPartPath(std::string_view code, char part) {
    // Variant letters are cut off before the part letter goes on: "E0010X" with 'B' gives
    // "Images/E/E0010B".
    const std::string name = std::string(Code5(code)) + part;
    return IsStill(code) ? StillPath(name) : AnimationPath(name);
}

std::string PoseLinePath(std::string_view code) {
    const std::string name = std::string(Code5(code)) + 'C';
    return IsStill(code) ? StillPath(name) : AnimationPath(name);
}

std::string BackgroundPath(std::string_view pictureName) {
    return "Images/W/" + std::string(pictureName);
}

std::string ItemResourcePath(std::string_view code) {
    // Tested first because only still items of the sheet kinds come from the sheet; an animated
    // one has its own path.
    if (IsAnimated(code)) return AnimationPath(code);
    const auto c = CategoryOfCode(code);
    if (c && UsesSheet(*c)) return SheetPath(*c);
    return StillPath(code);
}

}  // namespace items
