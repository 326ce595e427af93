// Colours, mirror and drawing order through the editor's buttons: the four stackings of shirt, pants and
// shoes and the two of pose and necklace for both figures, skin and hair colours from the palettes with the
// pose that follows the skin, and the mirror toggle.
#include "GameSceneFixture.h"
#include "engine/render/Graphic.h"
#include "items/HtmlColour.h"

namespace game_test {
namespace {

engine::Color Colour(const std::string& code) {
    auto c = items::ParseHtmlColour(code).colour;
    return engine::Color::FromBytes(c.r, c.g, c.b, c.a);
}

class LooksTest : public GameSceneTest {
protected:
    engine::Color TintOf(const std::string& object) {
        return H().Object(object).GetComponent<engine::Image>()->color;
    }
    int Sibling(const std::string& object) { return H().Object(object).SiblingIndex(); }
    float Depth(const std::string& object) { return H().Object(object).LocalPosition().z; }
    // Dresses shirt, pants, shoes, pose and necklace on both figures.
    void DressLayeredParts() {
        for (int figure : {0, 1}) {
            H().Press(figure == 0 ? "GO_ButtonEditLeft" : "GO_ButtonEditRight");
            for (int c : {6, 7, 11, 9, 12}) PickItem(c, 1);
        }
    }
};

struct Stacking {
    int shirt, shoes;
    const char *bottom, *middle, *top;
};

TEST_F(LooksTest, ShirtAndShoesChoicesGiveTheFourStackingsAboveTheSocksForEachFigure) {
    Boot({.mode = 4});
    DressLayeredParts();
    const Stacking table[] = {{0, 0, "GO_Shoes", "GO_Shirt", "GO_Pants"},
                              {0, 1, "GO_Shirt", "GO_Pants", "GO_Shoes"},
                              {1, 0, "GO_Shoes", "GO_Pants", "GO_Shirt"},
                              {1, 1, "GO_Pants", "GO_Shoes", "GO_Shirt"}};
    for (int i = 0; i < 4; ++i) {
        // Figure 1 takes the stacking of the row opposite figure 0's, so both are checked apart.
        const Stacking& left = table[i];
        const Stacking& right = table[3 - i];
        Gc().SetLayerShirt(0, left.shirt);
        Gc().SetLayerShoes(0, left.shoes);
        Gc().SetLayerShirt(1, right.shirt);
        Gc().SetLayerShoes(1, right.shoes);
        Gc().AdjustLayer();
        for (auto [figure, s] : {std::pair{0, left}, std::pair{1, right}}) {
            SCOPED_TRACE("figure " + std::to_string(figure) + " shirt " + std::to_string(s.shirt) +
                         " shoes " + std::to_string(s.shoes));
            const std::string f = std::to_string(figure);
            const int socks = Sibling("GO_Socks" + f);
            EXPECT_EQ(Sibling(s.bottom + f), socks + 1);
            EXPECT_EQ(Sibling(s.middle + f), socks + 2);
            EXPECT_EQ(Sibling(s.top + f), socks + 3);
            EXPECT_EQ(Depth(s.bottom + f), 2);
            EXPECT_EQ(Depth(s.middle + f), 3);
            EXPECT_EQ(Depth(s.top + f), 4);
        }
    }
}

TEST_F(LooksTest, TheLayerButtonFlipsTheChoiceOfTheOpenCategoryForTheEditedFigureOnly) {
    Boot({.mode = 4});
    DressLayeredParts();  // figure 1 is the edited one now
    auto bagMinus = [&](const std::string& object, int figure) {
        return Sibling("GO_AccBag" + std::to_string(figure)) - Sibling(object + std::to_string(figure));
    };
    // Necklace choice 1 (initial): the necklace right before the bag, the pose before it.
    EXPECT_EQ(bagMinus("GO_AccNecklace", 1), 1);
    EXPECT_EQ(bagMinus("GO_PoseBase", 1), 2);
    H().Press("GO_ButtonLayer");  // category 12 is open
    EXPECT_EQ(Gc().GetLayerNecklace(1), 0);
    EXPECT_EQ(Gc().GetLayerNecklace(0), 1);
    EXPECT_EQ(bagMinus("GO_PoseBase", 1), 1) << "the pose is drawn over the necklace";
    EXPECT_EQ(bagMinus("GO_AccNecklace", 1), 2);
    EXPECT_EQ(bagMinus("GO_AccNecklace", 0), 1) << "figure 0 keeps its order";

    Gc().OnClickCategory(11);
    H().Press("GO_ButtonLayer");
    EXPECT_EQ(Gc().GetLayerShoes(1), 1);
    H().Press("Img_Category6");
    H().Press("GO_ButtonLayer");
    EXPECT_EQ(Gc().GetLayerShirt(1), 0);
    const int socks = Sibling("GO_Socks1");
    EXPECT_EQ(Sibling("GO_Shirt1"), socks + 1);
    EXPECT_EQ(Sibling("GO_Pants1"), socks + 2);
    EXPECT_EQ(Sibling("GO_Shoes1"), socks + 3);

    // Outside 6, 11 and 12 nothing flips, but the order is applied again.
    H().Press("Img_Category0");
    Gc().SetLayerShirt(1, 1);  // a stored choice not yet applied
    H().Press("GO_ButtonLayer");
    EXPECT_EQ(Gc().GetLayerShirt(1), 1);
    EXPECT_EQ(Gc().GetLayerShoes(1), 1);
    EXPECT_EQ(Gc().GetLayerNecklace(1), 0);
    EXPECT_EQ(Sibling("GO_Shirt1"), Sibling("GO_Socks1") + 3);
}

TEST_F(LooksTest, SkinAndHairColoursComeFromThePalettesAndTheSkinPoseFollows) {
    Boot();
    const int followsSkin = FindRow(9, [](const std::string& c) { return c.size() > 5 && c[5] == 'H'; });
    const int ownLine = FindRow(9, [](const std::string& c) { return c.size() > 5 && c[5] == 'N'; });
    ASSERT_GE(followsSkin, 0);
    ASSERT_GE(ownLine, 0);
    PickItem(9, followsSkin);

    Gc().OnClickCategory(23);
    Gc().OnClickColorSkin(3);
    EXPECT_EQ(Gc().GetColorIndex(0, 0), 3);
    EXPECT_EQ(TintOf("Img_Skin0"), Colour(Gc().GetColorSkinCode(3)));
    EXPECT_EQ(TintOf("GO_PoseBase0"), Colour(Gc().GetColorSkinCode(3))) << "an H pose follows the skin";

    // A pose of another letter keeps its tint until it is dressed again.
    PickItem(9, ownLine);
    EXPECT_EQ(TintOf("GO_PoseBase0"), Colour(Gc().GetColorSkinCode(3)));
    Gc().OnClickCategory(23);
    Gc().OnClickColorSkin(5);
    EXPECT_EQ(TintOf("Img_Skin0"), Colour(Gc().GetColorSkinCode(5)));
    EXPECT_EQ(TintOf("GO_PoseBase0"), Colour(Gc().GetColorSkinCode(3)));
    PickItem(9, ownLine);
    EXPECT_EQ(TintOf("GO_PoseBase0"), Colour(Gc().GetColorSkinCode(5)));

    // Hair colour k: palette rows 2k (base) and 2k + 1 (line), front and back apart.
    PickItem(5, 1);
    Gc().OnClickCategory(24);
    Gc().OnClickColorFrontHair(2);
    EXPECT_EQ(TintOf("GO_HairFrontBase0"), Colour(Gc().GetColorHairCode(4)));
    EXPECT_EQ(TintOf("GO_HairFrontLine0"), Colour(Gc().GetColorHairCode(5)));
    EXPECT_NE(TintOf("GO_HairBackBase0"), Colour(Gc().GetColorHairCode(4)));
    Gc().OnClickCategory(25);
    Gc().OnClickColorBackHair(1);
    EXPECT_EQ(Gc().GetColorIndex(2, 0), 1);
    EXPECT_EQ(Gc().GetColorIndex(1, 0), 2);
    EXPECT_EQ(TintOf("GO_HairBackBase0"), Colour(Gc().GetColorHairCode(2)));
    EXPECT_EQ(TintOf("GO_HairBackLine0"), Colour(Gc().GetColorHairCode(3)));
    // The accessory is never tinted.
    if (H().Object("GO_HairFrontAcc0").ActiveSelf()) {
        EXPECT_EQ(TintOf("GO_HairFrontAcc0"), engine::Color::White());
    }
}

TEST_F(LooksTest, MirrorTogglesTheButtonAndMirrorsOnlyWhatIsChosenAfterIt) {
    Boot();
    PickItem(6, 0);
    const auto& shirtRow = *Gc().Row(6, 0);
    H().Press("GO_ButtonMirror");
    EXPECT_TRUE(Gc().bMirror);
    EXPECT_EQ(SpriteOf("GO_ButtonMirror"), "053");
    EXPECT_EQ(H().Object("GO_Shirt0").LocalScale().x, 1) << "the shown item is not flipped";
    EXPECT_FALSE(Gc().GetMirror(0, 6));

    PickItem(6, 0);
    EXPECT_EQ(H().Object("GO_Shirt0").LocalScale().x, -1);
    EXPECT_EQ(H().Object("GO_Shirt0").LocalPosition().x, -shirtRow.iXPosition);
    EXPECT_TRUE(Gc().GetMirror(0, 6));

    // Free items: a pet keeps its table x (200 to the left with one figure), a wing has its x negated.
    PickItem(19, 0);
    PickItem(18, 0);
    const auto& pet = *Gc().Row(19, 0);
    const auto& wing = *Gc().Row(18, 0);
    EXPECT_EQ(Gc().listPet[0]->LocalPosition().x, pet.iXPosition - 200);
    EXPECT_EQ(Gc().listEtcBack[0]->LocalPosition().x, -wing.iXPosition - 200);
    EXPECT_EQ(Gc().listPet[0]->LocalScale().x, -1);
    EXPECT_TRUE(Gc().GetListMPet(0));

    H().Press("GO_ButtonMirror");
    EXPECT_FALSE(Gc().bMirror);
    EXPECT_EQ(SpriteOf("GO_ButtonMirror"), "052");
    EXPECT_EQ(H().Object("GO_Shirt0").LocalScale().x, -1) << "the mirrored shirt stays mirrored";
}

}  // namespace
}  // namespace game_test
