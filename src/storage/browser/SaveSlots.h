// The 600 outfit slots and their titles in the preference store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "storage/record/SaveData.h"

namespace storage {

// Every slot's stored text, "empty" where the store holds none.
std::vector<std::string> ReadAllSlotTexts();
// What the disk holds for a slot: a change still on its way there does not show.
std::string StoredSlotText(int index);

// Each write puts its change into the store and flushes it at once. When the flush fails (now, or after
// waiting for another program's lock) the change is dropped again, so the slot keeps what the disk holds.
// A flush that waits reports `waiting`; `engine::PlayerPrefs::Outcome` tells later how it ended.
engine::PrefsStatus WriteSlot(int index, const SaveData& record);
// Empties a slot and its title.
engine::PrefsStatus DeleteSlot(int index);
engine::PrefsStatus WriteTitle(int index, std::string_view title);

// The title the disk holds, cut to what the title field holds (with a log line when it was longer).
std::string ReadTitle(int index);

}  // namespace storage
