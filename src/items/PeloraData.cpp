/*
 * Converts layout tables between JSON text and rows, and looks rows up by code. Parsing stops at
 * the first fault and hands back an error with no rows, so a table is never half loaded. One field
 * list drives both reading and writing, which keeps the two directions in step.
 */
#include "items/PeloraData.h"

#include <nlohmann/json.hpp>

#include "items/ItemCode.h"

namespace items {
namespace {

using nlohmann::ordered_json;

// Pairs a JSON key with the member it fills, so reader and writer loop over the fields instead of
// naming each.
struct Field {
    const char* name;
    int32_t Contents::*member;
};

// The order here is the order of these keys in written text. iNumber is handled apart because it
// may be absent, sCode because it is text.
constexpr Field kIntFields[] = {
    {"iWidth", &Contents::iWidth},
    {"iHeight", &Contents::iHeight},
    {"iWidthCollider", &Contents::iWidthCollider},
    {"iHeightCollider", &Contents::iHeightCollider},
    {"iOffsetX", &Contents::iOffsetX},
    {"iOffsetY", &Contents::iOffsetY},
    {"iXPosition", &Contents::iXPosition},
    {"iYPosition", &Contents::iYPosition},
};

// 1-based line and column of a byte offset.
void LineColumn(std::string_view text, size_t offset, size_t& line, size_t& column) {
    line = 1;
    column = 1;
    // Counts bytes, so a multi-byte UTF-8 character before the fault advances the column by more
    // than one. An offset past the end stops at the end of the text.
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

bool ReadInt(const ordered_json& row, const char* name, int32_t& out, std::string& message) {
    const auto it = row.find(name);
    if (it == row.end()) {
        message = std::string("missing field ") + name;
        return false;
    }
    // A number written with a fraction, such as 5.0, is refused too.
    if (!it->is_number_integer()) {
        message = std::string("field ") + name + " is not an integer";
        return false;
    }
    // Reading 64 bits first lets 3000000000 be refused instead of being cut to 32 bits.
    const auto v = it->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) {
        message = std::string("field ") + name + " is out of range";
        return false;
    }
    out = static_cast<int32_t>(v);
    return true;
}

}  // namespace

std::optional<size_t> PeloraData::FindCode(std::string_view code) const {
    for (size_t i = 0; i < Llist.size(); ++i)
        if (Llist[i].sCode == code) return i;
    return std::nullopt;
}

size_t PeloraData::RowOfSpriteName(std::string_view spriteName) const {
    // Row 0 also comes back for an empty table, so test Llist for emptiness before indexing with
    // the result.
    return FindCode(RowCodeOfSpriteName(spriteName)).value_or(0);
}

size_t PeloraData::RowOfCode(std::string_view code) const {
    return FindCode(code).value_or(0);
}

std::string TableError::Text() const {
    // Lines count from 1, so 0 means no text position was set.
    if (line > 0) return path + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    return path + ": " + (pointer.empty() ? std::string() : pointer + ": ") + message;
}

TableResult ParsePeloraData(std::string_view text, std::string_view path) {
    TableResult result;
    auto fail = [&](size_t offset, bool positioned, std::string pointer, std::string message) {
        TableError e;
        e.path = std::string(path);
        if (positioned) LineColumn(text, offset, e.line, e.column);
        e.pointer = std::move(pointer);
        e.message = std::move(message);
        result.error = std::move(e);
        result.table.Llist.clear();
        return result;
    };

    ordered_json doc;
    try {
        doc = ordered_json::parse(text.begin(), text.end());
    } catch (const ordered_json::parse_error& e) {
        // The parser's byte counts the character that failed; point at it.
        const size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        std::string what = e.what();
        const auto colon = what.find("syntax error");
        // Cuts the library's own prefix off the message, since the position is already reported by
        // line and column.
        return fail(offset, true, {}, colon == std::string::npos ? what : what.substr(colon));
    }
    if (!doc.is_object() || !doc.contains("Llist"))
        return fail(0, false, "/", "expected an object with \"Llist\"");
    const auto& list = doc["Llist"];
    if (!list.is_array()) return fail(0, false, "/Llist", "expected an array of rows");
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& row = list[i];
        const std::string where = "/Llist/" + std::to_string(i);
        if (!row.is_object()) return fail(0, false, where, "expected a row object");
        Contents c;
        std::string message;
        // An absent iNumber stays 0, but one that is present must be a valid integer.
        if (row.contains("iNumber") && !ReadInt(row, "iNumber", c.iNumber, message))
            return fail(0, false, where, message);
        const auto code = row.find("sCode");
        if (code == row.end() || !code->is_string()) return fail(0, false, where, "missing text field sCode");
        c.sCode = code->get<std::string>();
        for (const auto& f : kIntFields)
            if (!ReadInt(row, f.name, c.*(f.member), message)) return fail(0, false, where, message);
        result.table.Llist.push_back(std::move(c));
    }
    return result;
}

std::string SerialisePeloraData(const PeloraData& table) {
    // Made an array explicitly so that an empty table is written as [] and not null, which the
    // parser would refuse.
    ordered_json list = ordered_json::array();
    for (const auto& c : table.Llist) {
        ordered_json row;
        row["iNumber"] = c.iNumber;
        row["sCode"] = c.sCode;
        for (const auto& f : kIntFields) row[f.name] = c.*(f.member);
        list.push_back(std::move(row));
    }
    ordered_json doc;
    doc["Llist"] = std::move(list);
    return doc.dump(2) + "\n";
}

}  // namespace items
