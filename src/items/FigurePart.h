// The scene objects that make up one figure.
#pragma once

namespace items {

// In the figure's drawing order (first drawn first). The back-hair parts sit in the figure's back-hair
// container, every other part in the figure's container; the line and accessory parts of hair and the pose
// line are children of their base. Skin is the skin silhouette tinted with the skin colour, Body the body
// outline (girl or boy).
enum class FigurePart {
    HairBackBase,
    HairBackLine,
    HairBackAcc,
    Skin,
    Body,
    FaceAdorment,
    Eye,
    Eyebrow,
    Mouth,
    Socks,
    Shoes,
    Pants,
    Shirt,
    PoseBase,
    PoseLine,
    AccNecklace,
    AccBag,
    HairFrontBase,
    HairFrontLine,
    HairFrontAcc,
    AccEarring,
    AccGlass,
    AccHairband,
    None,  // not a part: categories outside the single slots
};

inline constexpr int kFigurePartCount = static_cast<int>(FigurePart::None);

}  // namespace items
