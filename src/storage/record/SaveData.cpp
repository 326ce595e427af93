/*
 * Sets the length of the record's free-item arrays, all of them in one pass, so a create leaves
 * them equally long.
 */
#include "storage/record/SaveData.h"

#include <algorithm>

namespace storage {

namespace {

// Runs fn on each of the 21 free-item arrays.
template <typename Fn>
void ForEachItemArray(SaveData& r, Fn fn) {
    for (ItemStrings* list :
         {&r.sEtcFront, &r.sEtcBack, &r.sPet, &r.sSpeechBubble, &r.sSpeechBubbleText, &r.sFont})
        fn(*list);
    for (ItemInts* list : {&r.iEtcFrontX, &r.iEtcBackX, &r.iPetX, &r.iSpeechBubbleX, &r.iFontX, &r.iEtcFrontY,
                           &r.iEtcBackY, &r.iPetY, &r.iSpeechBubbleY, &r.iFontY})
        fn(*list);
    for (ItemBools* list : {&r.bMEtcFront, &r.bMEtcBack, &r.bMPet, &r.bMSpeechBubble, &r.bMFont}) fn(*list);
}

// Clamps before the cast: -1 becomes 0, where a bare cast to size_t would give a huge length.
size_t Entries(int32_t count) {
    return static_cast<size_t>(std::max<int32_t>(count, 0));
}

}  // namespace

void SaveData::CreateMultiItemArrays(int32_t count) {
    ForEachItemArray(*this, [n = Entries(count)](auto& list) { list.assign(n, {}); });
}

void SaveData::GrowMultiItemArrays(int32_t count) {
    ForEachItemArray(*this, [n = Entries(count)](auto& list) {
        // Without this test resize would cut longer lists: for n = 200, a list of 250 stays as it
        // is and one of 3 gains 197 entries.
        if (list.size() < n) list.resize(n);
    });
}

}  // namespace storage
