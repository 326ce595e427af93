// The member table of SaveData: name, kind and place of each of its 99 members, in declaration order.
// The persisted form's writer and reader walk this table, so the record's layout has one home.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "storage/record/SaveData.h"

namespace storage {

enum class FieldKind : uint8_t {
    Int32,          // 32-bit integer
    Bool,           // boolean
    FigureStrings,  // string array of 2
    FigureInts,     // Int32 array of 2
    FigureBools,    // Boolean array of 2
    ItemStrings,    // string array of any length
    ItemInts,       // Int32 array of any length
    ItemBools,      // Boolean array of any length
};

struct FieldInfo {
    std::string_view name;
    FieldKind kind;
    // Exactly the pointer that matches `kind` is set.
    int32_t SaveData::*int32 = nullptr;
    bool SaveData::*boolean = nullptr;
    FigureStrings SaveData::*figureStrings = nullptr;
    FigureInts SaveData::*figureInts = nullptr;
    FigureBools SaveData::*figureBools = nullptr;
    ItemStrings SaveData::*itemStrings = nullptr;
    ItemInts SaveData::*itemInts = nullptr;
    ItemBools SaveData::*itemBools = nullptr;

    bool IsArray() const { return kind != FieldKind::Int32 && kind != FieldKind::Bool; }
    bool IsStringArray() const { return kind == FieldKind::FigureStrings || kind == FieldKind::ItemStrings; }
};

// All 99 members in declaration order.
const std::array<FieldInfo, kSaveDataFieldCount>& SaveDataFields();

// The index of the member with that name in SaveDataFields(), or nothing.
std::optional<int> FindSaveDataField(std::string_view name);

}  // namespace storage
