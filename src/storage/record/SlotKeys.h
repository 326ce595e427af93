// The preference keys and texts of the 600 outfit slots.
#pragma once

#include <string>
#include <string_view>

namespace storage {

inline constexpr int kSlotCount = 600;

// The text of a slot that holds no outfit; an absent entry counts as this too.
inline constexpr std::string_view kEmptySlotText = "empty";

// "SaveData" followed by the slot index in decimal.
inline std::string SlotKey(int index) {
    return "SaveData" + std::to_string(index);
}
// "Title" followed by the slot index in decimal.
inline std::string TitleKey(int index) {
    return "Title" + std::to_string(index);
}

// Most code points a slot's title holds: what the title field lays out in one go. The field stops typing
// there, and a longer stored title is shown cut to it.
inline constexpr int kTitleLimit = 30;

// The key of the slot last saved or loaded.
inline constexpr std::string_view kCurrentDataKey = "CurrentData";

}  // namespace storage
