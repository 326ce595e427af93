/*
 * Draws the repeating fills and arm-shaped bands that clothes are made of. Patterned turns a
 * caller's path into a clip, and Pattern then tiles the given box so that the motifs show only
 * inside that shape. ArmBand samples ArmPoint into an open path without stroking it, the kind of
 * centre line ThickBand can stroke at several widths.
 */
#include "Style.h"

#include <cmath>

namespace assetgen {

// Loops test only where a motif starts, so the last ones may spill past x1 or y1; the caller's
// clip trims them. Odd rows shift by half a step.
void Pattern(cairo_t* cr, int kind, Rgb c, double x0, double y0, double x1, double y1) {
    Set(cr, c);
    switch (kind) {
        case 1:
            for (double y = y0; y < y1; y += 16) {
                cairo_rectangle(cr, x0, y, x1 - x0, 7);
                cairo_fill(cr);
            }
            break;
        case 2:
            for (double y = y0, row = 0; y < y1; y += 14, ++row)
                for (double x = x0 + (int(row) % 2) * 7; x < x1; x += 14) {
                    Ellipse(cr, x, y, 3, 3);
                    cairo_fill(cr);
                }
            break;
        case 3:
            for (double y = y0, row = 0; y < y1; y += 20, ++row)
                for (double x = x0 + (int(row) % 2) * 10; x < x1; x += 20) {
                    Heart(cr, x, y, 4.5);
                    cairo_fill(cr);
                }
            break;
        case 4:
            for (double y = y0, row = 0; y < y1; y += 22, ++row)
                for (double x = x0 + (int(row) % 2) * 11; x < x1; x += 22) {
                    Star(cr, x, y, 5.5, 2.5);
                    cairo_fill(cr);
                }
            break;
        case 5:
            // Squares of 12 repeat every 24, so shifting odd rows by 12 fills the gaps of the row
            // before.
            for (double y = y0, row = 0; y < y1; y += 12, ++row)
                for (double x = x0 + (int(row) % 2) * 12; x < x1; x += 24) {
                    cairo_rectangle(cr, x, y, 12, 12);
                    cairo_fill(cr);
                }
            break;
        default:
            break;
    }
}

void Patterned(cairo_t* cr, const PathFn& path, int kind, Rgb colour, double x0, double y0, double x1,
               double y1) {
    if (kind == 0) return;
    cairo_save(cr);
    // Drops any leftover path, which would otherwise become part of the clip.
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    Pattern(cr, kind, colour, x0, y0, x1, y1);
    cairo_restore(cr);
}

void ArmPoint(double t, double side, double& x, double& y) {
    // The body's arm: a cubic from the shoulder (36, 52) to the hand.
    const double px[4] = {36, 46, 52, fig::kHandX}, py[4] = {52, 30, 6, fig::kHandY};
    const double u = 1 - t;
    // Only x is multiplied by side, so the two arms mirror each other at equal height.
    x = side * (u * u * u * px[0] + 3 * u * u * t * px[1] + 3 * u * t * t * px[2] + t * t * t * px[3]);
    y = u * u * u * py[0] + 3 * u * u * t * py[1] + 3 * u * t * t * py[2] + t * t * t * py[3];
}

void ArmBand(cairo_t* cr, double side, double t0, double t1) {
    double x, y;
    ArmPoint(t0, side, x, y);
    cairo_move_to(cr, x, y);
    for (int i = 1; i <= 12; ++i) {
        ArmPoint(t0 + (t1 - t0) * i / 12.0, side, x, y);
        cairo_line_to(cr, x, y);
    }
}

void ThickBand(cairo_t* cr, const PathFn& centre, double width, Rgb fill, Rgb line) {
    auto band = [&](double w, Rgb c) {
        cairo_new_path(cr);
        centre(cr);
        Set(cr, c);
        cairo_set_line_width(cr, w);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    // Widest first, as each stroke covers the last: width 20 gives 26, 20 and 12, leaving 3 of ink
    // on either side.
    band(width + 6, line);
    band(width, Darker(fill, 0.2));
    cairo_save(cr);
    cairo_translate(cr, -2, 2);
    band(width * 0.6, fill);
    cairo_restore(cr);
}

}  // namespace assetgen
