/*
 * Pins down the rules that turn an item code such as "E0041B" into a category, a frame and a
 * resource path, along with the category table and the colour parser. The first character gives
 * the category, the fifth tells still from animated, and a sixth, where there is one, carries a
 * variant. The tests further down build on this: paths choose their folder by the fifth character,
 * and a shown item's category comes from its letter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "items/HtmlColour.h"
#include "items/ItemCategory.h"
#include "items/ItemCode.h"
#include "items/UiSprites.h"

namespace items {
namespace {

TEST(ItemCategory, LettersAndSlotTable) {
    EXPECT_EQ(LetterOf(ItemCategory::Eyebrow), 'A');
    EXPECT_EQ(LetterOf(ItemCategory::ColorHairBack), 'Z');
    EXPECT_EQ(CategoryFromLetter('V'), ItemCategory::Font);
    EXPECT_FALSE(CategoryFromLetter('a').has_value());
    EXPECT_FALSE(CategoryFromIndex(26).has_value());
    for (const auto& info : AllCategories()) EXPECT_EQ(info.letter, LetterOf(info.category));
    // The slots the delete button refuses, the draggable ones and the depths.
    for (auto c : {ItemCategory::Eyebrow, ItemCategory::Eye, ItemCategory::Mouth, ItemCategory::HairFront,
                   ItemCategory::Background, ItemCategory::ColorSkin})
        EXPECT_EQ(InfoOf(c).removal, Removal::Never) << InfoOf(c).name;
    EXPECT_EQ(InfoOf(ItemCategory::HairBack).removal, Removal::HideSlot);
    EXPECT_FALSE(InfoOf(ItemCategory::AccNecklace).draggable);
    EXPECT_TRUE(InfoOf(ItemCategory::AccGlass).draggable);
    // Both categories sit on the same scene object, so what it shows may belong to either tab;
    // ShownItemCategory, tested below, has to sort that out.
    EXPECT_EQ(InfoOf(ItemCategory::Pants).objects[0], InfoOf(ItemCategory::Pants2).objects[0]);
    EXPECT_EQ(DepthOf(ItemCategory::Shirt), 4);
    EXPECT_EQ(DepthOf(ItemCategory::EtcFront, 3), 603);
    EXPECT_EQ(DepthOf(ItemCategory::EtcBack, 5), 5);
    EXPECT_EQ(DepthOf(ItemCategory::Font, 0), 800);
    EXPECT_FALSE(GetsCollider(ItemCategory::HairBack));
    EXPECT_FALSE(GetsCollider(ItemCategory::AccEarring));
    EXPECT_TRUE(GetsCollider(ItemCategory::Shirt));
    EXPECT_EQ(TemplatePath(ItemCategory::SpeechBubble), "Prefab/Image_SpeechBubble");
    EXPECT_EQ(TagOf(ItemCategory::Pet), "Pet");
    EXPECT_TRUE(TemplatePath(ItemCategory::Shirt).empty());
}

// The columns the editor reads instead of category numbers, against the category table of the editor.
TEST(ItemCategory, ColumnsTheEditorReads) {
    using C = ItemCategory;
    // Collects matches in table order, so the vectors compared below must list their categories in
    // that order too.
    auto categoriesWhere = [](auto pred) {
        std::vector<C> out;
        for (const auto& info : AllCategories())
            if (pred(info)) out.push_back(info.category);
        return out;
    };
    EXPECT_EQ(categoriesWhere([](const CategoryInfo& i) { return AlwaysWorn(i.category); }),
              (std::vector<C>{C::Eyebrow, C::Eye, C::Mouth, C::HairFront}));
    EXPECT_EQ(categoriesWhere([](const CategoryInfo& i) { return IsDraggableSlot(i.category); }),
              (std::vector<C>{C::Shirt, C::Pants, C::Pants2, C::Pose, C::Socks, C::Shoes, C::AccBag,
                              C::AccHairband, C::AccGlass}));
    EXPECT_EQ(categoriesWhere([](const CategoryInfo& i) { return i.layer != LayerChoice::None; }),
              (std::vector<C>{C::Shirt, C::Shoes, C::AccNecklace}));
    EXPECT_EQ(categoriesWhere([](const CategoryInfo& i) { return i.mirrorNegatesX; }).size(), 17u + 2u)
        << "every single slot, wings and speech bubbles";
    EXPECT_EQ(categoriesWhere([](const CategoryInfo& i) { return i.shiftedForOne; }),
              (std::vector<C>{C::EtcFront, C::EtcBack, C::Pet, C::Font}));
    // Two rows make one item here: a table of six rows holds three bubbles, and item 2 starts at
    // row 4.
    EXPECT_EQ(categoriesWhere([](const CategoryInfo& i) { return i.rowsPerItem == 2; }),
              (std::vector<C>{C::SpeechBubble, C::ColorHairFront, C::ColorHairBack}));
    EXPECT_EQ(InfoOf(C::ColorHairBack).rowsOf, C::ColorHairFront) << "both hair menus show the one palette";
    EXPECT_EQ(InfoOf(C::ColorSkin).colour, ColourKind::Skin);
    EXPECT_EQ(InfoOf(C::ColorHairBack).colour, ColourKind::HairBack);
    EXPECT_EQ(InfoOf(C::Pants2).slot, FigurePart::Pants);
    EXPECT_EQ(InfoOf(C::Pose).slot, FigurePart::PoseBase);
    EXPECT_EQ(InfoOf(C::Background).slot, FigurePart::None);
    EXPECT_EQ(ItemNamePrefix(C::SpeechBubble), "Image_SpeechBubble");
    // -1 marks a category that is not a free item, so the result must be tested before it is used
    // as an index.
    EXPECT_EQ(FreeItemKindIndex(C::EtcFront), 0);
    EXPECT_EQ(FreeItemKindIndex(C::Font), 4);
    EXPECT_EQ(FreeItemKindIndex(C::Shirt), -1);
}

TEST(ItemCode, StillAnimatedAndVariants) {
    EXPECT_TRUE(IsStill("G0010"));
    EXPECT_TRUE(IsAnimated("B0031"));
    // Both questions get a no here, so "not still" cannot be taken to mean animated.
    EXPECT_FALSE(IsStill("G001"));  // too short to say
    EXPECT_FALSE(IsAnimated("G001"));
    EXPECT_TRUE(FaceAdormentAboveBody("D0010D"));
    EXPECT_FALSE(FaceAdormentAboveBody("D0060F"));
    EXPECT_FALSE(FaceAdormentAboveBody("D0060"));
    EXPECT_TRUE(PoseKeepsOwnColours("J0060O"));
    EXPECT_TRUE(PoseFollowsSkin("J0010H"));
    EXPECT_FALSE(PoseFollowsSkin("J0030N"));
}

TEST(ItemCode, FrameNameRule) {
    // Only the fifth character changes and the suffix B stays. Going back, a frame digit other
    // than 0 becomes 1, the form the tables use for an animated row: E0043B leads to E0041B.
    EXPECT_EQ(FrameName("E0041B", '3'), "E0043B");
    EXPECT_EQ(RowCodeOfSpriteName("E0043B"), "E0041B");
    EXPECT_EQ(RowCodeOfSpriteName("G0010"), "G0010");  // a still name is its own code
    EXPECT_EQ(RowCodeOfSpriteName("AB"), "AB");
}

TEST(ItemCode, PantsRule) {
    EXPECT_EQ(PantsCategory("H0030"), ItemCategory::Pants);
    EXPECT_EQ(PantsCategory("I0020"), ItemCategory::Pants2);
    // Pants2 is the fallback and not just the match for I: an unrelated letter gets it, and so
    // does an empty code with no letter to read.
    EXPECT_EQ(PantsCategory("X"), ItemCategory::Pants2);
    EXPECT_EQ(PantsCategory(""), ItemCategory::Pants2);
}

TEST(ItemCode, ShownItemCategoryIsTheOtherTabOnlyForTheSameObject) {
    struct Case {
        ItemCategory open;
        const char* shown;
        ItemCategory want;
    } cases[] = {
        {ItemCategory::Pants, "I0030", ItemCategory::Pants2},  // a skirt shown while trousers are open
        {ItemCategory::Pants2, "H0021", ItemCategory::Pants},  // an animated frame of trousers
        {ItemCategory::Pants, "H0030", ItemCategory::Pants},
        {ItemCategory::Shirt, "H0030", ItemCategory::Shirt},  // another object's letter: the open tab
        {ItemCategory::Shirt, "", ItemCategory::Shirt},       // nothing shown
        {ItemCategory::HairFront, "F0010B", ItemCategory::HairFront},
        {ItemCategory::Pants, "R0010", ItemCategory::Pants},  // a free item's letter
    };
    // The shown letter wins over the open tab only when both categories use the same object. With
    // Pants open, I0030 gives Pants2; with Shirt open, H0030 belongs to another object and the
    // answer stays Shirt.
    for (const Case& c : cases)
        EXPECT_EQ(ShownItemCategory(c.open, c.shown), c.want) << c.shown << " while " << Index(c.open);
}

TEST(ItemCode, ResourcePaths) {
    // Still pets share one sheet, so T0020 leads to Images/T/T, while T0011 has an animation of
    // its own. Hair parts and pose lines swap the last letter: F0031B asked for A becomes F0031A,
    // and J0010H becomes J0010C.
    struct Case {
        std::string got, want;
    } cases[] = {
        {TablePath(ItemCategory::Shirt), "Data/DataG"},
        {StillPath("G0010"), "Images/G/G0010"},
        {AnimationPath("B0031"), "ImagesAni/B/B0031"},
        {SheetPath(ItemCategory::Pet), "Images/T/T"},
        {ItemResourcePath("T0020"), "Images/T/T"},
        {ItemResourcePath("T0011"), "ImagesAni/T/T0011"},
        {ItemResourcePath("U0010"), "Images/U/U0010"},  // bubbles use the still-image rule
        {HairPartPath("E0010B", 'L'), "Images/E/E0010L"},
        {HairPartPath("F0031B", 'A'), "ImagesAni/F/F0031A"},
        {PoseLinePath("J0010H"), "Images/J/J0010C"},
        {PoseLinePath("J0021H"), "ImagesAni/J/J0021C"},
        {BackgroundPath("W0090"), "Images/W/W0090"},
        {ui::SpriteName(60), "060"},
        {ui::SpriteName(130), "130"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    // The two values fit a pair of neighbouring sprites for each tab, off at 2k and on at 2k + 1:
    // 2 × 3 = 6 and 2 × 25 + 1 = 51.
    EXPECT_EQ(ui::TabOn(25), 51);
    EXPECT_EQ(ui::TabOff(3), 6);
}

TEST(HtmlColour, ParsesWithAndWithoutAlpha) {
    // Six digits leave the alpha at 255, fully opaque; eight set it from the last pair, where 80
    // is 128. Digits are read in either case and written back in upper case.
    auto rgb = ParseHtmlColour("#FF8000");
    ASSERT_TRUE(rgb.Ok());
    EXPECT_EQ(rgb.colour, (Rgba{255, 128, 0, 255}));
    auto rgba = ParseHtmlColour("#0a0B0c80");
    ASSERT_TRUE(rgba.Ok());
    EXPECT_EQ(rgba.colour, (Rgba{10, 11, 12, 128}));
    EXPECT_EQ(ToHtmlColour(rgba.colour), "#0A0B0C80");
}

TEST(HtmlColour, MalformedStringsAreErrors) {
    // The cases in turn: no text, no digits, no #, five and seven digits, a letter beyond F in the
    // red and in the alpha pair, and a colour name.
    for (const char* bad : {"", "#", "FF8000", "#FF800", "#FF80000", "#GG8000", "#FF8000FZ", "red"}) {
        const auto r = ParseHtmlColour(bad);
        EXPECT_FALSE(r.Ok()) << bad;
        EXPECT_NE(r.error.find("malformed colour"), std::string::npos) << bad;
    }
}

}  // namespace
}  // namespace items
