// One dress-up figure: its scene objects and the rules that dress, tint, mirror and stack them.
#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "items/FigurePart.h"
#include "items/ItemCategory.h"
#include "items/PeloraData.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace pelora {

enum class HairSide { Front = 0, Back = 1 };

// The three layer choices of a figure, each 0 or 1 (see Figure::StackLayers).
struct LayerChoices {
    int shirt = 1;     // 0: pants drawn over the shirt, 1: shirt over the pants
    int shoes = 0;     // 0: shoes under the pants, 1: shoes over the pants
    int necklace = 1;  // 0: pose drawn over the necklace, 1: necklace over the pose
};

// A figure's colour indices and the palettes they point into (the skin table X and the hair table Y, rows
// 2k and 2k + 1 for hair colour k). A colour is read only when a step needs it; a row that is missing or
// malformed gives white, and the log says so.
struct FigureColours {
    const items::PeloraData* skinPalette = nullptr;
    const items::PeloraData* hairPalette = nullptr;
    int skin = 0, hairFront = 0, hairBack = 0;

    engine::Color Skin() const;
    engine::Color HairBase(HairSide side) const;
    engine::Color HairLine(HairSide side) const;
};

// The editor holds two of these (figure 0 left, figure 1 right) and the save/load miniature one per
// miniature figure, so a stored outfit and the edited one are drawn by the same rules.
class Figure {
public:
    std::array<engine::GameObject*, items::kFigurePartCount> parts{};

    engine::GameObject*& operator[](items::FigurePart p) { return parts[static_cast<size_t>(p)]; }
    engine::GameObject* operator[](items::FigurePart p) const { return parts[static_cast<size_t>(p)]; }
    // The object that shows a single slot's item (the base part of hair and pose); nullptr for categories
    // that are not single slots.
    engine::GameObject* Slot(items::ItemCategory c) const;
    engine::Image* SkinImage() const;
    engine::Image* BodyImage() const;

    // The steps that follow showing a single slot's item: the face adornment's place, the pose's line and
    // tint, and the hair's three parts and tints. Other categories need none.
    void FinishDressing(items::ItemCategory c, const std::string& code, const FigureColours& colours);

    // "D" at position 5 puts the face adornment directly above the body, anything else directly below the
    // socks.
    void PlaceFaceAdorment(const std::string& code);
    // A pose with "O" at position 5 keeps its own colours (white base, no line); any other shows its line
    // part and takes the skin colour.
    void DressPose(const std::string& code, engine::Color skin);
    // Loads the base, line and (where it exists) accessory part of a hair code and tints base and line; the
    // accessory is never tinted and is hidden when the code has none.
    void DressHair(HairSide side, const std::string& code, engine::Color base, engine::Color line);
    // Re-tints the hair after a colour change, naming the parts from the base's current sprite; an accessory
    // that the hair lacks stays as it is.
    void RecolourHair(HairSide side, engine::Color base, engine::Color line);
    // Tints the skin, and the pose when its current sprite follows the skin ("H" at position 5).
    void ApplySkin(engine::Color skin);
    // Shirt, pants and shoes directly above the socks in the order of the shirt and shoes choices (depths 2,
    // 3, 4 bottom to top); the pose and necklace directly below the bag in the order of the necklace choice.
    // Any other pair of shirt and shoes values leaves those three as they are.
    void StackLayers(const LayerChoices& layers);
    // The body outline: the girl's or the boy's from the sheet "UI/Body".
    void SetBody(const engine::SpriteSheetPtr& bodies, bool girl);
    // Horizontal scale -1 for a mirrored item, 1 otherwise.
    static void SetMirrored(engine::GameObject* o, bool mirrored);

private:
    engine::GameObject* Base(HairSide side) const;
    engine::GameObject* Line(HairSide side) const;
    engine::GameObject* Accessory(HairSide side) const;
};

}  // namespace pelora
