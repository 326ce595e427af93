// The persisted text of a record: its MS-NRBF stream with the memory buffer's zero tail, in Base64.
#pragma once

#include <string>
#include <string_view>

#include "storage/record/DecodeError.h"
#include "storage/record/SaveData.h"

namespace storage {

// The text stored under a slot's key. The encoded bytes are the whole memory buffer the record was written
// into: the stream, then zero bytes up to the buffer's capacity (256 bytes, doubled until the stream fits).
std::string EncodeSaveData(const SaveData& record);

// Reads a stored text: Base64 faults give the character offset in the text, stream faults the byte offset
// in the decoded stream (see ReadSaveDataStream). A record whose game mode is none of the five is refused
// too (offset 0): the editor would switch to a mode it does not have.
Result<SaveData> DecodeSaveData(std::string_view text);

}  // namespace storage
