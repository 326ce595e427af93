// The record's own logic: new-record values, the save and load steps, the item lookup, the writer's rules.
#include <gtest/gtest.h>

#include <cmath>

#include "storage/record/Base64.h"
#include "storage/record/NrbfReader.h"
#include "storage/record/NrbfWriter.h"
#include "storage/record/RecordLogic.h"
#include "storage/record/SaveDataCodec.h"
#include "storage/record/SaveDataFields.h"

namespace storage {
namespace {

TEST(NewRecord, HoldsTheValuesOfAFreshScene) {
    SaveData r;
    EXPECT_EQ(r.iLayerShirt, (FigureInts{1, 1}));
    EXPECT_EQ(r.iLayerShoes, (FigureInts{0, 0}));
    EXPECT_EQ(r.iLayerNecklace, (FigureInts{1, 1}));
    EXPECT_FALSE(r.sShirt[0].has_value());
    // Empty vectors are how the record expresses "never created"; CreateMultiItemArrays below
    // gives them their length.
    EXPECT_TRUE(r.sEtcFront.empty()) << "free-item arrays are not created with the record";

    r.CreateMultiItemArrays(kMaxItemCount);
    for (const FieldInfo& f : SaveDataFields()) {
        if (f.kind == FieldKind::ItemStrings) {
            // The literal also pins kMaxItemCount to 200, so changing the constant fails here.
            EXPECT_EQ((r.*f.itemStrings).size(), 200u) << f.name;
        }
        if (f.kind == FieldKind::ItemInts) {
            EXPECT_EQ((r.*f.itemInts).size(), 200u) << f.name;
        }
        if (f.kind == FieldKind::ItemBools) {
            EXPECT_EQ((r.*f.itemBools).size(), 200u) << f.name;
        }
    }
}

TEST(ItemLookup, FirstExactMatchElseTheFirstRow) {
    struct Row {
        std::string sCode;
    };
    // "G0021" stands at rows 1 and 3 to show that the first match wins.
    const std::vector<Row> rows{{"G0010"}, {"G0021"}, {"G0030"}, {"G0021"}};
    EXPECT_EQ(FindItemIndex(rows, "G0021"), 1);
    EXPECT_EQ(FindItemIndex(rows, "G0030"), 2);
    EXPECT_EQ(FindItemIndex(rows, "G002"), 0) << "a prefix is no match";
    EXPECT_EQ(FindItemIndex(rows, "G9990"), 0);
    // Even an empty list yields 0, so a caller must make sure there is a row before using the
    // index.
    EXPECT_EQ(FindItemIndex(std::vector<Row>{}, "G0010"), 0);
}

// Two categories share the single sPants field, and the code tells them apart: "H0010" selects
// Pants, while the "I" code, "none" and the empty text select Pants2. The one stored mirror flag
// goes to the slot of that category and the other slot stays false.
TEST(Pants, CodeDecidesTheCategoryAndWhereTheMirrorFlagGoes) {
    struct Case {
        const char* code;
        items::ItemCategory category;
        bool flag7, flag8;
    };
    for (const Case& c : {Case{"H0010", items::ItemCategory::Pants, true, false},
                          Case{"I0031", items::ItemCategory::Pants2, false, true},
                          Case{"none", items::ItemCategory::Pants2, false, true},
                          Case{"", items::ItemCategory::Pants2, false, true}}) {
        SaveData r;
        r.sPants[1] = c.code;
        r.bMPants[1] = true;
        EXPECT_EQ(CategoryOf(FigureParts()[6], c.code), c.category) << c.code;
        const auto flags = MirrorFlagsForLoad(r, 1);
        constexpr auto kPants = static_cast<size_t>(items::Index(items::ItemCategory::Pants));
        constexpr auto kPants2 = static_cast<size_t>(items::Index(items::ItemCategory::Pants2));
        EXPECT_EQ(flags[kPants], c.flag7) << c.code;
        EXPECT_EQ(flags[kPants2], c.flag8) << c.code;
        // Only figure 1 was given a mirror flag, so nothing may show up for figure 0.
        EXPECT_FALSE(MirrorFlagsForLoad(r, 0)[kPants2]) << "the other figure keeps its own flag";
    }
}

TEST(Positions, TruncatedTowardZero) {
    // Rounding down would give -13 here; both signs move toward zero.
    EXPECT_EQ(TruncatePosition(-12.7), -12);
    EXPECT_EQ(TruncatePosition(12.7), 12);
    EXPECT_EQ(TruncatePosition(-0.4), 0);
    // Converting NaN or a value beyond the range to an int is undefined in C++, so these cases
    // need handling before the cast: NaN becomes 0, and too large values stop at the nearest
    // limit.
    EXPECT_EQ(TruncatePosition(std::nan("")), 0);
    EXPECT_EQ(TruncatePosition(1e12), INT32_MAX);
    EXPECT_EQ(TruncatePosition(-1e12), INT32_MIN);
}

TEST(ItemCodes, AnimatedItemsAreStoredUnderTheirAnimation) {
    // Position 4, counted from zero, decides: '0' in "R0030" keeps the name itself, while '3' in
    // "R0033" makes the second argument the stored code.
    EXPECT_EQ(ItemCodeOf("R0030", "ignored"), "R0030");
    EXPECT_EQ(ItemCodeOf("R0033", "R0031"), "R0031")
        << "a frame's name carries its own character at position 4";
    EXPECT_EQ(ItemCodeOf("R00", "R0031"), "R00") << "a name without position 4 counts as still";
}

TEST(SaveSteps, HiddenPartBecomesNoneAndKeepsItsPlace) {
    SaveData r;
    const FigurePart& socks = FigureParts()[9];
    // The part is picked by its place in the table; this check stops the test if the table is
    // reordered.
    ASSERT_EQ(socks.name, "Socks");
    StoreFigurePart(r, 0, socks, WornPart{"K0010", -12, 30, true});
    // No worn part means hidden. Only the code changes to "none"; the position and mirror flag
    // from the call before stay, so the part can return to the same place.
    StoreFigurePart(r, 0, socks, std::nullopt);
    EXPECT_EQ(r.sSocks[0], "none");
    EXPECT_EQ(r.iSocksX[0], -12);
    EXPECT_EQ(r.iSocksY[0], 30);
    EXPECT_TRUE(r.bMSocks[0]);
    EXPECT_FALSE(r.sSocks[1].has_value());
}

TEST(SaveSteps, FewerItemsThanBeforeLeaveNoStaleEntries) {
    SaveData r;
    r.CreateMultiItemArrays(kMaxItemCount);
    const FreeItemKind& bubbles = FreeItemKinds()[3];
    ASSERT_EQ(bubbles.name, "SpeechBubble");
    StoreFreeItems(
        r, bubbles,
        std::vector<PlacedItem>{
            {"U0010", 1, 2, true, "안녕"}, {"U0020", 3, 4, false, "hi"}, {"U0010", 5, 6, true, "x"}});
    // Clearing comes between the two stores because the second one has a single item: entries 1
    // and 2 of the first store must not outlive it.
    ClearFreeItems(r);
    StoreFreeItems(r, bubbles, std::vector<PlacedItem>{{"U0030", 7, 8, false, "one"}});

    SaveData expected;
    expected.CreateMultiItemArrays(kMaxItemCount);
    expected.iCountSpeechBubble = 1;
    expected.sSpeechBubble[0] = "U0030";
    expected.sSpeechBubbleText[0] = "one";
    expected.iSpeechBubbleX[0] = 7;
    expected.iSpeechBubbleY[0] = 8;
    // Compares the whole record, so a text, position or flag left behind in entries 1 and 2 fails
    // the test, not only a wrong count.
    EXPECT_TRUE(r == expected);
}

TEST(SaveSteps, MoreItemsThanTheArraysHoldAreKept) {
    SaveData r;
    r.CreateMultiItemArrays(2);
    const FreeItemKind& pets = FreeItemKinds()[2];
    StoreFreeItems(r, pets, std::vector<PlacedItem>(3, PlacedItem{"T0010", 1, 1, false, ""}));
    EXPECT_EQ(r.iCountPet, 3);
    // The arrays grew from 2 to 3 entries instead of dropping the third pet.
    EXPECT_EQ(FreeItemCapacity(r, pets), 3u);
    // The reader refuses a count beyond its arrays, so decoding succeeds only if the Pet arrays
    // grew along with iCountPet.
    ASSERT_TRUE(DecodeSaveData(EncodeSaveData(r)));
}

TEST(LoadSteps, PartsComeInLoadOrderWithNoneHidden) {
    SaveData r;
    r.sPants[0] = "H0040";
    r.sAccGlass[0] = "none";
    r.iAccGlassX[0] = 44;
    const auto parts = PartsToLoad(r, 0);
    std::vector<std::string_view> names;
    // p.part is an index into FigureParts(), not a position in load order; the names are looked up
    // to make the order readable.
    for (const PartToLoad& p : parts) names.push_back(FigureParts()[p.part].name);
    EXPECT_EQ(names, (std::vector<std::string_view>{"Eyebrow", "Eye", "Mouth", "FaceAdorment", "HairFront",
                                                    "HairBack", "Shirt", "Pants", "Pose", "Socks", "Shoes",
                                                    "AccNecklace", "AccEarring", "AccBag", "AccHairband",
                                                    "AccGlass"}));
    EXPECT_EQ(parts[7].category, items::ItemCategory::Pants);
    // A hidden part is still listed, with its stored position, so the list has the same length
    // whatever is worn.
    EXPECT_TRUE(parts[15].hidden);
    EXPECT_EQ(parts[15].x, 44);
    EXPECT_FALSE(parts[0].hidden) << "a null code is not \"none\"; it loads as the first item";
}

TEST(LoadSteps, OnlySpeechBubblesCarryText) {
    SaveData r;
    r.CreateMultiItemArrays(4);
    r.iCountEtcFront = 1;
    r.sEtcFront[0] = "Q0030";
    r.iCountSpeechBubble = 2;
    r.sSpeechBubble[0] = r.sSpeechBubble[1] = "T0020";
    r.sSpeechBubbleText[1] = "こんにちは 😀";
    r.bMSpeechBubble[1] = true;
    const auto front = FreeItemsToLoad(r, FreeItemKinds()[0]);
    ASSERT_EQ(front.size(), 1u);
    EXPECT_EQ(front[0].code, "Q0030");
    EXPECT_EQ(front[0].text, "");
    const auto bubbles = FreeItemsToLoad(r, FreeItemKinds()[3]);
    ASSERT_EQ(bubbles.size(), 2u);
    // The text of bubble 0 was never set; the null entry arrives as an empty string.
    EXPECT_EQ(bubbles[0].text, "");
    EXPECT_EQ(bubbles[1].text, "こんにちは 😀");
    EXPECT_TRUE(bubbles[1].mirror);
    r.iCountPet = 9;  // more than the arrays hold: only what exists is loaded
    // 9 is counted but the arrays were created with 4 entries, so the smaller number bounds the
    // loop.
    EXPECT_EQ(FreeItemsToLoad(r, FreeItemKinds()[2]).size(), 4u);
}

// A record with every kind of value survives the text form unchanged, the null and empty entries apart.
TEST(TextForm, RoundTripKeepsEveryValue) {
    SaveData r;
    r.CreateMultiItemArrays(kMaxItemCount);
    r.iGameMode = 4;
    r.bChanged = true;
    r.sShirt = {"G0031", ""};
    r.iShirtX = {INT32_MIN, INT32_MAX};
    r.bMShirt = {true, false};
    r.iCountSpeechBubble = 2;
    r.sSpeechBubble[0] = "U0010";
    r.sSpeechBubble[1] = "U0010";
    // More than 127 bytes, so the length prefix takes more than one byte; the rest mixes
    // characters of one to four UTF-8 bytes.
    r.sSpeechBubbleText[0] = std::string(300, 'a') + "“quoted” & \\ \t ÄÖÜ 中文 🎀";
    r.sSpeechBubbleText[1] = "";
    r.iLayerNecklace = {0, 1};
    const std::string text = EncodeSaveData(r);
    Result<SaveData> back = DecodeSaveData(text);
    ASSERT_TRUE(back) << back.Error().Describe();
    EXPECT_TRUE(back.Value() == r);
    // The text encodes the whole memory buffer, so its decoded size is the buffer's capacity and
    // not the length of the stream.
    EXPECT_EQ(DecodeBase64(text).Value().size(), MemoryBufferCapacity(WriteSaveDataStream(r).size()));
}

TEST(TextForm, RecordWithoutFreeItemArraysWritesThemAsNull) {
    SaveData r;
    r.iBackgroundIndex = 3;
    Result<SaveData> back = DecodeSaveData(EncodeSaveData(r));
    ASSERT_TRUE(back) << back.Error().Describe();
    // Arrays written as null must come back empty, not as arrays of some default length.
    EXPECT_TRUE(back.Value() == r);
}

TEST(TextForm, BrokenUtf8IsStoredWithReplacementCharacters) {
    SaveData r;
    r.CreateMultiItemArrays(1);
    r.iCountSpeechBubble = 1;
    // 0xE2 0x82 is the start of a three-byte character that breaks off, and 0xFF never occurs in
    // UTF-8. The cut sequence becomes one replacement character, not one per byte.
    r.sSpeechBubbleText[0] = "ok\xE2\x82 cut\xFF";
    Result<SaveData> back = DecodeSaveData(EncodeSaveData(r));
    ASSERT_TRUE(back) << back.Error().Describe();
    EXPECT_EQ(back.Value().sSpeechBubbleText[0], "ok\xEF\xBF\xBD cut\xEF\xBF\xBD");
}

TEST(MemoryBuffer, StartsAt256AndDoubles) {
    EXPECT_EQ(MemoryBufferCapacity(0), 256u);
    EXPECT_EQ(MemoryBufferCapacity(256), 256u);
    EXPECT_EQ(MemoryBufferCapacity(257), 512u);
    // Doubling from 256 passes 8192, which is too small for 12452, and stops at 16384.
    EXPECT_EQ(MemoryBufferCapacity(12452), 16384u);
    EXPECT_EQ(MemoryBufferCapacity(16385), 32768u);
}

TEST(Fields, TableFollowsTheDeclarationOrder) {
    const auto& fields = SaveDataFields();
    EXPECT_EQ(fields.front().name, "iGameMode");
    // A fixed index in the middle notices a field inserted or removed before it, even if both ends
    // still match.
    EXPECT_EQ(fields[50].name, "iBackgroundIndex");
    EXPECT_EQ(fields.back().name, "iLayerNecklace");
    // The lookup must give back the same index for each field, which also fails if two fields
    // share a name.
    for (int i = 0; i < kSaveDataFieldCount; ++i) EXPECT_EQ(FindSaveDataField(fields[i].name), i);
    EXPECT_FALSE(FindSaveDataField("sExtra"));
}

}  // namespace
}  // namespace storage
