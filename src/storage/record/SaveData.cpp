#include "storage/record/SaveData.h"

#include <algorithm>

namespace storage {

void SaveData::CreateMultiItemArrays(int32_t count) {
    const size_t n = static_cast<size_t>(std::max<int32_t>(count, 0));
    for (ItemStrings* list : {&sEtcFront, &sEtcBack, &sPet, &sSpeechBubble, &sSpeechBubbleText, &sFont}) {
        list->assign(n, std::nullopt);
    }
    for (ItemInts* list : {&iEtcFrontX, &iEtcBackX, &iPetX, &iSpeechBubbleX, &iFontX, &iEtcFrontY, &iEtcBackY,
                           &iPetY, &iSpeechBubbleY, &iFontY}) {
        list->assign(n, 0);
    }
    for (ItemBools* list : {&bMEtcFront, &bMEtcBack, &bMPet, &bMSpeechBubble, &bMFont})
        list->assign(n, false);
}

}  // namespace storage
