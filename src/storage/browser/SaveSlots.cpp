#include "storage/browser/SaveSlots.h"

#include "engine/prefs/PlayerPrefs.h"
#include "storage/record/SaveDataCodec.h"
#include "storage/record/SlotKeys.h"

namespace storage {

using engine::PlayerPrefs;

std::vector<std::string> ReadAllSlotTexts() {
    std::vector<std::string> texts;
    texts.reserve(kSlotCount);
    for (int n = 0; n < kSlotCount; ++n) texts.push_back(PlayerPrefs::GetString(SlotKey(n), kEmptySlotText));
    return texts;
}

std::string WriteSlot(int index, const SaveData& record) {
    std::string text = EncodeSaveData(record);
    PlayerPrefs::SetString(SlotKey(index), text);
    return text;
}

void DeleteSlot(int index) {
    PlayerPrefs::SetString(SlotKey(index), kEmptySlotText);
    PlayerPrefs::SetString(TitleKey(index), "");
    PlayerPrefs::Save();
}

std::string ReadTitle(int index) {
    return PlayerPrefs::GetString(TitleKey(index), "");
}

void WriteTitle(int index, std::string_view title) {
    PlayerPrefs::SetString(TitleKey(index), title);
}

}  // namespace storage
