/*
 * Keeps a slot as two preference strings, record text and title, under keys built from its index.
 * Reads go through GetStoredString; a write sets its strings and then names exactly those keys to
 * SaveOrRevert, so a failed flush undoes that write alone.
 */
#include "storage/browser/SaveSlots.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "storage/record/SaveDataCodec.h"
#include "storage/record/SlotKeys.h"
#include "base/Utf8.h"

namespace storage {

using engine::PlayerPrefs;

std::vector<std::string> ReadAllSlotTexts() {
    std::vector<std::string> texts;
    texts.reserve(kSlotCount);
    for (int n = 0; n < kSlotCount; ++n) texts.push_back(StoredSlotText(n));
    return texts;
}

std::string StoredSlotText(int index) {
    return PlayerPrefs::GetStoredString(SlotKey(index), kEmptySlotText);
}

engine::PrefsStatus WriteSlot(int index, const SaveData& record) {
    PlayerPrefs::SetString(SlotKey(index), EncodeSaveData(record));
    return PlayerPrefs::SaveOrRevert({SlotKey(index)});
}

engine::PrefsStatus DeleteSlot(int index) {
    // The slot gets the empty marker rather than losing its key, and both keys go into one flush
    // so that record and title stand or fall together.
    PlayerPrefs::SetString(SlotKey(index), kEmptySlotText);
    PlayerPrefs::SetString(TitleKey(index), "");
    return PlayerPrefs::SaveOrRevert({SlotKey(index), TitleKey(index)});
}

engine::PrefsStatus WriteTitle(int index, std::string_view title) {
    PlayerPrefs::SetString(TitleKey(index), base::utf8::Prefix(title, kTitleLimit));
    return PlayerPrefs::SaveOrRevert({TitleKey(index)});
}

std::string ReadTitle(int index) {
    const std::string stored = PlayerPrefs::GetStoredString(TitleKey(index), "");
    const std::string_view shown = base::utf8::Prefix(stored, kTitleLimit);
    // Sizes are in bytes while the limit counts characters, so comparing the two sizes is what
    // shows that something was cut.
    if (shown.size() < stored.size())
        engine::Log::Warning("slot " + std::to_string(index + 1) + ": its title of " +
                             std::to_string(stored.size()) + " bytes is shown cut to " +
                             std::to_string(kTitleLimit) + " characters");
    return std::string(shown);
}

}  // namespace storage
