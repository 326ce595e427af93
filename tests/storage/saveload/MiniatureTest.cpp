// The miniature of a saved outfit is drawn by the editor's own figure rules: every part shows the same
// picture, tint, place, mirroring and drawing order as on the editor's figure it was saved from.
#include <algorithm>
#include <functional>
#include <vector>

#include "SaveLoadFixture.h"
#include "editor/Figure.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"

namespace saveload_test {
namespace {

using items::FigurePart;

struct Outfit {
    const char* name;
    int shirtLayer, shoesLayer, necklaceLayer;
    char faceAdormentVariant;  // 'D' above the body, anything else below the socks
    char poseVariant;          // 'O' own colours, 'H' follows the skin, other: tinted once
    bool mirror;
    bool animatedBackHair;  // one with an accessory: found among the animations, as the editor finds it
};

void PrintTo(const Outfit& outfit, std::ostream* out) {
    *out << outfit.name;
}

// What a part shows, in terms both figures share.
struct Look {
    bool shown = false;
    std::string picture;  // the animation's name, or the still sprite's
    engine::Color tint;
    float x = 0, y = 0, scaleX = 1;
    bool operator==(const Look&) const = default;
};

Look LookOf(engine::GameObject* o) {
    Look look;
    if (!o || !o->ActiveSelf()) return look;  // a hidden part may keep any earlier picture
    look.shown = true;
    auto* animator = o->GetComponent<engine::SpriteAnimator>();
    auto* image = o->GetComponent<engine::Image>();
    look.picture = animator && animator->animation ? animator->AnimationName()
                   : image && image->sprite        ? image->sprite->name
                                                   : "";
    if (image) look.tint = image->color;
    look.x = o->LocalPosition().x;
    look.y = o->LocalPosition().y;
    look.scaleX = o->LocalScale().x;
    return look;
}

std::ostream& operator<<(std::ostream& out, const Look& l) {
    return out << (l.shown ? "shown " : "hidden ") << l.picture << " tint(" << l.tint.r << "," << l.tint.g
               << "," << l.tint.b << "," << l.tint.a << ") at " << l.x << "," << l.y << " scale " << l.scaleX;
}

// The figure's parts in front of the back hair, in drawing order.
std::vector<FigurePart> DrawingOrder(const pelora::Figure& figure) {
    std::vector<FigurePart> order;
    for (int p = static_cast<int>(FigurePart::Skin); p < items::kFigurePartCount; ++p) {
        const auto part = static_cast<FigurePart>(p);
        if (part == FigurePart::PoseLine || part == FigurePart::HairFrontLine ||
            part == FigurePart::HairFrontAcc)
            continue;  // children of their base
        order.push_back(part);
    }
    std::sort(order.begin(), order.end(), [&](FigurePart a, FigurePart b) {
        return figure[a]->SiblingIndex() < figure[b]->SiblingIndex();
    });
    return order;
}

class MiniatureTest : public SaveLoadTest, public ::testing::WithParamInterface<Outfit> {
protected:
    // An animated hair's accessory is an animation beside its base and line ("F0031B" -> "F0031A").
    static bool HasAnimatedAccessory(const std::string& code) {
        return engine::Resources::LoadAnimation("ImagesAni/F/" + code.substr(0, 5) + "A") != nullptr;
    }
};

TEST_P(MiniatureTest, DrawsTheSavedFigureAsTheEditorDoes) {
    const Outfit& outfit = GetParam();
    Start();
    using Pred = std::function<bool(const std::string&)>;
    auto variantIs = [](char letter) -> Pred {
        return [letter](const std::string& code) { return code.size() > 5 && code[5] == letter; };
    };
    auto variantNotIn = [](std::string letters) -> Pred {
        return [letters](const std::string& code) {
            return code.size() > 5 && letters.find(code[5]) == std::string::npos;
        };
    };
    const int face = FindRow(3, outfit.faceAdormentVariant == 'D' ? variantIs('D') : variantNotIn("D"));
    const int pose =
        FindRow(9, outfit.poseVariant == '-' ? variantNotIn("OH") : variantIs(outfit.poseVariant));
    const int animatedHair =
        FindRow(4, [](const std::string& code) { return code.size() > 4 && code[4] != '0'; });
    ASSERT_GE(face, 0);
    ASSERT_GE(pose, 0);
    ASSERT_GE(animatedHair, 0);
    const int backHair = outfit.animatedBackHair ? FindRow(5,
                                                           [this](const std::string& code) {
                                                               return code.size() > 4 && code[4] != '0' &&
                                                                      HasAnimatedAccessory(code);
                                                           })
                                                 : 1;
    ASSERT_GE(backHair, 0) << "the pack has an animated back hair with an accessory";

    Gc().OnClickCategory(23);
    Gc().OnClickColorSkin(3);
    Gc().OnClickCategory(24);
    Gc().OnClickColorFrontHair(2);
    if (outfit.mirror) Gc().OnClickMirror();
    for (auto [category, row] : {std::pair{3, face},
                                 {9, pose},
                                 {4, animatedHair},
                                 {5, backHair},
                                 {6, 2},
                                 {7, 1},
                                 {11, 3},
                                 {10, 0},
                                 {12, 1},
                                 {14, 0},
                                 {16, 0}})
        Pick(category, row);
    Gc().SetLayerShirt(0, outfit.shirtLayer);
    Gc().SetLayerShoes(0, outfit.shoesLayer);
    Gc().SetLayerNecklace(0, outfit.necklaceLayer);
    Gc().AdjustLayer();

    OpenPanel();
    PressSlot("OnClickSave", 0);
    ASSERT_EQ(Panel().LookAt(0), pelora::SlotLook::Outfit);

    const pelora::Figure& editor = Gc().figures[0];
    const pelora::Figure& miniature = Panel().previews[0];
    for (int p = 0; p < items::kFigurePartCount; ++p) {
        const auto part = static_cast<FigurePart>(p);
        EXPECT_EQ(LookOf(miniature[part]), LookOf(editor[part])) << "part " << p;
    }
    EXPECT_EQ(DrawingOrder(miniature), DrawingOrder(editor));
    EXPECT_TRUE(!outfit.animatedBackHair || LookOf(miniature[FigurePart::HairBackAcc]).shown)
        << "the animated back hair's accessory is drawn";
}

INSTANTIATE_TEST_SUITE_P(Outfits, MiniatureTest,
                         ::testing::Values(Outfit{"ShirtOverPantsOverShoes", 1, 0, 1, 'D', 'H', false, false},
                                           Outfit{"PantsOverShoesOverShirt", 0, 1, 0, 'F', 'O', false, true},
                                           Outfit{"PantsOverShirtOverShoes", 0, 0, 1, 'D', '-', true, false},
                                           Outfit{"ShirtOverShoesOverPants", 1, 1, 0, 'F', 'H', true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace saveload_test
