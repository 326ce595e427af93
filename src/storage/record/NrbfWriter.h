// Writes a SaveData record as an MS-NRBF stream, record for record as .NET's binary formatter writes it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "storage/record/SaveData.h"

namespace storage {

// The library that the stream names as the home of the SaveData class: the default library of a C# game's
// scripts, so that records move both ways between this game and C# builds of the same record.
inline constexpr std::string_view kSaveDataLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The stream alone: header, library, the class with its member types and inline values, the arrays in
// object-id order, the end record. Empty free-item arrays (not created) are written as null members; a string
// value seen before is written as a reference to its first object; runs of null entries use the null-run
// records. Strings that are not well-formed UTF-8 are written with U+FFFD in place of the bad bytes.
std::vector<uint8_t> WriteSaveDataStream(const SaveData& record,
                                         std::string_view libraryName = kSaveDataLibraryName);

// The capacity of the memory buffer that a stream of `length` bytes leaves behind: 256 bytes, doubled until
// the stream fits.
size_t MemoryBufferCapacity(size_t length);

}  // namespace storage
