// Item codes: "<letter><id:3><still or frame><variant letters>", and the resource paths they name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "items/ItemCategory.h"

namespace items {

inline constexpr std::string_view kEmptyCode = "none";  // an emptied slot in the outfit record
inline constexpr size_t kStillPos = 4;                  // "0" still, anything else animated (frame)
inline constexpr size_t kVariantPos = 5;

// The category named by the code's first letter.
std::optional<ItemCategory> CategoryOfCode(std::string_view code);
// A code whose position 4 is "0" names a still image; any other character an animated item.
bool IsStill(std::string_view code);
bool IsAnimated(std::string_view code);
// The variant letter at position 5 (or later); '\0' when the code is shorter.
char VariantAt(std::string_view code, size_t pos = kVariantPos);
// The first five characters (letter, id and still/frame character).
std::string_view Code5(std::string_view code);

// The name of frame `frame` of an animated code: the code with `frame` at position 4.
std::string FrameName(std::string_view code, char frame);
// The table code an object's current sprite name stands for: position 4 becomes "1" when not "0".
std::string RowCodeOfSpriteName(std::string_view spriteName);

// Pants codes: "H..." belongs to Pants (7), every other code to Pants2 (8).
ItemCategory PantsCategory(std::string_view code);
// The category whose table holds the item a slot object shows while `open` is the open category: the one the
// code's letter names when it dresses the same object (trousers shown while the skirts are open), otherwise
// `open`.
ItemCategory ShownItemCategory(ItemCategory open, std::string_view code);

// Face adornment: "D" at position 5 puts it right above the body, anything else right below the socks.
bool FaceAdormentAboveBody(std::string_view code);
// Pose: "O" keeps its own colours (no line, untinted); "H" is re-tinted when the skin colour changes.
bool PoseKeepsOwnColours(std::string_view code);
bool PoseFollowsSkin(std::string_view code);

// Resource paths (engine paths, without file extension).
std::string TablePath(ItemCategory c);             // "Data/DataG"
std::string StillPath(std::string_view code);      // "Images/G/G0010"
std::string AnimationPath(std::string_view code);  // "ImagesAni/G/G0011"
std::string SheetPath(ItemCategory c);             // "Images/R/R"
// Hair part: part is 'B' base, 'L' line, 'A' accessory; still or animated from the code.
std::string HairPartPath(std::string_view code, char part);
// Pose line part "<code5>C", still or animated from the code.
std::string PoseLinePath(std::string_view code);
std::string BackgroundPath(std::string_view pictureName);  // "Images/W/<name>"
// The resource a dressed item of `code` shows: the animation, its sheet (kinds R, S, T, V), or its image.
std::string ItemResourcePath(std::string_view code);

}  // namespace items
