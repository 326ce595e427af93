// Dressing each kind of slot from the item buttons: still and animated items, hair parts, both pose variants,
// the face adornment's two placements, a speech bubble's row pair.
#include "GameSceneFixture.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "items/HtmlColour.h"
#include "items/ItemCode.h"

namespace game_test {
namespace {

// Puts items on through their buttons and compares the slot objects with the table rows they came
// from: sprite or animation, tint, position and place among their siblings. The tests look for a
// fitting row with FindRow and a predicate on the item code, so they follow the data instead of
// fixed row numbers. Still is the commonest of these: a code is still when its fifth character is
// '0', and one of four characters or fewer is not. Some tests pick twice in one scene, to show
// that the second item clears what the first left behind.
bool Still(const std::string& code) {
    return code.size() > 4 && code[4] == '0';
}

// Turns a colour code from the tables into the engine's colour, so that an expected tint can be
// compared directly with an image's.
engine::Color Colour(const std::string& code) {
    auto c = items::ParseHtmlColour(code).colour;
    return engine::Color::FromBytes(c.r, c.g, c.b, c.a);
}

// The object must exist and carry an Image, as the component is used without a check.
engine::Color TintOf(testing_support::GameHarness& h, const std::string& object) {
    return h.Object(object).GetComponent<engine::Image>()->color;
}

// An accessory is known by its resource, not by a table field: the path of hair part 'A' must
// exist as .png for a still code or as .json for an animated one.
bool HasAccessory(const std::string& code) {
    const std::string path = items::HairPartPath(code, 'A');
    return engine::Resources::Exists(path, Still(code) ? ".png" : ".json");
}

using DressingTest = GameSceneTest;

TEST_F(DressingTest, StillShirtGetsItsSpriteColliderDepthAndPlaceAboveTheSocks) {
    Boot();
    const int row = FindRow(6, Still);
    ASSERT_GE(row, 0);
    PickItem(6, row);
    engine::GameObject& shirt = H().Object("GO_Shirt0");
    const auto& r = *Gc().Row(6, row);
    EXPECT_TRUE(shirt.ActiveSelf());
    EXPECT_EQ(SpriteOf("GO_Shirt0"), r.sCode);
    EXPECT_EQ(shirt.LocalPosition(), (engine::Vec3{float(r.iXPosition), float(r.iYPosition), 4}));
    auto* collider = shirt.GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    // Size and offset both come from the row; a collider left from the prefab or from another item
    // would fail here.
    EXPECT_EQ(collider->size, (engine::Vec2{float(r.iWidthCollider), float(r.iHeightCollider)}));
    EXPECT_EQ(collider->offset, (engine::Vec2{float(r.iOffsetX), float(r.iOffsetY)}));
    // Default layer choices: shoes, pants, shirt directly above the socks.
    const int socks = H().Object("GO_Socks0").SiblingIndex();
    // The three indices are counted from the socks, so the test holds wherever the socks
    // themselves stand.
    EXPECT_EQ(H().Object("GO_Shoes0").SiblingIndex(), socks + 1);
    EXPECT_EQ(H().Object("GO_Pants0").SiblingIndex(), socks + 2);
    EXPECT_EQ(shirt.SiblingIndex(), socks + 3);
    EXPECT_EQ(H().Publisher().Count("TJCustomEvent"), 1u);
}

TEST_F(DressingTest, AnimatedItemIsDrivenByTheAnimationNamedLikeItsCode) {
    Boot();
    int category = -1, row = -1;
    // Tried in this order until one has an animated row, as a pack need not have one in every
    // category. If none has, the ASSERT below stops the test before -1 is used as an index.
    for (int c : {6, 7, 10, 11, 14, 15, 16, 12, 13, 3}) {
        row = FindRow(c, [](const std::string& code) { return !Still(code); });
        if (row >= 0) {
            category = c;
            break;
        }
    }
    ASSERT_GE(category, 0) << "the pack has no animated single-slot item";
    PickItem(category, row);
    engine::GameObject* slot = Gc().SlotObject(category, 0);
    EXPECT_TRUE(slot->ActiveSelf());
    EXPECT_EQ(AnimationOf(slot->Name()), CodeOf(category, row));
    // Time for the animation to put its own frames into the sprite.
    H().Seconds(1.0);
    // The frames show the code with their own character at position 4.
    const std::string frame = SpriteOf(slot->Name());
    ASSERT_EQ(frame.size(), CodeOf(category, row).size());
    // The fifth character changes with the frame, so only the four before it and the length are
    // compared.
    EXPECT_EQ(frame.substr(0, 4), CodeOf(category, row).substr(0, 4));
}

// The accessory is turned on by the first pick and must be turned off by the second; starting with
// the plain hair would not show that.
TEST_F(DressingTest, FrontHairWithAndWithoutAccessory) {
    Boot();
    const int with = FindRow(4, HasAccessory);
    const int without = FindRow(4, [](const std::string& c) { return !HasAccessory(c); });
    ASSERT_GE(with, 0);
    ASSERT_GE(without, 0);
    const auto& hair = Gc().LD_Data[24].Llist;
    ASSERT_GE(hair.size(), 2u);

    PickItem(4, with);
    const std::string code = CodeOf(4, with);
    EXPECT_TRUE(H().Object("GO_HairFrontAcc0").ActiveSelf());
    EXPECT_TRUE(H().Object("GO_HairFrontLine0").ActiveSelf());
    // Part sprites take the first five characters of the code and a letter: "abcd0" gives "abcd0L"
    // and "abcd0A". Animated hair is left out, since its sprite depends on the current frame.
    if (Still(code)) {
        EXPECT_EQ(SpriteOf("GO_HairFrontLine0"), code.substr(0, 5) + "L");
        EXPECT_EQ(SpriteOf("GO_HairFrontAcc0"), code.substr(0, 5) + "A");
    }
    // Row 0 of list 24 colours the base and row 1 the line.
    EXPECT_EQ(TintOf(H(), "GO_HairFrontBase0"), Colour(hair[0].sCode));
    EXPECT_EQ(TintOf(H(), "GO_HairFrontLine0"), Colour(hair[1].sCode));
    EXPECT_EQ(TintOf(H(), "GO_HairFrontAcc0"), engine::Color::White()) << "the accessory is never tinted";
    // Base and line lie on top of each other, so their sizes must match.
    EXPECT_EQ(H().Object("GO_HairFrontLine0").Size(), H().Object("GO_HairFrontBase0").Size());

    PickItem(4, without);
    EXPECT_FALSE(H().Object("GO_HairFrontAcc0").ActiveSelf());
    EXPECT_TRUE(H().Object("GO_HairFrontLine0").ActiveSelf());
}

TEST_F(DressingTest, BackHairShowsItsBaseInTheBackHairContainer) {
    Boot();
    PickItem(5, 0);
    engine::GameObject& base = H().Object("GO_HairBackBase0");
    EXPECT_TRUE(base.ActiveSelf());
    EXPECT_EQ(base.Parent(), &H().Object("GO_GameObjectLeftHairBack"));
    EXPECT_TRUE(H().Object("GO_HairBackLine0").ActiveSelf());
}

// The pose with a line goes first, so that the second pick has a line to hide and a skin tint to
// reset to white.
TEST_F(DressingTest, PoseKeepingItsColoursAndPoseWithLine) {
    Boot();
    const int own = FindRow(9, items::PoseKeepsOwnColours);
    // Still is asked for as well, because the line's sprite name is checked below.
    const int lined =
        FindRow(9, [](const std::string& c) { return !items::PoseKeepsOwnColours(c) && Still(c); });
    ASSERT_GE(own, 0);
    ASSERT_GE(lined, 0);

    PickItem(9, lined);
    EXPECT_TRUE(H().Object("GO_PoseLine0").ActiveSelf());
    EXPECT_EQ(SpriteOf("GO_PoseLine0"), CodeOf(9, lined).substr(0, 5) + "C");
    EXPECT_EQ(TintOf(H(), "GO_PoseBase0"), Colour(Gc().GetColorSkinCode(0)));

    PickItem(9, own);
    EXPECT_TRUE(H().Object("GO_PoseBase0").ActiveSelf());
    EXPECT_FALSE(H().Object("GO_PoseLine0").ActiveSelf());
    EXPECT_EQ(TintOf(H(), "GO_PoseBase0"), engine::Color::White());
    // Pose base before necklace before bag (necklace over the pose by default).
    const int bag = H().Object("GO_AccBag0").SiblingIndex();
    // With the bag at index 10, the necklace must be at 9 and the pose base at 8.
    EXPECT_EQ(H().Object("GO_AccNecklace0").SiblingIndex(), bag - 1);
    EXPECT_EQ(H().Object("GO_PoseBase0").SiblingIndex(), bag - 2);
}

TEST_F(DressingTest, FaceAdormentLiesAboveTheBodyOrBelowTheSocksByItsVariant) {
    Boot();
    const int above = FindRow(3, items::FaceAdormentAboveBody);
    const int below = FindRow(3, [](const std::string& c) { return !items::FaceAdormentAboveBody(c); });
    ASSERT_GE(above, 0);
    ASSERT_GE(below, 0);
    PickItem(3, above);
    // Moving one object among its siblings can shift the others, so both indices are read afresh
    // after each pick.
    EXPECT_EQ(H().Object("GO_FaceAdorment0").SiblingIndex(), H().Object("GO_Body0").SiblingIndex() + 1);
    PickItem(3, below);
    EXPECT_EQ(H().Object("GO_FaceAdorment0").SiblingIndex(), H().Object("GO_Socks0").SiblingIndex() - 1);
    EXPECT_TRUE(H().Object("GO_FaceAdorment0").ActiveSelf());
}

TEST_F(DressingTest, SpeechBubbleReadsItsRowPair) {
    Boot();
    const auto& rows = Gc().LD_Data[20].Llist;
    ASSERT_GE(rows.size(), 4u);
    // Two rows make one bubble: 2k is the bubble and 2k + 1 its text. Six rows give k = 2, rows 4
    // and 5. At least four rows keep k above 0, where a lookup that forgot to double k would go
    // unnoticed.
    const int k = static_cast<int>(rows.size() / 2) - 1;  // the last bubble
    PickItem(20, k);
    ASSERT_EQ(Gc().listSpeechBubble.size(), 1u);
    engine::GameObject* bubble = Gc().listSpeechBubble[0];
    EXPECT_EQ(bubble->Name(), "Image_SpeechBubble0");
    EXPECT_EQ(bubble->Tag(), "SpeechBubble");
    const auto& b = rows[2 * k];
    const auto& t = rows[2 * k + 1];
    // A speech bubble keeps its table x with one figure; its z is the kind's base.
    EXPECT_EQ(bubble->LocalPosition(), (engine::Vec3{float(b.iXPosition), float(b.iYPosition), 200}));
    engine::GameObject* field = bubble->Child(0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Size(), (engine::Vec2{float(t.iWidth), float(t.iHeight)}));
    EXPECT_EQ(field->LocalPosition().XY(), (engine::Vec2{float(t.iXPosition), float(t.iYPosition)}));
    EXPECT_EQ(field->GetComponentInChildren<engine::Text>(true)->color, Colour(t.sCode));
    // This list runs parallel to listSpeechBubble: one bubble, one entry, and it starts as false.
    EXPECT_EQ(Gc().listMSpeechBubble, std::vector<bool>{false});
}

TEST_F(DressingTest, FreeItemWithOneFigureLands200UnitsLeft) {
    Boot();
    PickItem(17, 0);
    ASSERT_EQ(Gc().listEtcFront.size(), 1u);
    const auto& r = *Gc().Row(17, 0);
    // A table x of 50 gives -150 here, unlike the speech bubble, which keeps its table x with one
    // figure.
    EXPECT_FLOAT_EQ(Gc().listEtcFront[0]->LocalPosition().x, r.iXPosition - 200.0f);
    EXPECT_FLOAT_EQ(Gc().listEtcFront[0]->LocalPosition().z, 600.0f);
}

}  // namespace
}  // namespace game_test
