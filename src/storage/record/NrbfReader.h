// Reads a SaveData record from an MS-NRBF stream written by this game or by .NET's binary formatter.
#pragma once

#include <cstdint>
#include <span>

#include "storage/record/DecodeError.h"
#include "storage/record/SaveData.h"

namespace storage {

// Free-item arrays longer than this are refused (the editor holds 200 items per kind).
inline constexpr size_t kMaxItemArrayLength = 65536;
// Objects written inside other objects' values deeper than this are refused.
inline constexpr int kMaxNesting = 32;

// Reads the stream up to its MessageEnd record and ignores whatever follows. Every record type that can occur
// in a stream of one object graph is understood; the root object must be a class named "SaveData" (any
// library). Members are matched by name: unknown members are skipped, absent ones keep the new-record value.
// Nothing but the record is built from the stream, and every length and count is checked against the bytes
// that are left before anything is allocated. Errors name the fault and its byte offset in the stream:
// unknown or misplaced records, ids that do not resolve or repeat, members of the wrong type, per-figure
// arrays without exactly 2 entries, a free-item count outside its arrays, a missing MessageEnd.
Result<SaveData> ReadSaveDataStream(std::span<const uint8_t> stream);

}  // namespace storage
