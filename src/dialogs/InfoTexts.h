#pragma once

#include <string>
#include <string_view>

namespace pelora {

// The three wordings of one text: Korean for language 2, Japanese for 1, the default for any other value.
struct Wordings {
    std::string_view korean, japanese, fallback;
    std::string_view For(int language) const {
        return language == 2 ? korean : language == 1 ? japanese : fallback;
    }
};

// The texts of the message window, by message.
namespace info_texts {
extern const Wordings kSaveOverwrite, kDeleteSave, kLoadEmpty, kLoadDamaged, kFailedSearch, kWarningReset,
    kWarningExit, kFailDelete, kLimitItemMaxcount, kCompletePicture, kCompleteMovie, kMovieFail;
// Delete-all question by free-item kind 0-4 (other items, wings, animals, speech bubbles, letters);
// nullptr for another kind.
const Wordings* DeleteAllItems(int kind);
}  // namespace info_texts

}  // namespace pelora
