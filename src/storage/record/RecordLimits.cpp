/*
 * Repairs a decoded record in place so that its colour and background indices and its free items
 * fit the limits passed in. The indices come first, then the free-item kinds one after another.
 * Within a kind the count is lowered before the texts are checked, because the text loop runs up
 * to the lowered count.
 */
#include "storage/record/RecordLimits.h"

#include "storage/record/RecordParts.h"
#include "base/Utf8.h"

namespace storage {

namespace {

// Checked against the table before anything is computed from it (the hair rows are 2 × index and
// 2 × index + 1, which overflows for an index of 2^30 or more).
void FitIndex(int32_t& index, int rows, const std::string& what, std::vector<std::string>& changes) {
    // With 12 rows the valid values are 0 to 11, so both 12 and -1 are replaced.
    if (index >= 0 && index < rows) return;
    changes.push_back(what + " " + std::to_string(index) + " is not in its table of " + std::to_string(rows) +
                      "; the first one is used");
    index = 0;
}

template <class List>
void CutTo(List& list, size_t length) {
    if (list.size() > length) list.resize(length);
}

}  // namespace

std::vector<std::string> FitRecord(SaveData& record, const RecordLimits& limits) {
    std::vector<std::string> changes;
    for (size_t f = 0; f < 2; ++f) {
        const std::string figure = f == 0 ? "left figure" : "right figure";
        FitIndex(record.iColorSkinIndex[f], limits.skinColours, "skin colour of the " + figure, changes);
        // The limit counts colours, not rows: with 10 colours, index 9 is the last one and uses
        // rows 18 and 19.
        FitIndex(record.iColorHairFrontIndex[f], limits.hairColours, "front hair colour of the " + figure,
                 changes);
        FitIndex(record.iColorHairBackIndex[f], limits.hairColours, "back hair colour of the " + figure,
                 changes);
    }
    FitIndex(record.iBackgroundIndex, limits.backgrounds, "background", changes);

    // Clamped before the cast, as a negative int would turn into a huge size_t and nothing would
    // be cut.
    const auto most = static_cast<size_t>(std::max(limits.itemsPerKind, 0));
    for (const FreeItemKind& kind : FreeItemKinds()) {
        int32_t& count = record.*kind.count;
        if (count > limits.itemsPerKind) {
            changes.push_back(std::to_string(count) + " " + std::string(kind.name) + " items; the first " +
                              std::to_string(most) + " are loaded");
            count = limits.itemsPerKind;
        }
        // Done whatever the count says: a count of 10 over arrays of 300 still leaves 200 entries
        // when the limit is 200.
        CutTo(record.*kind.code, most);
        CutTo(record.*kind.x, most);
        CutTo(record.*kind.y, most);
        CutTo(record.*kind.mirror, most);
        if (!kind.text) continue;
        auto& texts = record.*kind.text;
        CutTo(texts, most);
        // The count may be negative or larger than the text array, so the loop is bounded by both.
        const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), texts.size());
        for (size_t i = 0; i < n; ++i) {
            if (!texts[i]) continue;
            const std::string_view kept = base::utf8::Prefix(*texts[i], static_cast<size_t>(limits.bubbleText));
            if (kept.size() == texts[i]->size()) continue;
            // Reported before the entry is replaced, since the message needs the old byte length.
            changes.push_back("speech bubble " + std::to_string(i + 1) + ": its text of " +
                              std::to_string(texts[i]->size()) + " bytes is cut to " +
                              std::to_string(limits.bubbleText) + " characters");
            texts[i] = std::string(kept);
        }
    }
    return changes;
}

}  // namespace storage
