// The per-category item layout table: rows of code, image size, collider and position.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace items {

// One row; fields in declaration order, as the table files name them.
struct Contents {
    int32_t iNumber = 0;  // row number, never read by the editor
    std::string sCode;    // item code, or a colour string / picture name in the palette and background tables
    int32_t iWidth = 0, iHeight = 0;                  // image rectangle, layout units
    int32_t iWidthCollider = 0, iHeightCollider = 0;  // box collider (draggable categories)
    int32_t iOffsetX = 0, iOffsetY = 0;               // collider offset from the item's centre
    int32_t iXPosition = 0, iYPosition = 0;           // local position when dressed from a menu
    bool operator==(const Contents&) const = default;
};

struct PeloraData {
    std::vector<Contents> Llist;

    // Index of the first row whose code equals `code`, or nullopt.
    std::optional<size_t> FindCode(std::string_view code) const;
    // The row an object showing `spriteName` stands for (frame character folded to "1"); row 0 when none.
    size_t RowOfSpriteName(std::string_view spriteName) const;
    // Row index of the first exact code match, row 0 when none (the outfit record's lookup).
    size_t RowOfCode(std::string_view code) const;
};

// Speech-bubble menu button k: the bubble row and its text row.
constexpr size_t BubbleRow(size_t k) {
    return 2 * k;
}
constexpr size_t BubbleTextRow(size_t k) {
    return 2 * k + 1;
}
// Hair colour k: base colour row and line colour row of the hair palette.
constexpr size_t HairBaseRow(size_t k) {
    return 2 * k;
}
constexpr size_t HairLineRow(size_t k) {
    return 2 * k + 1;
}

// Where and why a table did not parse. line/column are 1-based positions in the text (0 when the fault
// is in the structure rather than the syntax; then `pointer` names the JSON element).
struct TableError {
    std::string path;
    size_t line = 0, column = 0;
    std::string pointer;
    std::string message;
    std::string Text() const;  // "<path>:<line>:<column>: <message>" or "<path>: <pointer>: <message>"
};

struct TableResult {
    PeloraData table;
    std::optional<TableError> error;
    bool Ok() const { return !error.has_value(); }
};

// Parses a table file's text: {"Llist": [ {"iNumber": 0, "sCode": "...", "iWidth": ..., ...}, ... ]}.
// `path` only names the source in errors.
TableResult ParsePeloraData(std::string_view text, std::string_view path);
// The text form of a table (two-space indented JSON, fields in declaration order).
std::string SerialisePeloraData(const PeloraData& table);

}  // namespace items
