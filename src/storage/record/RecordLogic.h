// The editor-independent steps of filling a record from the scene (save) and rebuilding a scene from it
// (load). The editor glue reads the scene and calls these; they never touch scene objects themselves.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/record/RecordParts.h"
#include "storage/record/SaveData.h"

namespace storage {

// The code that marks a figure part as not worn.
inline constexpr std::string_view kNoneCode = "none";

// The category under which a part with this code is dressed and mirrored (the pants rule of
// items::PantsCategory, otherwise the part's).
items::ItemCategory CategoryOf(const FigurePart& part, std::string_view code);

// The code of a shown item: its still image's name, or for an animated item the name of its animation.
// A name too short to carry position 4 counts as still.
std::string_view ItemCodeOf(std::string_view imageName, std::string_view animationName);

// A scene position as the record stores it: truncated toward zero, clamped to the 32-bit range, NaN as 0.
int32_t TruncatePosition(double value);

// The first row of a layout table whose sCode equals the code exactly, else row 0 (the category's first
// item).
template <class Rows>
int FindItemIndex(const Rows& rows, std::string_view code) {
    int index = 0;
    for (const auto& row : rows) {
        if (std::string_view(row.sCode) == code) return index;
        ++index;
    }
    return 0;
}

// ---- save ----

// What the scene shows for one figure part.
struct WornPart {
    std::string code;
    int32_t x = 0;
    int32_t y = 0;
    bool mirror = false;
};

// Stores one part of one figure (0 or 1). A part that is not shown (nullopt) becomes "none" and keeps its
// earlier position and mirror entries.
void StoreFigurePart(SaveData& record, int figure, const FigurePart& part,
                     const std::optional<WornPart>& worn);

// One placed free item, in placing order.
struct PlacedItem {
    std::string code;
    int32_t x = 0;
    int32_t y = 0;
    bool mirror = false;
    std::string text;  // speech bubbles only
};

// Clears the entries that the counts claim (codes and texts to null, positions to 0, mirrors to false) and
// sets every count to 0, so a scene with fewer items than the record held leaves no stale entries.
void ClearFreeItems(SaveData& record);

// Stores a kind's placed items and sets its count. Arrays too short for the list are lengthened rather than
// dropping items.
void StoreFreeItems(SaveData& record, const FreeItemKind& kind, std::span<const PlacedItem> items);

// ---- load ----

// The mirror flags of the single slots for a figure, by category index. The pants flag goes to Pants or
// Pants2 by the pants code; the other of the two gets false.
std::array<bool, items::kSingleSlotCount> MirrorFlagsForLoad(const SaveData& record, int figure);

// One part to dress on load.
struct PartToLoad {
    int part = 0;                    // index into FigureParts()
    items::ItemCategory category{};  // the category to dress it under (pants rule applied)
    bool hidden = false;             // its code is "none": hide the part's base object
    std::string_view code;           // the stored code (a null entry reads as empty, which matches no row)
    int32_t x = 0;
    int32_t y = 0;
};

// The sixteen parts of a figure in load order.
std::array<PartToLoad, 16> PartsToLoad(const SaveData& record, int figure);

// One free item to place on load.
struct ItemToLoad {
    std::string_view code;
    int32_t x = 0;
    int32_t y = 0;
    bool mirror = false;
    std::string_view text;  // the speech bubble's text, empty for the other kinds
};

// A kind's stored items, as many as its count says (and its arrays hold).
std::vector<ItemToLoad> FreeItemsToLoad(const SaveData& record, const FreeItemKind& kind);

}  // namespace storage
