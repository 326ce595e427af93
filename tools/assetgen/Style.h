// Shared drawing vocabulary of clothes and accessories: the pastel palette, patterns, body-following shapes.
#pragma once

#include "Figure.h"

namespace assetgen {

inline const Rgb kPastel[] = {Hex(0xff9ec4), Hex(0x8fe0c8), Hex(0xc4a8f0), Hex(0x8fc8ff),
                              Hex(0xffe08a), Hex(0xffb38a), Hex(0xf8f4f0), Hex(0x5a6a9a),
                              Hex(0xf06a6a), Hex(0x4a4450), Hex(0xfff0d0), Hex(0x8acf7a)};
inline Rgb Pastel(int i) {
    return kPastel[((i % 12) + 12) % 12];
}

// Fills the current clip with a pattern: 0 plain, 1 stripes, 2 dots, 3 hearts, 4 stars, 5 checks.
void Pattern(cairo_t* cr, int kind, Rgb colour, double x0, double y0, double x1, double y1);
// Pattern drawn inside `path`.
void Patterned(cairo_t* cr, const PathFn& path, int kind, Rgb colour, double x0, double y0, double x1,
               double y1);

// Point on the arm's centre line (t = 0 shoulder .. 1 hand), side -1 or +1.
void ArmPoint(double t, double side, double& x, double& y);
// A round-capped band along the arm from t0 to t1: the sleeve or glove shape.
void ArmBand(cairo_t* cr, double side, double t0, double t1);
// A thick band outlined and shaded: ink, then fill, then a lit core.
void ThickBand(cairo_t* cr, const PathFn& centre, double width, Rgb fill, Rgb line = kInk);

}  // namespace assetgen
