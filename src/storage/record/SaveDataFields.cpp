/*
 * Holds the member table of the record as a compile-time constant and finds rows in it by name.
 * Each row comes from one macro use, which hands a member's spelling and pointer to the overload
 * of Describe that fits the member's type. A lookup searches a second, sorted table, built on the
 * first call, and returns the position in the declaration-ordered one. Renaming a member of
 * SaveData therefore renames its row, and a lookup by the old name finds nothing.
 */
#include "storage/record/SaveDataFields.h"

#include <algorithm>

namespace storage {
namespace {

// The type of the member pointer alone selects the overload and with it the kind: &SaveData::iEyeX
// points to a FigureInts, so its row gets FieldKind::FigureInts. A member of a new type needs its
// own overload, kind and pointer.
constexpr FieldInfo Describe(std::string_view name, int32_t SaveData::*m) {
    // The other pointers keep their nullptr defaults, so the assignment below leaves exactly one
    // set.
    FieldInfo f{name, FieldKind::Int32};
    f.int32 = m;
    return f;
}
constexpr FieldInfo Describe(std::string_view name, bool SaveData::*m) {
    FieldInfo f{name, FieldKind::Bool};
    f.boolean = m;
    return f;
}
constexpr FieldInfo Describe(std::string_view name, FigureStrings SaveData::*m) {
    FieldInfo f{name, FieldKind::FigureStrings};
    f.figureStrings = m;
    return f;
}
constexpr FieldInfo Describe(std::string_view name, FigureInts SaveData::*m) {
    FieldInfo f{name, FieldKind::FigureInts};
    f.figureInts = m;
    return f;
}
constexpr FieldInfo Describe(std::string_view name, FigureBools SaveData::*m) {
    FieldInfo f{name, FieldKind::FigureBools};
    f.figureBools = m;
    return f;
}
// Can stand beside the FigureStrings overload because the one alias is a vector and the other an
// array; if both named the same type, the two would be one function defined twice.
constexpr FieldInfo Describe(std::string_view name, ItemStrings SaveData::*m) {
    FieldInfo f{name, FieldKind::ItemStrings};
    f.itemStrings = m;
    return f;
}
constexpr FieldInfo Describe(std::string_view name, ItemInts SaveData::*m) {
    FieldInfo f{name, FieldKind::ItemInts};
    f.itemInts = m;
    return f;
}
constexpr FieldInfo Describe(std::string_view name, ItemBools SaveData::*m) {
    FieldInfo f{name, FieldKind::ItemBools};
    f.itemBools = m;
    return f;
}

// Takes name and pointer from the same token, so they cannot disagree, and a misspelt member does
// not compile.
#define PELORA_FIELD(member) Describe(#member, &SaveData::member)

// The rows must follow the declaration order of SaveData, which the compiler does not check. A row
// too many fails to compile, but a missing one leaves an empty-named Int32 row with a null pointer
// at the end, so kSaveDataFieldCount has to change together with the rows.
constexpr std::array<FieldInfo, kSaveDataFieldCount> kFields{{
    PELORA_FIELD(iGameMode),
    PELORA_FIELD(bChanged),
    PELORA_FIELD(sHairBack),
    PELORA_FIELD(sFaceAdorment),
    PELORA_FIELD(sEyebrow),
    PELORA_FIELD(sEye),
    PELORA_FIELD(sMouth),
    PELORA_FIELD(sShirt),
    PELORA_FIELD(sPants),
    PELORA_FIELD(sPose),
    PELORA_FIELD(sHairFront),
    PELORA_FIELD(sSocks),
    PELORA_FIELD(sShoes),
    PELORA_FIELD(sAccGlass),
    PELORA_FIELD(sAccHairband),
    PELORA_FIELD(sAccNecklace),
    PELORA_FIELD(sAccEarring),
    PELORA_FIELD(sAccBag),
    PELORA_FIELD(iHairBackX),
    PELORA_FIELD(iFaceAdormentX),
    PELORA_FIELD(iEyebrowX),
    PELORA_FIELD(iEyeX),
    PELORA_FIELD(iMouthX),
    PELORA_FIELD(iShirtX),
    PELORA_FIELD(iPantsX),
    PELORA_FIELD(iPoseX),
    PELORA_FIELD(iHairFrontX),
    PELORA_FIELD(iSocksX),
    PELORA_FIELD(iShoesX),
    PELORA_FIELD(iAccGlassX),
    PELORA_FIELD(iAccHairbandX),
    PELORA_FIELD(iAccNecklaceX),
    PELORA_FIELD(iAccEarringX),
    PELORA_FIELD(iAccBagX),
    PELORA_FIELD(iHairBackY),
    PELORA_FIELD(iFaceAdormentY),
    PELORA_FIELD(iEyebrowY),
    PELORA_FIELD(iEyeY),
    PELORA_FIELD(iMouthY),
    PELORA_FIELD(iShirtY),
    PELORA_FIELD(iPantsY),
    PELORA_FIELD(iPoseY),
    PELORA_FIELD(iHairFrontY),
    PELORA_FIELD(iSocksY),
    PELORA_FIELD(iShoesY),
    PELORA_FIELD(iAccGlassY),
    PELORA_FIELD(iAccHairbandY),
    PELORA_FIELD(iAccNecklaceY),
    PELORA_FIELD(iAccEarringY),
    PELORA_FIELD(iAccBagY),
    PELORA_FIELD(iBackgroundIndex),
    PELORA_FIELD(iCountEtcFront),
    PELORA_FIELD(iCountEtcBack),
    PELORA_FIELD(iCountPet),
    PELORA_FIELD(iCountSpeechBubble),
    PELORA_FIELD(iCountFont),
    PELORA_FIELD(sEtcFront),
    PELORA_FIELD(sEtcBack),
    PELORA_FIELD(sPet),
    PELORA_FIELD(sSpeechBubble),
    PELORA_FIELD(sSpeechBubbleText),
    PELORA_FIELD(sFont),
    PELORA_FIELD(iEtcFrontX),
    PELORA_FIELD(iEtcBackX),
    PELORA_FIELD(iPetX),
    PELORA_FIELD(iSpeechBubbleX),
    PELORA_FIELD(iFontX),
    PELORA_FIELD(iEtcFrontY),
    PELORA_FIELD(iEtcBackY),
    PELORA_FIELD(iPetY),
    PELORA_FIELD(iSpeechBubbleY),
    PELORA_FIELD(iFontY),
    PELORA_FIELD(iColorSkinIndex),
    PELORA_FIELD(iColorHairFrontIndex),
    PELORA_FIELD(iColorHairBackIndex),
    PELORA_FIELD(bMHairBack),
    PELORA_FIELD(bMFaceAdorment),
    PELORA_FIELD(bMEyebrow),
    PELORA_FIELD(bMEye),
    PELORA_FIELD(bMMouth),
    PELORA_FIELD(bMShirt),
    PELORA_FIELD(bMPants),
    PELORA_FIELD(bMPose),
    PELORA_FIELD(bMHairFront),
    PELORA_FIELD(bMSocks),
    PELORA_FIELD(bMShoes),
    PELORA_FIELD(bMAccGlass),
    PELORA_FIELD(bMAccHairband),
    PELORA_FIELD(bMAccNecklace),
    PELORA_FIELD(bMAccEarring),
    PELORA_FIELD(bMAccBag),
    PELORA_FIELD(bMEtcFront),
    PELORA_FIELD(bMEtcBack),
    PELORA_FIELD(bMPet),
    PELORA_FIELD(bMSpeechBubble),
    PELORA_FIELD(bMFont),
    PELORA_FIELD(iLayerShirt),
    PELORA_FIELD(iLayerShoes),
    PELORA_FIELD(iLayerNecklace),
}};

#undef PELORA_FIELD

// Names sorted for the lookup by name, each with its index in declaration order.
struct NameIndex {
    // Views the string literal made by the macro, which lives as long as the program.
    std::string_view name;
    int index;
};

std::array<NameIndex, kSaveDataFieldCount> SortedNames() {
    std::array<NameIndex, kSaveDataFieldCount> sorted{};
    for (int i = 0; i < kSaveDataFieldCount; ++i) sorted[i] = {kFields[i].name, i};
    // Compares character codes, so capitals come before small letters and iEyeY before iEyebrowX.
    // Members of one struct have distinct names, so no ties arise.
    std::sort(sorted.begin(), sorted.end(),
              [](const NameIndex& a, const NameIndex& b) { return a.name < b.name; });
    return sorted;
}

}  // namespace

const std::array<FieldInfo, kSaveDataFieldCount>& SaveDataFields() {
    return kFields;
}

std::optional<int> FindSaveDataField(std::string_view name) {
    // Sorted once, on the first call; later calls only search.
    static const std::array<NameIndex, kSaveDataFieldCount> sorted = SortedNames();
    // Must use the same order as the sort in SortedNames, or the binary search misses names that
    // are there.
    auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                               [](const NameIndex& entry, std::string_view key) { return entry.name < key; });
    // lower_bound gives the first name not less than the key, which may be another one: "iEyeZ"
    // lands on iEyebrowX. A key beyond the last name gives end(), which must be ruled out before
    // it is dereferenced.
    if (it == sorted.end() || it->name != name) return std::nullopt;
    return it->index;
}

}  // namespace storage
