// The figures after start and after a confirmed reset, in every game mode.
#include "GameSceneFixture.h"

namespace game_test {
namespace {

// The numbers are table rows: eyebrow in category 0, eye in category 1, hair in category 4.
struct Figure {
    bool girl;
    int eyebrow, eye, hair;
};
struct LineUp {
    const char* name;
    int mode;
    bool two;
    Figure left, right;  // right is only checked when two
};

// With one figure, right stays zeroed and is not compared. NVNAN, mode 4, expects a girl with row
// 0 throughout on the left and a non-girl with row 1 throughout on the right.
const LineUp kLineUps[] = {
    {"NV", 0, false, {true, 0, 0, 0}, {}},
    {"NAN", 1, false, {false, 21, 41, 13}, {}},
    {"NANNAN", 2, true, {false, 21, 41, 13}, {false, 1, 1, 1}},
    {"NVNV", 3, true, {true, 0, 0, 0}, {true, 14, 15, 32}},
    {"NVNAN", 4, true, {true, 0, 0, 0}, {false, 1, 1, 1}},
};

class LineUpTest : public GameSceneTest, public ::testing::WithParamInterface<LineUp> {
protected:
    // Shared by both tests, so a reset is held to exactly the state of a fresh start, including
    // the edited figure, the open category and the cleared change flag.
    void ExpectLineUp(const LineUp& l) {
        EXPECT_TRUE(H().Shown("GO_GameObjectLeft"));
        EXPECT_EQ(H().Shown("GO_GameObjectRight"), l.two);
        EXPECT_EQ(H().Shown("GO_GameObjectRightHairBack"), l.two);
        EXPECT_EQ(H().Shown("GO_ButtonEditLeft"), l.two);
        // A lone figure stands at x 0; a pair stands at -130 and 130. The back hair hangs on an
        // object of its own, so its position is checked separately.
        EXPECT_FLOAT_EQ(H().Object("GO_GameObjectLeft").LocalPosition().x, l.two ? -130.0f : 0.0f);
        EXPECT_FLOAT_EQ(H().Object("GO_GameObjectLeftHairBack").LocalPosition().x, l.two ? -130.0f : 0.0f);
        ExpectFigure(0, l.left);
        if (l.two) {
            EXPECT_FLOAT_EQ(H().Object("GO_GameObjectRight").LocalPosition().x, 130.0f);
            ExpectFigure(1, l.right);
        }
        EXPECT_FALSE(Gc().bChanged);
        EXPECT_EQ(Gc().iEditIndex, 0);
        EXPECT_EQ(Gc().iCategory, 0);
    }
    // The animation name wins when there is one, so a row can be still or animated without the
    // expectations having to know which.
    std::string ShownCode(const std::string& object) {
        const std::string animation = AnimationOf(object);
        return animation.empty() ? SpriteOf(object) : animation;
    }
    // f is 0 for the left figure and 1 for the right; it is the suffix of the object names, as in
    // "GO_Eye1".
    void ExpectFigure(int f, const Figure& fig) {
        const std::string i = std::to_string(f);
        SCOPED_TRACE("figure " + i);
        EXPECT_EQ(SpriteOf("GO_Body" + i), Gc().spritesBody->At(fig.girl ? 1 : 2)->name);
        // A dressed object's sprite (still) or animation (animated) is named like its code; the front hair's
        // base part carries the code itself (position 5 "B").
        EXPECT_EQ(ShownCode("GO_Eyebrow" + i), CodeOf(0, fig.eyebrow));
        EXPECT_EQ(ShownCode("GO_Eye" + i), CodeOf(1, fig.eye));
        // The table has no mouth column because every default figure wears row 0.
        EXPECT_EQ(ShownCode("GO_Mouth" + i), CodeOf(2, 0));
        EXPECT_EQ(ShownCode("GO_HairFrontBase" + i), CodeOf(4, fig.hair));
        // These slots start empty, so their objects must be inactive; a shirt left over from
        // before a reset fails here.
        for (const char* hidden : {"GO_Shirt", "GO_Pants", "GO_Shoes", "GO_Socks", "GO_PoseBase",
                                   "GO_HairBackBase", "GO_FaceAdorment", "GO_AccBag", "GO_AccGlass",
                                   "GO_AccHairband", "GO_AccNecklace", "GO_AccEarring"})
            EXPECT_FALSE(H().Object(hidden + i).ActiveSelf()) << hidden << i;
    }
};

TEST_P(LineUpTest, StartShowsTheModesDefaultFigures) {
    Boot({.mode = GetParam().mode});
    ExpectLineUp(GetParam());
}

// Changes the look, confirms the reset through the menu and expects the same line-up as after a
// start.
TEST_P(LineUpTest, ConfirmedResetRestoresTheLineUpAfterChanges) {
    const LineUp& l = GetParam();
    Boot({.mode = l.mode});
    // Change the look: another eyebrow, a shirt, swapped figures where there are two.
    PickItem(0, 3);
    // Fills a slot that is empty by default, so the reset has to hide an object as well as restore
    // rows.
    PickItem(6, 0);
    if (l.two) {
        H().Press("GO_ButtonChange");
        // Gives the swap half a second to play out before the flag is read and the menu opened.
        H().Seconds(0.5);
        ASSERT_TRUE(Gc().bChanged);
    }
    H().Press("GO_ButtonMenu");
    H().Press("OnClickInit");
    H().Press("GO_ButtonAccept");
    // The closing window needs its time before the scene is compared.
    LetWindowClose();
    ExpectLineUp(l);
    EXPECT_FALSE(Gc().bUndo);
}

// The name becomes the test's suffix, as in "/NVNAN", so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, LineUpTest, ::testing::ValuesIn(kLineUps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_test
