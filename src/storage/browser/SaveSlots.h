// The 600 outfit slots and their titles in the preference store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/record/SaveData.h"

namespace storage {

// Every slot's stored text, "empty" where the store holds none.
std::vector<std::string> ReadAllSlotTexts();

// Writes the record's persisted text under the slot's key and returns it. The caller flushes (by making the
// slot current), so the write and the flush are one operation.
std::string WriteSlot(int index, const SaveData& record);

// Empties a slot and its title and flushes.
void DeleteSlot(int index);

std::string ReadTitle(int index);
// Stored at once but not flushed: the next save, load or delete carries it to the disk.
void WriteTitle(int index, std::string_view title);

}  // namespace storage
