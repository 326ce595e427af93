/*
 * Moves figure parts and free items between plain scene values and a SaveData record, driven by
 * the member pointers in the part and kind tables. When saving, ClearFreeItems has to run before
 * StoreFreeItems: it finds the old entries by the old counts and then sets those counts to 0,
 * which would wipe out newly stored items. When loading, the parts and items returned hold string
 * views, so the record must outlive them and keep its strings unchanged while they are in use.
 */
#include "storage/record/RecordLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "items/ItemCode.h"

namespace storage {

using items::ItemCategory;

ItemCategory CategoryOf(const FigurePart& part, std::string_view code) {
    return part.category == ItemCategory::Pants ? items::PantsCategory(code) : part.category;
}

std::string_view ItemCodeOf(std::string_view imageName, std::string_view animationName) {
    return items::IsAnimated(imageName) ? animationName : imageName;
}

int32_t TruncatePosition(double value) {
    // NaN would fail both range checks below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    // Casting a double outside the int32_t range is undefined, so the limits are compared as
    // doubles, which hold both exactly. For example, 3e9 gives 2147483647 and -2.7 gives -2.
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(t);
}

void StoreFigurePart(SaveData& record, int figure, const FigurePart& part,
                     const std::optional<WornPart>& worn) {
    const auto f = static_cast<size_t>(figure);
    if (!worn) {
        (record.*part.code)[f] = std::string(kNoneCode);
        return;
    }
    (record.*part.code)[f] = worn->code;
    (record.*part.x)[f] = worn->x;
    (record.*part.y)[f] = worn->y;
    (record.*part.mirror)[f] = worn->mirror;
}

void ClearFreeItems(SaveData& record) {
    for (const FreeItemKind& kind : FreeItemKinds()) {
        int32_t& count = record.*kind.count;
        // A negative count becomes 0 before the cast, and the shortest array caps the rest: a
        // count of 5 over arrays of 3 clears 3 entries.
        const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), FreeItemCapacity(record, kind));
        for (size_t i = 0; i < n; ++i) {
            (record.*kind.code)[i].reset();
            if (kind.text) (record.*kind.text)[i].reset();
            (record.*kind.x)[i] = 0;
            (record.*kind.y)[i] = 0;
            (record.*kind.mirror)[i] = false;
        }
        count = 0;
    }
}

void StoreFreeItems(SaveData& record, const FreeItemKind& kind, std::span<const PlacedItem> items) {
    const size_t n = items.size();
    // Never shrinks a list: with 200 entries and 3 items the length stays 200, and the count alone
    // marks where the items end. Entries from n on keep what they held.
    auto grow = [n](auto& list) {
        if (list.size() < n) list.resize(n);
    };
    grow(record.*kind.code);
    grow(record.*kind.x);
    grow(record.*kind.y);
    grow(record.*kind.mirror);
    if (kind.text) grow(record.*kind.text);
    for (size_t i = 0; i < n; ++i) {
        (record.*kind.code)[i] = items[i].code;
        (record.*kind.x)[i] = items[i].x;
        (record.*kind.y)[i] = items[i].y;
        (record.*kind.mirror)[i] = items[i].mirror;
        if (kind.text) (record.*kind.text)[i] = items[i].text;
    }
    // The record's count is an int32_t, so the size is capped before it is narrowed.
    record.*kind.count = static_cast<int32_t>(std::min<size_t>(n, std::numeric_limits<int32_t>::max()));
}

std::array<bool, items::kSingleSlotCount> MirrorFlagsForLoad(const SaveData& record, int figure) {
    const auto f = static_cast<size_t>(figure);
    std::array<bool, items::kSingleSlotCount> flags{};
    // Gives a reference into the array, so the assignments below write to it. Slots that no figure
    // part maps to stay false from the initialisation.
    auto at = [&flags](ItemCategory c) -> bool& { return flags[static_cast<size_t>(items::Index(c))]; };
    for (const FigurePart& part : FigureParts()) {
        const bool flag = (record.*part.mirror)[f];
        if (part.category == ItemCategory::Pants) {
            // The record has one pants flag for two slots, so the code decides which slot receives
            // it. A set flag with a Pants2 code gives false for Pants and true for Pants2.
            const ItemCategory pants = items::PantsCategory(TextOf((record.*part.code)[f]));
            at(ItemCategory::Pants) = pants == ItemCategory::Pants && flag;
            at(ItemCategory::Pants2) = pants == ItemCategory::Pants2 && flag;
        } else {
            at(part.category) = flag;
        }
    }
    return flags;
}

std::array<PartToLoad, 16> PartsToLoad(const SaveData& record, int figure) {
    const auto f = static_cast<size_t>(figure);
    std::array<PartToLoad, 16> out{};
    const auto& parts = FigureParts();
    const auto& order = FigurePartLoadOrder();
    // Here k is the place in the load order and order[k] the index into the parts table: at k = 3
    // the part is number 1.
    for (size_t k = 0; k < order.size(); ++k) {
        const FigurePart& part = parts[static_cast<size_t>(order[k])];
        PartToLoad& p = out[k];
        p.part = order[k];
        p.code = TextOf((record.*part.code)[f]);
        // Needs the code set just above, because the pants category depends on it.
        p.category = CategoryOf(part, p.code);
        p.hidden = p.code == kNoneCode;
        p.x = (record.*part.x)[f];
        p.y = (record.*part.y)[f];
    }
    return out;
}

std::vector<ItemToLoad> FreeItemsToLoad(const SaveData& record, const FreeItemKind& kind) {
    // Items that the count claims beyond the shortest array are left out rather than read out of
    // range.
    const size_t n =
        std::min(static_cast<size_t>(std::max(record.*kind.count, 0)), FreeItemCapacity(record, kind));
    std::vector<ItemToLoad> out(n);
    for (size_t i = 0; i < n; ++i) {
        out[i].code = TextOf((record.*kind.code)[i]);
        out[i].x = (record.*kind.x)[i];
        out[i].y = (record.*kind.y)[i];
        out[i].mirror = (record.*kind.mirror)[i];
        // Kinds without texts have a null member pointer, which must not be applied to the record;
        // their text stays empty.
        if (kind.text) out[i].text = TextOf((record.*kind.text)[i]);
    }
    return out;
}

}  // namespace storage
