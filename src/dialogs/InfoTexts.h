#pragma once

#include "app/Wordings.h"

namespace pelora {

// The texts of the message window, by message.
namespace info_texts {
extern const Wordings kSaveOverwrite, kDeleteSave, kLoadEmpty, kLoadDamaged, kFailedSearch, kWarningReset,
    kWarningExit, kFailDelete, kLimitItemMaxcount, kCompletePicture, kCompleteMovie, kMovieFail;
// A slot or its title that could not be written to disk, a slot that could not be emptied, and a store of
// saved outfits that could not be read at all.
extern const Wordings kSaveFailed, kDeleteFailed, kStoreUnavailable;
// Delete-all question by free-item kind 0-4 (other items, wings, animals, speech bubbles, letters);
// nullptr for another kind.
const Wordings* DeleteAllItems(int kind);
}  // namespace info_texts

}  // namespace pelora
