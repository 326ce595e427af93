/*
 * Holds the constant tables that tie figure parts and free-item kinds to their members of
 * SaveData, so that callers can loop over them through member pointers. FigureParts and
 * FigurePartLoadOrder belong together, since the second lists positions in the first. The tables
 * are static, so the references returned stay valid while the program runs.
 */
#include "storage/record/RecordParts.h"

#include <algorithm>

namespace storage {

// Builds the member names from the stem: Eye gives the name "Eye" and the members sEye, iEyeX,
// iEyeY and bMEye. A stem must be spelled as in SaveData, odd spellings included, or the entry
// does not compile.
#define PELORA_PART(stem, cat, always)                                                      \
    FigurePart {                                                                            \
#stem, items::ItemCategory::cat, always, &SaveData::s##stem, &SaveData::i##stem##X, \
            &SaveData::i##stem##Y, &SaveData::bM##stem                                      \
    }

// An entry's position is its part index, which the load order and PartToLoad::part use. Moving or
// inserting an entry means renumbering FigurePartLoadOrder.
const std::array<FigurePart, 16>& FigureParts() {
    static constexpr std::array<FigurePart, 16> kParts{{
        PELORA_PART(HairBack, HairBack, false),
        PELORA_PART(FaceAdorment, FaceAdorment, false),
        PELORA_PART(Eyebrow, Eyebrow, true),
        PELORA_PART(Eye, Eye, true),
        PELORA_PART(Mouth, Mouth, true),
        PELORA_PART(Shirt, Shirt, false),
        PELORA_PART(Pants, Pants, false),
        PELORA_PART(Pose, Pose, false),
        PELORA_PART(HairFront, HairFront, true),
        PELORA_PART(Socks, Socks, false),
        PELORA_PART(Shoes, Shoes, false),
        PELORA_PART(AccGlass, AccGlass, false),
        PELORA_PART(AccHairband, AccHairband, false),
        PELORA_PART(AccNecklace, AccNecklace, false),
        PELORA_PART(AccEarring, AccEarring, false),
        PELORA_PART(AccBag, AccBag, false),
    }};
    return kParts;
}

#undef PELORA_PART

// Must hold each index from 0 to 15 exactly once: PartsToLoad fills one result per entry, so a
// repeated index would load one part twice and leave another out.
const std::array<int, 16>& FigurePartLoadOrder() {
    // Indices of FigureParts(): eyebrow 2, eye 3, mouth 4, face adornment 1, front hair 8, back hair 0,
    // shirt 5, pants 6, pose 7, socks 9, shoes 10, necklace 13, earring 14, bag 15, hairband 12, glasses 11.
    static constexpr std::array<int, 16> kOrder{2, 3, 4, 1, 8, 0, 5, 6, 7, 9, 10, 13, 14, 15, 12, 11};
    return kOrder;
}

const std::array<FreeItemKind, 5>& FreeItemKinds() {
    // The entries are filled by position. The fifth value is the text array, null except for
    // SpeechBubble, so callers test it before use.
    static constexpr std::array<FreeItemKind, 5> kKinds{{
        {"EtcFront", items::ItemCategory::EtcFront, &SaveData::iCountEtcFront, &SaveData::sEtcFront, nullptr,
         &SaveData::iEtcFrontX, &SaveData::iEtcFrontY, &SaveData::bMEtcFront},
        {"EtcBack", items::ItemCategory::EtcBack, &SaveData::iCountEtcBack, &SaveData::sEtcBack, nullptr,
         &SaveData::iEtcBackX, &SaveData::iEtcBackY, &SaveData::bMEtcBack},
        {"Pet", items::ItemCategory::Pet, &SaveData::iCountPet, &SaveData::sPet, nullptr, &SaveData::iPetX,
         &SaveData::iPetY, &SaveData::bMPet},
        {"SpeechBubble", items::ItemCategory::SpeechBubble, &SaveData::iCountSpeechBubble,
         &SaveData::sSpeechBubble, &SaveData::sSpeechBubbleText, &SaveData::iSpeechBubbleX,
         &SaveData::iSpeechBubbleY, &SaveData::bMSpeechBubble},
        {"Font", items::ItemCategory::Font, &SaveData::iCountFont, &SaveData::sFont, nullptr,
         &SaveData::iFontX, &SaveData::iFontY, &SaveData::bMFont},
    }};
    return kKinds;
}

// The arrays of a kind can differ in length, so the shortest one sets how many indices are valid
// in all of them: lengths of 200, 200, 150 and 200 give 150.
size_t FreeItemCapacity(const SaveData& record, const FreeItemKind& kind) {
    size_t n = std::min({(record.*kind.code).size(), (record.*kind.x).size(), (record.*kind.y).size(),
                         (record.*kind.mirror).size()});
    if (kind.text) n = std::min(n, (record.*kind.text).size());
    return n;
}

}  // namespace storage
