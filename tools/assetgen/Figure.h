// The figure: body geometry (figure space, y up, origin at the figure container's centre), the skin and
// body pictures of "UI/Body", and composing a dressed figure for previews.
#pragma once

#include <map>

#include "Pack.h"

namespace assetgen::fig {

// Landmarks every item is drawn against.
inline constexpr double kHeadCy = 170, kHeadR = 86, kChinY = 88;
inline constexpr double kEyeY = 146, kEyeX = 34;
inline constexpr double kBrowY = 176, kMouthY = 123;
inline constexpr double kEarX = 84, kEarY = 142;
inline constexpr double kShoulderY = 58, kShoulderX = 38;
inline constexpr double kWaistY = -2, kHipY = -40, kCrotchY = -50;
inline constexpr double kHandX = 55, kHandY = -24;
inline constexpr double kLegX = 17, kAnkleY = -176, kFootY = -186;

// "UI/Body" pictures: size and local position inside the figure container.
inline constexpr int kBodyW = 220, kBodyH = 468, kBodyX = 0, kBodyY = 28;

void DrawSkin(cairo_t* cr);             // white, softly shaded: tinted with the skin colour
void DrawBody(cairo_t* cr, bool girl);  // outlines and underwear, untinted

// What a figure wears: row per category (absent = slot hidden), colour indices.
struct Look {
    bool girl = true;
    std::map<items::ItemCategory, size_t> rows;
    size_t skin = 0, hairFront = 0, hairBack = 0;
};
// The line-up of a game mode's figure after a reset (eyebrow, eye, mouth, front hair only).
Look DefaultLook(bool girl, size_t eyebrow, size_t eye, size_t hair);

// Draws the dressed figure with its container centre at (x, y) of the current user space (y up).
void DrawFigure(cairo_t* cr, const Pack& pack, const Look& look, double x, double y, double scale = 1);
// Draws one item (with its hair or pose parts, tints from `look`) as the figure would show it.
void DrawItem(cairo_t* cr, const Pack& pack, items::ItemCategory c, size_t row, const Look& look, double x,
              double y, double scale = 1);

Rgb PaletteColour(const Pack& pack, items::ItemCategory c, size_t row);

}  // namespace assetgen::fig
