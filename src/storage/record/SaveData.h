// storage/record/: the outfit record SaveData, its persisted form (MS-NRBF in Base64) and its pure logic.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// A string entry of the record. The persisted form tells a null reference from the empty string, and records
// written elsewhere use both, so the record keeps the difference: std::nullopt is the null entry.
using NullableString = std::optional<std::string>;

// The text of an entry, with a null entry read as the empty string.
inline std::string_view TextOf(const NullableString& entry) {
    return entry ? std::string_view(*entry) : std::string_view();
}

// Per-figure arrays: index 0 the left figure, 1 the right one, always both.
using FigureStrings = std::array<NullableString, 2>;
using FigureInts = std::array<int32_t, 2>;
using FigureBools = std::array<bool, 2>;

// Free-item arrays: created by CreateMultiItemArrays; empty until then (persisted as null references).
using ItemStrings = std::vector<NullableString>;
using ItemInts = std::vector<int32_t>;
using ItemBools = std::vector<bool>;

// The outfit record. The members keep their declaration order, which is also their order in the persisted
// form. A new record holds the values of a fresh scene: null codes, zero positions, shirt and necklace
// layer 1.
struct SaveData {
    int32_t iGameMode = 0;
    bool bChanged = false;

    FigureStrings sHairBack, sFaceAdorment, sEyebrow, sEye, sMouth, sShirt, sPants, sPose, sHairFront, sSocks,
        sShoes, sAccGlass, sAccHairband, sAccNecklace, sAccEarring, sAccBag;

    FigureInts iHairBackX{}, iFaceAdormentX{}, iEyebrowX{}, iEyeX{}, iMouthX{}, iShirtX{}, iPantsX{},
        iPoseX{}, iHairFrontX{}, iSocksX{}, iShoesX{}, iAccGlassX{}, iAccHairbandX{}, iAccNecklaceX{},
        iAccEarringX{}, iAccBagX{};
    FigureInts iHairBackY{}, iFaceAdormentY{}, iEyebrowY{}, iEyeY{}, iMouthY{}, iShirtY{}, iPantsY{},
        iPoseY{}, iHairFrontY{}, iSocksY{}, iShoesY{}, iAccGlassY{}, iAccHairbandY{}, iAccNecklaceY{},
        iAccEarringY{}, iAccBagY{};

    int32_t iBackgroundIndex = 0;
    int32_t iCountEtcFront = 0;
    int32_t iCountEtcBack = 0;
    int32_t iCountPet = 0;
    int32_t iCountSpeechBubble = 0;
    int32_t iCountFont = 0;

    ItemStrings sEtcFront, sEtcBack, sPet, sSpeechBubble, sSpeechBubbleText, sFont;
    ItemInts iEtcFrontX, iEtcBackX, iPetX, iSpeechBubbleX, iFontX;
    ItemInts iEtcFrontY, iEtcBackY, iPetY, iSpeechBubbleY, iFontY;

    FigureInts iColorSkinIndex{}, iColorHairFrontIndex{}, iColorHairBackIndex{};

    FigureBools bMHairBack{}, bMFaceAdorment{}, bMEyebrow{}, bMEye{}, bMMouth{}, bMShirt{}, bMPants{},
        bMPose{}, bMHairFront{}, bMSocks{}, bMShoes{}, bMAccGlass{}, bMAccHairband{}, bMAccNecklace{},
        bMAccEarring{}, bMAccBag{};
    ItemBools bMEtcFront, bMEtcBack, bMPet, bMSpeechBubble, bMFont;

    FigureInts iLayerShirt{1, 1};
    FigureInts iLayerShoes{0, 0};
    FigureInts iLayerNecklace{1, 1};

    // Creates the 21 free-item arrays with `count` entries each (null strings, zeros, false), replacing any
    // earlier ones. A negative count creates empty arrays.
    void CreateMultiItemArrays(int32_t count);
    // Lengthens every free-item array that is shorter than `count` with null strings, zeros and false,
    // keeping its entries; longer arrays keep their length. A save does this, so it always writes arrays of
    // full size whatever record was read before (one read from elsewhere may have short or no arrays).
    void GrowMultiItemArrays(int32_t count);

    bool operator==(const SaveData&) const = default;
};

// The number of members of the record and of its persisted class.
inline constexpr int kSaveDataFieldCount = 99;

// The game modes a record may name: 0 girl, 1 boy, 2 boy-boy, 3 girl-girl, 4 girl-boy.
inline constexpr int32_t kGameModeCount = 5;

// Free items per kind that the editor holds at most (GetMaxItemCount); the browser's record is created with
// it.
inline constexpr int32_t kMaxItemCount = 200;

}  // namespace storage
