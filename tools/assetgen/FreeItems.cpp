// Free items: front decorations, wings, pets, speech bubbles and letter stamps, each around its own centre.
#include <cmath>

#include "Style.h"

namespace assetgen {
using items::ItemCategory;

namespace {

// Draws decoration k around (0, 0) with y up; within a case, later shapes cover earlier ones. The
// frame f matters in cases 12 to 15 alone, and FreeItems gives several frames to those same
// numbers, so a newly animated case needs its range there widened too.
void Front(cairo_t* cr, int k, int f) {
    // Over frames 0 to 3 this gives 0, 4, 0 and -4, a full swing that joins up again at frame 4.
    const double bob = std::sin(f * M_PI / 2) * 4;
    switch (k) {
        case 0:  // heart balloon
            Stroke(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, 0, -8);
                    cairo_curve_to(c, 8, -24, -8, -36, 0, -52);
                },
                kInk, 2);
            Shaded(
                cr, [](cairo_t* c) { Heart(c, 0, 14, 34); }, Hex(0xff6f91), kInk, 3, 5, 5);
            break;
        case 1:  // star wand
            ThickBand(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, 12, -50);
                    cairo_line_to(c, -6, 6);
                },
                6, Hex(0xfff0d0));
            Shaded(
                cr, [](cairo_t* c) { Star(c, -10, 22, 26, 12); }, Hex(0xffd54a), kInk, 3, 4, 4);
            break;
        case 2:  // lollipop
            // The stick runs up to y 0 and the sweet covers y -14 to 46, so drawing the stick
            // first hides its end.
            ThickBand(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, 0, -52);
                    cairo_line_to(c, 0, 0);
                },
                5, kWhite);
            Shaded(
                cr, [](cairo_t* c) { Ellipse(c, 0, 16, 30, 30); }, Hex(0xff9ec4), kInk, 3, 4, 4);
            Stroke(
                cr,
                [](cairo_t* c) {
                    for (double a = 0; a < 6 * M_PI; a += 0.2) {
                        const double r = a * 4.2;
                        cairo_line_to(c, r * std::cos(a), 16 + r * std::sin(a));
                    }
                },
                kWhite, 4);
            break;
        case 3:  // ice cream
            // Built from the bottom up, because each piece overlaps the one below: the cone ends
            // at y 0, the first scoop spans -6 to 30, the second 19 to 49 and the cherry 46 to 58.
            Shaded(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -20, 0);
                    cairo_line_to(c, 0, -52);
                    cairo_line_to(c, 20, 0);
                    cairo_close_path(c);
                },
                Hex(0xe8b070), kInk, 3, 2, 2, false);
            Shaded(
                cr, [](cairo_t* c) { Ellipse(c, 0, 12, 24, 18); }, Hex(0xffc8dc), kInk, 3, 3, 3);
            Shaded(
                cr, [](cairo_t* c) { Ellipse(c, 0, 34, 18, 15); }, Hex(0x9fe0c8), kInk, 3, 3, 3);
            FillStroke(
                cr, [](cairo_t* c) { Ellipse(c, 4, 52, 6, 6); }, Hex(0xf04a5a), kInk, 2);
            break;
        case 4:  // bouquet
            Shaded(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -14, -4);
                    cairo_line_to(c, 0, -50);
                    cairo_line_to(c, 14, -4);
                    cairo_close_path(c);
                },
                Hex(0x8fe0c8), kInk, 3, 2, 2, false);
            // Entries are x, y and Pastel index. The first one names std::tuple because the
            // element type is deduced from it; the plain braces that follow could not supply it. x
            // is passed again as the last argument of Star, so the five flowers differ in that
            // too.
            for (const auto& star : {std::tuple{-16.0, 10.0, 0},
                                     {16.0, 10.0, 4},
                                     {0.0, 26.0, 2},
                                     {-10.0, 34.0, 6},
                                     {12.0, 32.0, 0}}) {
                const double x = std::get<0>(star), y = std::get<1>(star);
                Shaded(
                    cr, [=](cairo_t* c) { Star(c, x, y, 14, 9, 5, x); }, Pastel(std::get<2>(star)), kInk, 2.5,
                    2, 2, false);
            }
            break;
        case 5:  // teddy bear
            // Ears come before the head, which spans y -8 to 40 and hides their lower inner parts.
            // The body comes before the head as well, since it reaches up to y 2.
            for (double s : {-1.0, 1.0})
                Shaded(
                    cr, [s](cairo_t* c) { Ellipse(c, s * 20, 34, 10, 10); }, Hex(0xd8a070), kInk, 3, 1, 1,
                    false);
            Shaded(
                cr, [](cairo_t* c) { Ellipse(c, 0, -24, 26, 26); }, Hex(0xd8a070), kInk, 3, 3, 3);
            Shaded(
                cr, [](cairo_t* c) { Ellipse(c, 0, 16, 28, 24); }, Hex(0xd8a070), kInk, 3, 3, 3);
            FillStroke(
                cr, [](cairo_t* c) { Ellipse(c, 0, 8, 10, 7); }, Hex(0xf4d8b0), kInk, 2);
            Set(cr, kInk);
            for (double s : {-1.0, 1.0}) {
                Ellipse(cr, s * 10, 20, 3, 3.5);
                cairo_fill(cr);
            }
            Ellipse(cr, 0, 10, 3, 2);
            cairo_fill(cr);
            Shaded(
                cr, [](cairo_t* c) { Heart(c, 0, -20, 9); }, Hex(0xff6f91), kInk, 2, 1, 1);
            break;
        case 6:  // gift
            Shaded(
                cr, [](cairo_t* c) { RoundRect(c, -30, -36, 60, 52, 5); }, Hex(0x8fc8ff), kInk, 3, 4, 4);
            // The ribbon has the same y range as the box, -36 to 16, so it runs from edge to edge;
            // the bow loops begin just above, at y 17.
            FillStroke(
                cr, [](cairo_t* c) { cairo_rectangle(c, -6, -36, 12, 52); }, Hex(0xff6f91), kInk, 2);
            for (double s : {-1.0, 1.0})
                Shaded(
                    cr, [s](cairo_t* c) { Ellipse(c, s * 13, 26, 13, 9); }, Hex(0xff6f91), kInk, 2.5, 1, 1,
                    false);
            break;
        case 7:  // cupcake
            Shaded(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -26, 0);
                    cairo_line_to(c, 26, 0);
                    cairo_line_to(c, 18, -36);
                    cairo_line_to(c, -18, -36);
                    cairo_close_path(c);
                },
                Hex(0x8fc8ff), kInk, 3, 2, 2, false);
            Shaded(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -30, 2);
                    cairo_curve_to(c, -34, 30, -10, 40, 0, 40);
                    cairo_curve_to(c, 10, 40, 34, 30, 30, 2);
                    cairo_close_path(c);
                },
                Hex(0xffc8dc), kInk, 3, 3, 3);
            FillStroke(
                cr, [](cairo_t* c) { Ellipse(c, 0, 44, 7, 7); }, Hex(0xf04a5a), kInk, 2);
            break;
        case 8:  // umbrella
            ThickBand(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, 0, 34);
                    cairo_line_to(c, 0, -40);
                    cairo_arc_negative(c, 8, -40, 8, M_PI, 0);
                },
                4, Hex(0x8a6a5a));
            Shaded(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -46, 20);
                    cairo_curve_to(c, -40, 62, 40, 62, 46, 20);
                    // Four scallops walk the lower edge back from x 46 to -46 in steps of 23. For
                    // i = 0 the control points are at x 40 and 29 and the end is at 23; their y of
                    // 28 against 20 at the ends makes the edge arch upwards. The last scallop ends
                    // where the canopy path began, so closing it adds no visible line.
                    for (int i = 0; i < 4; ++i)
                        cairo_curve_to(c, 46 - i * 23 - 6, 28, 46 - (i + 1) * 23 + 6, 28, 46 - (i + 1) * 23,
                                       20);
                    cairo_close_path(c);
                },
                Hex(0xc4a8f0), kInk, 3, 4, 4);
            break;
        case 9:  // camera
            Shaded(
                cr, [](cairo_t* c) { RoundRect(c, -36, -24, 72, 46, 10); }, Hex(0xffb38a), kInk, 3, 3, 3);
            FillStroke(
                cr, [](cairo_t* c) { Ellipse(c, 0, -2, 17, 17); }, Hex(0x4a4450), kInk, 3);
            FillStroke(
                cr, [](cairo_t* c) { Ellipse(c, 0, -2, 9, 9); }, Hex(0x8fc8ff), kInk, 2);
            // Sits exactly on the camera's top edge, which is at -24 + 46 = 22.
            FillStroke(
                cr, [](cairo_t* c) { RoundRect(c, 18, 22, 12, 6, 2); }, kWhite, kInk, 2);
            break;
        case 10:  // book
            Shaded(
                cr, [](cairo_t* c) { RoundRect(c, -30, -34, 60, 68, 5); }, Hex(0x8acf7a), kInk, 3, 3, 3);
            FillStroke(
                cr, [](cairo_t* c) { RoundRect(c, -16, 2, 32, 18, 3); }, Hex(0xfff0d0), kInk, 2);
            Shaded(
                cr, [](cairo_t* c) { Heart(c, 0, -14, 8); }, Hex(0xff6f91), kInk, 2, 1, 1);
            break;
        case 11:  // crown
            Shaded(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -36, -20);
                    cairo_line_to(c, -40, 24);
                    cairo_line_to(c, -18, 4);
                    cairo_line_to(c, 0, 32);
                    cairo_line_to(c, 18, 4);
                    cairo_line_to(c, 40, 24);
                    cairo_line_to(c, 36, -20);
                    cairo_close_path(c);
                },
                Hex(0xffd54a), kInk, 3, 3, 3);
            // The exact comparison with 0 below works because x comes straight from these literals
            // and no arithmetic touches it.
            for (double x : {-18.0, 0.0, 18.0})
                FillStroke(
                    cr, [x](cairo_t* c) { Ellipse(c, x, -8, 5, 5); }, x == 0 ? Hex(0xf04a5a) : Hex(0x8fd6ff),
                    kInk, 2);
            break;
        case 12:  // music notes, bobbing
            for (double s : {-1.0, 1.0}) {
                // Multiplying bob by s moves the notes in opposite directions: at frame 1 the
                // right one is at y 14 and the left one at -14, at frame 3 they are at 6 and -6.
                const double x = s * 18, y = s * 10 + bob * s;
                FillStroke(
                    cr, [=](cairo_t* c) { Ellipse(c, x - 6, y - 14, 10, 8); },
                    s < 0 ? Hex(0xff6f91) : Hex(0x8f9cff), kInk, 2.5);
                // The stem starts at x + 3, just inside the note head, whose right edge is at x -
                // 6 + 10 = x + 4, so the two join without a gap.
                Stroke(
                    cr,
                    [=](cairo_t* c) {
                        cairo_move_to(c, x + 3, y - 12);
                        cairo_line_to(c, x + 3, y + 24);
                        cairo_line_to(c, x + 14, y + 16);
                    },
                    kInk, 3.5);
            }
            break;
        case 13:  // sparkles, twinkling
            for (int i = 0; i < 3; ++i) {
                // One star at a time is enlarged, and the sizes shrink with i. Frame 0 gives radii
                // 24, 12 and 9, frame 1 gives 15, 21 and 9. The modulo keeps the choice within the
                // three stars, so frame 3 picks star 0 again.
                const double r = (i == f % 3 ? 24 : 15) - i * 3;
                Shaded(
                    cr, [=](cairo_t* c) { Star(c, (i - 1) * 26, (i % 2 ? 18 : -14), r, r * 0.3, 4); },
                    i % 2 ? Hex(0x9fe0ff) : Hex(0xffe06a), kInk, 2.5, 2, 2, false);
            }
            break;
        case 14:  // floating hearts
            for (int i = 0; i < 3; ++i) {
                // The middle heart moves against the outer two: at frame 1 the heights are -34, 2
                // and 22, compared with -30, -2 and 26 at rest.
                const double y = -30 + i * 28 + bob * (i % 2 ? 1 : -1);
                Shaded(
                    cr, [=](cairo_t* c) { Heart(c, (i - 1) * 22, y, 12 + i * 2); }, Pastel(i == 1 ? 8 : 0),
                    kInk, 2.5, 2, 2);
            }
            break;
        case 15: {  // butterfly, flapping
            // Scales both the centre and the x radius of a wing, which keeps its inner edge at the
            // body while the outer edge moves. The upper wing spans 0 to 44 when open and 0 to
            // 24.2 on odd frames. The case has its own braces because the later labels may not
            // jump past this initialisation.
            const double w = f % 2 ? 0.55 : 1;
            for (double s : {-1.0, 1.0}) {
                Shaded(
                    cr, [=](cairo_t* c) { Ellipse(c, s * 22 * w, 12, 22 * w, 20); }, Hex(0xc4a8f0), kInk, 3,
                    2, 2);
                Shaded(
                    cr, [=](cairo_t* c) { Ellipse(c, s * 16 * w, -16, 15 * w, 13); }, Hex(0xff9ec4), kInk, 3,
                    2, 2);
            }
            FillStroke(
                cr, [](cairo_t* c) { Ellipse(c, 0, 0, 5, 26); }, Hex(0x4a4450), kInk, 2);
            break;
        }
        case 16:
            Shaded(
                cr, [](cairo_t* c) { Star(c, 0, 0, 40, 22, 6); }, Hex(0xffb0c8), kInk, 3, 3, 3);
            FillStroke(
                cr, [](cairo_t* c) { Ellipse(c, 0, 0, 12, 12); }, Hex(0xffd54a), kInk, 2.5);
            break;
        case 17:  // cherries
            // Both stems are one path; the second move starts a new sub-path, so no line links
            // them, and they meet at (10, 40). They are drawn before the berries, which cover
            // their lower ends.
            Stroke(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -16, -12);
                    cairo_curve_to(c, -10, 20, 4, 36, 10, 40);
                    cairo_move_to(c, 18, -8);
                    cairo_curve_to(c, 16, 20, 12, 34, 10, 40);
                },
                Hex(0x5a9a4a), 3);
            for (const auto& berry : {std::pair{-16.0, -20.0}, {18.0, -16.0}}) {
                const double x = berry.first, y = berry.second;
                Shaded(
                    cr, [=](cairo_t* c) { Ellipse(c, x, y, 16, 16); }, Hex(0xe8404a), kInk, 3, 3, 3);
            }
            break;
        case 18:  // donut
            Shaded(
                cr, [](cairo_t* c) { Ellipse(c, 0, 0, 40, 36); }, Hex(0xe8b070), kInk, 3, 3, 3);
            Shaded(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -36, 4);
                    // Nine points follow a half ellipse from left to right, the odd ones pulled
                    // down by 4 to make the edge wavy. For i = 0 the point is (-36, 4), the start
                    // again; for i = 4 it is (0, 36). The curve after the loop returns along the
                    // bottom.
                    for (int i = 0; i <= 8; ++i) {
                        const double a = M_PI - i * M_PI / 8;
                        cairo_line_to(c, 36 * std::cos(a), 4 + 32 * std::sin(a) - (i % 2) * 4);
                    }
                    cairo_curve_to(c, 30, -20, -30, -20, -36, 4);
                    cairo_close_path(c);
                },
                Hex(0xff9ec4), kInk, 0, 2, 2, false);
            // The hole is a pale disc painted on top, not a transparent gap, so what lies behind
            // the donut does not show through it.
            FillStroke(
                cr, [](cairo_t* c) { Ellipse(c, 0, 2, 12, 10); }, Hex(0xfff4f8), kInk, 3);
            break;
        case 19:  // bubble tea
            Shaded(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -26, 24);
                    cairo_line_to(c, 26, 24);
                    cairo_line_to(c, 20, -44);
                    cairo_line_to(c, -20, -44);
                    cairo_close_path(c);
                },
                Hex(0xf4d8b0), kInk, 3, 2, 2);
            Set(cr, Hex(0x5a4040));
            // Pearls run from x -12 to 13 in steps of 5, alternating between y -36 and -30 so that
            // they look piled up.
            for (int i = 0; i < 6; ++i) {
                Ellipse(cr, -12 + i * 5, -36 + (i % 2) * 6, 4, 4);
                cairo_fill(cr);
            }
            FillStroke(
                cr, [](cairo_t* c) { Ellipse(c, 0, 24, 27, 6); }, Hex(0xffc8dc), kInk, 2.5);
            // Drawn after the lid, which spans y 18 to 30, so that the straw stays visible in
            // front of it.
            ThickBand(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, 6, 20);
                    cairo_line_to(c, 14, 52);
                },
                5, Hex(0xff6f91));
            break;
        case 20:  // rainbow
            // Radii fall from 44 to 12 in steps of 8, the same as the line width, so neighbouring
            // bands touch without gap or overlap: the first covers 40 to 48, the second 32 to 40.
            // Changing one of the two numbers means changing the other.
            for (int i = 0; i < 5; ++i)
                Stroke(
                    cr, [=](cairo_t* c) { cairo_arc(c, 0, -20, 44 - i * 8, 0, M_PI); },
                    Pastel(std::array{8, 5, 4, 11, 3}[size_t(i)]), 8);
            // The clouds come last because they cover the cut ends of the bands at y -20.
            for (double s : {-1.0, 1.0})
                Shaded(
                    cr,
                    [=](cairo_t* c) {
                        Ellipse(c, s * 34, -22, 16, 12);
                        Ellipse(c, s * 24, -28, 14, 10);
                    },
                    kWhite, kInk, 2.5, 1, 1, false);
            break;
        case 21:  // moon
            Shaded(
                cr,
                [](cairo_t* c) {
                    // The outer arc leaves an opening on the right, and the second arc runs back
                    // through it the other way round, bulging to the left. That cuts the disc to a
                    // crescent, which at y 0 reaches from x -38 to 16 - 30 = -14. The arc ends lie
                    // a few units apart, and straight lines join them.
                    cairo_arc(c, 0, 0, 38, 0.9, 2 * M_PI - 0.9);
                    cairo_arc_negative(c, 16, 0, 30, 2 * M_PI - 1.2, 1.2);
                    cairo_close_path(c);
                },
                Hex(0xffe06a), kInk, 3, 3, 3);
            break;
        case 22:  // sun
            // Eight rays, 45 degrees apart, run from radius 34 to 46 and so stay clear of the disc
            // of radius 28.
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                Stroke(
                    cr,
                    [=](cairo_t* c) {
                        cairo_move_to(c, 34 * std::cos(a), 34 * std::sin(a));
                        cairo_line_to(c, 46 * std::cos(a), 46 * std::sin(a));
                    },
                    Hex(0xffb84a), 6);
            }
            Shaded(
                cr, [](cairo_t* c) { Ellipse(c, 0, 0, 28, 28); }, Hex(0xffd54a), kInk, 3, 3, 3);
            break;
        // FreeItems reaches this with k = 23, and a larger k would land here as well. Adding a
        // decoration therefore takes a new case above and a higher loop count there.
        default:  // wrapped candy
            for (double s : {-1.0, 1.0})
                Shaded(
                    cr,
                    [=](cairo_t* c) {
                        cairo_move_to(c, s * 18, 0);
                        cairo_line_to(c, s * 42, 16);
                        cairo_line_to(c, s * 42, -16);
                        cairo_close_path(c);
                    },
                    Hex(0xffe08a), kInk, 3, 1, 1, false);
            Shaded(
                cr, [](cairo_t* c) { Ellipse(c, 0, 0, 24, 20); }, Hex(0x9fe0c8), kInk, 3, 2, 2);
            Patterned(
                cr, [](cairo_t* c) { Ellipse(c, 0, 0, 24, 20); }, 1, WithAlpha(kWhite, 0.6), -26, -22, 26,
                22);
            break;
    }
}

// Draws a pair of wings; k must be 0 to 11 because it indexes the colour table unchecked. Shapes
// are written for the right side, and scaling x by -1 gives the left one. On odd frames the factor
// 0.85 also pulls both wings in towards x 0, so a point at x 100 moves to 85.
void Wing(cairo_t* cr, int k, int f) {
    const double flap = f % 2 ? 0.85 : 1;
    const Rgb cols[12] = {Hex(0xfdfcff), Hex(0x5a4a6a), Hex(0xc4a8f0), Hex(0x9fe0ff),
                          Hex(0x6a5a7a), Hex(0x8acf7a), Hex(0xffe08a), Hex(0xff9ec4),
                          Hex(0xffd54a), Hex(0xffb0c8), Hex(0xf06a6a), Hex(0x8fe0c8)};
    const Rgb col = cols[k];
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_scale(cr, s * flap, 1);
        // There are twelve colours but fewer shapes: k and k + 6 share a case, so wings 2 and 8
        // differ in colour alone. The default case is the exception, as it tells 5 and 11 apart.
        switch (k % 6) {
            case 0:  // feathered
                // Feathers go from the body outwards and down, getting smaller and darker, with
                // each painted over the previous one. The first is centred at (54, 40) with an x
                // radius of 46, the last at (114, -14) with 28.
                for (int i = 0; i < 4; ++i)
                    Shaded(
                        cr, [=](cairo_t* c) { Ellipse(c, 54 + i * 20, 40 - i * 18, 46 - i * 6, 22 - i * 2); },
                        i == 0 ? col : Darker(col, 0.05 * i), kInk, 3, 2, 2, false);
                break;
            case 1:  // bat / devil
            case 4:
                Shaded(
                    cr,
                    [](cairo_t* c) {
                        cairo_move_to(c, 20, 30);
                        cairo_curve_to(c, 60, 90, 120, 100, 150, 70);
                        cairo_curve_to(c, 130, 50, 130, 30, 140, 0);
                        cairo_curve_to(c, 115, 10, 100, 0, 96, -16);
                        cairo_curve_to(c, 80, 0, 60, 0, 50, -10);
                        cairo_close_path(c);
                    },
                    col, kInk, 3, 3, 3, false);
                break;
            case 2:  // butterfly
                Shaded(
                    cr, [](cairo_t* c) { Ellipse(c, 74, 46, 60, 50); }, col, kInk, 3, 4, 4);
                Shaded(
                    cr, [](cairo_t* c) { Ellipse(c, 60, -30, 40, 34); }, Lighter(col, 0.3), kInk, 3, 3, 3);
                FillStroke(
                    cr, [](cairo_t* c) { Ellipse(c, 90, 56, 14, 14); }, kWhite, kInk, 2);
                break;
            case 3:  // fairy
                Shaded(
                    cr,
                    [](cairo_t* c) {
                        // Saving and restoring inside the path function undoes the rotation but
                        // keeps the path, since cairo does not count the path as part of the saved
                        // state. The outline is therefore drawn with the unrotated transform.
                        cairo_save(c);
                        cairo_translate(c, 70, 50);
                        cairo_rotate(c, 0.5);
                        Ellipse(c, 0, 0, 70, 30);
                        cairo_restore(c);
                    },
                    WithAlpha(col, 0.8), kInk, 2.5, 3, 3);
                Shaded(
                    cr,
                    [](cairo_t* c) {
                        cairo_save(c);
                        cairo_translate(c, 56, -14);
                        cairo_rotate(c, -0.4);
                        Ellipse(c, 0, 0, 48, 20);
                        cairo_restore(c);
                    },
                    WithAlpha(col, 0.8), kInk, 2.5, 2, 2);
                break;
            default:  // heart / star wings
                // Wing 5 gets the heart; the other k that arrives here is 11, which gets the star.
                if (k == 5)
                    Shaded(
                        cr,
                        [](cairo_t* c) {
                            cairo_save(c);
                            cairo_translate(c, 80, 30);
                            cairo_rotate(c, -0.4);
                            Heart(c, 0, 0, 64);
                            cairo_restore(c);
                        },
                        col, kInk, 3, 4, 4);
                else
                    Shaded(
                        cr, [](cairo_t* c) { Star(c, 80, 30, 66, 30, 5, -0.3); }, col, kInk, 3, 4, 4);
                break;
        }
        cairo_restore(cr);
    }
}

// Draws pet k, which must be 0 to 15 to stay inside the colour table. Ears and feet go first, then
// the body, the head and the face, each hiding the joins of what came before.
void Pet(cairo_t* cr, int k, int f) {
    const double hop = f % 2 ? 6 : 0;
    // Moves the whole pet, 6 units down on even frames and back to 0 on odd ones, so nothing below
    // has to add the hop itself.
    cairo_translate(cr, 0, hop - 6);
    const Rgb cols[16] = {Hex(0xffc89a), Hex(0xf8f4f0), Hex(0xfff0f4), Hex(0xc89a6a),
                          Hex(0xffe06a), Hex(0xf4c890), Hex(0xfdfcff), Hex(0xff9a5a),
                          Hex(0x5a6a8a), Hex(0x8acf7a), Hex(0xffc0cc), Hex(0xb89878),
                          Hex(0xfff4d0), Hex(0xb8b8c8), Hex(0xd8d0e8), Hex(0xfdfcff)};
    const Rgb col = cols[k];
    // Pets k and k + 8 share a species and differ in colour and, from 8 on, in an accessory: 3 and
    // 11 are both bears.
    const int ears = k % 8;  // 0 cat, 1 dog, 2 bunny, 3 bear, 4 chick, 5 hamster, 6 panda, 7 fox
    auto ear = [&](double s) {
        switch (ears) {
            case 0:
            case 7:
                Shaded(
                    cr,
                    [=](cairo_t* c) {
                        cairo_move_to(c, s * 16, 26);
                        cairo_line_to(c, s * 34, 52);
                        cairo_line_to(c, s * 40, 16);
                        cairo_close_path(c);
                    },
                    col, kInk, 3, 1, 1, false);
                break;
            case 1:
                Shaded(
                    cr, [=](cairo_t* c) { Ellipse(c, s * 40, 10, 12, 22); }, Darker(col, 0.2), kInk, 3, 1, 1,
                    false);
                break;
            case 2:
                Shaded(
                    cr, [=](cairo_t* c) { Ellipse(c, s * 14, 56, 10, 28); }, col, kInk, 3, 1, 1, false);
                break;
            // A chick has no ears. Bear, hamster and panda share the round ones in the default
            // case, dark for the panda.
            case 4:
                break;
            default:
                Shaded(
                    cr, [=](cairo_t* c) { Ellipse(c, s * 30, 32, 12, 12); }, ears == 6 ? Hex(0x4a4450) : col,
                    kInk, 3, 1, 1, false);
                break;
        }
    };
    ear(-1);
    ear(1);
    // Body and head as one round chibi blob, feet below.
    for (double s : {-1.0, 1.0})
        FillStroke(
            cr, [=](cairo_t* c) { Ellipse(c, s * 16, -40, 11, 7); }, ears == 4 ? Hex(0xffa040) : col, kInk,
            3);
    Shaded(
        cr, [](cairo_t* c) { Ellipse(c, 0, -16, 34, 26); }, col, kInk, 3, 3, 3);
    Shaded(
        cr, [](cairo_t* c) { Ellipse(c, 0, 14, 42, 34); }, col, kInk, 3, 4, 4);
    // The dark patches are larger than the eyes and must come before them. The eye colours are
    // swapped below for the same species, as ink on a dark patch would hardly show.
    if (ears == 6)
        for (double s : {-1.0, 1.0}) {
            Set(cr, Hex(0x4a4450));
            Ellipse(cr, s * 16, 14, 10, 9);
            cairo_fill(cr);
        }
    if (ears == 7)
        FillStroke(
            cr, [](cairo_t* c) { Ellipse(c, 0, 4, 20, 14); }, kWhite, kInk, 0);
    // Face.
    const bool blink = f == 1 && k % 3 == 0;
    for (double s : {-1.0, 1.0}) {
        if (blink) {
            Stroke(
                cr,
                [=](cairo_t* c) {
                    cairo_move_to(c, s * 16 - 5, 14);
                    cairo_line_to(c, s * 16 + 5, 14);
                },
                kInk, 3);
        } else {
            Set(cr, ears == 6 ? kWhite : kInk);
            Ellipse(cr, s * 16, 14, 4.5, 5.5);
            cairo_fill(cr);
            Set(cr, ears == 6 ? kInk : kWhite);
            Ellipse(cr, s * 16 - 1.5, 16, 1.6, 1.8);
            cairo_fill(cr);
        }
        // The cheek blush fades from 0.6 opacity near the centre to none at radius 9, and the
        // ellipse of 9 by 6 trims it above and below. Its position follows the hop, because a
        // pattern is fixed to the transform in force when it becomes the source.
        cairo_pattern_t* g = cairo_pattern_create_radial(s * 28, 4, 1, s * 28, 4, 9);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.5, 0.6, 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.5, 0.6, 0);
        cairo_set_source(cr, g);
        Ellipse(cr, s * 28, 4, 9, 6);
        cairo_fill(cr);
        // The context keeps its own reference to the pattern; this releases ours, which would
        // otherwise leak once per cheek.
        cairo_pattern_destroy(g);
    }
    if (ears == 4)
        FillStroke(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, -7, 6);
                cairo_line_to(c, 7, 6);
                cairo_line_to(c, 0, -2);
                cairo_close_path(c);
            },
            Hex(0xffa040), kInk, 2);
    else
        Stroke(
            cr,
            [](cairo_t* c) {
                // Two curves side by side form a small w. Both start and end at y 4 and dip to 1
                // halfway, as their control points are at 0.
                cairo_move_to(c, -6, 4);
                cairo_curve_to(c, -3, 0, -1, 0, 0, 4);
                cairo_curve_to(c, 1, 0, 3, 0, 6, 4);
            },
            kInk, 2.5);
    if (k >= 8) {  // the second row of pets wears a little accessory
        if (k % 2)
            Shaded(
                cr, [](cairo_t* c) { Heart(c, 26, 40, 8); }, Hex(0xff6f91), kInk, 2, 1, 1);
        else
            Shaded(
                cr, [](cairo_t* c) { Star(c, -26, 40, 9, 4); }, Hex(0xffd54a), kInk, 2, 1, 1);
    }
}

// Returns a function that adds the outline of bubble k to the path. It captures its numbers by
// value, so it can be called repeatedly and after this call has ended, and it clears the path
// first so that runs do not add up. Just the heart, k = 3, uses pulse.
PathFn BubblePath(int k, double w, double h, double pulse) {
    return [=](cairo_t* c) {
        // The margins leave room for the outline and, below, for a tail. At 240 by 150, rx is 112
        // and ry is 57; centred at y 8, the body spans -49 to 65 of the available -75 to 75.
        const double rx = w / 2 - 8, ry = h / 2 - 18;
        cairo_new_path(c);
        switch (k) {
            case 1: {  // cloud
                // Ten puffs, 36 degrees apart, form the bumpy rim. With rx 112 the outermost
                // reaches 87.4 + 24 = 111.4, just inside the margin. The large ellipse after the
                // loop fills the middle they leave open.
                for (int i = 0; i < 10; ++i) {
                    const double a = i * M_PI / 5;
                    Ellipse(c, rx * 0.78 * std::cos(a), 8 + ry * 0.72 * std::sin(a), 24, 22);
                }
                Ellipse(c, 0, 8, rx * 0.85, ry * 0.8);
                break;
            }
            case 2:
                Star(c, 0, 8, rx + 6, rx * 0.72, 14);
                break;  // shout
            case 3:
                Heart(c, 0, 4, ry * 1.15 * pulse);
                break;
            case 5: {  // thought
                Ellipse(c, 0, 10, rx, ry);
                Ellipse(c, -rx * 0.5, -ry - 4, 10, 8);
                Ellipse(c, -rx * 0.62, -ry - 20, 6, 5);
                break;
            }
            case 6:
                RoundRect(c, -rx, 8 - ry, 2 * rx, 2 * ry, 6);
                break;
            default: {
                if (k == 4 || k == 8)
                    RoundRect(c, -rx, 8 - ry, 2 * rx, 2 * ry, 26);
                else
                    Ellipse(c, 0, 8, rx, ry);
                // The tail, pointing down towards the speaker.
                cairo_new_sub_path(c);
                // Both upper corners of the tail lie inside the body, so no seam appears between
                // them. At a height of 150 they are at y -41 and -45 with the body's lowest point
                // at -49, and the tip is at -71.
                cairo_move_to(c, -30, 8 - ry + 8);
                cairo_line_to(c, -44, -h / 2 + 4);
                cairo_line_to(c, -8, 8 - ry + 4);
                cairo_close_path(c);
                break;
            }
        }
    };
}

// Paints bubble k, 0 to 9, in two passes: the whole outline stroked and filled in ink, then filled
// again in colour. The second pass covers the inner half of the stroke and all lines where
// sub-paths overlap, so 3.5 units of the 7 remain around the joined shape.
void Bubble(cairo_t* cr, int k, double w, double h, int f) {
    const Rgb cols[10] = {kWhite,        Hex(0xfff4f8), Hex(0xfff4a0), Hex(0xffd0e0), Hex(0xe4f4ff),
                          Hex(0xf4f0ff), Hex(0xfdfcf4), Hex(0xe8fff0), Hex(0xffe8d8), Hex(0xfffaf0)};
    const double pulse = f % 2 ? 1.06 : 1;
    auto p = BubblePath(k, w, h, pulse);
    // Union of sub-paths: fill with the winding rule so overlaps read as one shape.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Collects both passes in a separate layer, which is then painted in one go.
    cairo_push_group(cr);
    Set(cr, kInk);
    cairo_new_path(cr);
    p(cr);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    Set(cr, cols[k]);
    // The ink fill has used up the path, so it is built a second time.
    cairo_new_path(cr);
    p(cr);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // A soft sheen in the upper left.
    Set(cr, WithAlpha(kWhite, 0.8));
    if (k != 2) {
        Ellipse(cr, -w / 2 + 40, h / 2 - 36, 10, 5);
        cairo_fill(cr);
    }
}

// Draws one character on a rounded tile; ch has to be plain ASCII, because cairo reads the string
// as UTF-8 and a lone higher byte is not valid there. Tile colours repeat after eight, so i = 8
// looks like i = 0.
void Letter(cairo_t* cr, char ch, int i) {
    const Rgb col = Pastel(std::array{0, 3, 4, 1, 2, 5, 8, 11}[size_t(i % 8)]);
    Shaded(
        cr, [](cairo_t* c) { RoundRect(c, -34, -34, 68, 68, 18); }, col, kInk, 3, 4, 4);
    const std::string s(1, ch);
    cairo_save(cr);
    // Text is laid out with y down while the drawing has y up, so without this flip the letters
    // would stand on their heads.
    cairo_scale(cr, 1, -1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 46);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres the visible ink, not the advance box. With width 30, x bearing 2, height 34 and y
    // bearing -34, the origin becomes (-17, 17) and the ink spans -15 to 15 by -17 to 17.
    cairo_move_to(cr, -(e.width / 2 + e.x_bearing), -(e.height / 2 + e.y_bearing));
    cairo_text_path(cr, s.c_str());
    Set(cr, kInk);
    cairo_set_line_width(cr, 6);
    // Round joins keep sharp corners, as in A or W, from growing spikes under the thick stroke.
    // The white fill on top then leaves 3 units of ink around the glyph.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    Set(cr, kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Bundles a row with its frame count, speed and draw function, and sets local on all items made
// here, as their drawings are laid out around their own centre.
ItemArt Art(items::Contents row, int frames, double fps, DrawFn draw) {
    ItemArt a;
    a.row = std::move(row);
    a.frames = frames;
    a.fps = fps;
    a.local = true;
    a.draw = std::move(draw);
    return a;
}

}  // namespace

// Builds five categories, one block each. A code is a letter, the number counted from 1 and a last
// digit that is 1 for animated items; that digit and the frame count come from the same flag and
// so cannot disagree. The draw lambdas capture by value because they outlive the loops.
std::vector<Category> FreeItems() {
    std::vector<Category> out;
    {
        Category c{ItemCategory::EtcFront, {}};
        for (int i = 0; i < 24; ++i) {
            // These are the cases in which Front uses its frame. Four frames at 4 per second make
            // the bob last one second.
            const bool anim = i >= 12 && i <= 15;
            c.items.push_back(Art(MakeRow("R" + Id(i + 1) + (anim ? "1" : "0"), 120, 120, 250, -40, 96, 96),
                                  anim ? 4 : 1, 4, [i](cairo_t* cr, char, int f) { Front(cr, i, f); }));
        }
        out.push_back(std::move(c));
    }
    {
        Category c{ItemCategory::EtcBack, {}};
        for (int i = 0; i < 12; ++i) {
            // Picks wings 2, 6 and 10. Two frames are enough, as Wing just tells odd from even.
            const bool anim = i % 4 == 2;
            c.items.push_back(Art(MakeRow("S" + Id(i + 1) + (anim ? "1" : "0"), 320, 220, 200, 60, 240, 160),
                                  anim ? 2 : 1, 3, [i](cairo_t* cr, char, int f) { Wing(cr, i, f); }));
        }
        out.push_back(std::move(c));
    }
    {
        Category c{ItemCategory::Pet, {}};
        for (int i = 0; i < 16; ++i) {
            const bool anim = i % 3 == 0;
            c.items.push_back(Art(MakeRow("T" + Id(i + 1) + (anim ? "1" : "0"), 120, 130, 290, -170, 96, 100),
                                  anim ? 2 : 1, 3, [i](cairo_t* cr, char, int f) { Pet(cr, i, f); }));
        }
        out.push_back(std::move(c));
    }
    {
        Category c{ItemCategory::SpeechBubble, {}};
        // One entry per bubble, in the order of the colours in Bubble; a new bubble needs an entry
        // in both tables and a higher loop count.
        const char* textColours[10] = {"#4A3342FF", "#D94F7AFF", "#4A3342FF", "#B0305AFF", "#2F5F9AFF",
                                       "#5A3F9AFF", "#4A3342FF", "#2F7A4AFF", "#9A4A2AFF", "#4A3342"};
        for (int i = 0; i < 10; ++i) {
            // The heart is the one shape in BubblePath that responds to the pulse, so the others
            // get a single frame.
            const bool anim = i == 3;
            const int w = 240, h = i == 5 ? 170 : 150;
            // The same w and h go to the row and to the lambda, so that the drawn outline fits the
            // size given for the picture.
            auto art = Art(MakeRow("U" + Id(i + 1) + (anim ? "1" : "0"), w, h, 150, 340, 200, 110, 0, 8),
                           anim ? 2 : 1, 3, [i, w, h](cairo_t* cr, char, int f) { Bubble(cr, i, w, h, f); });
            // Describes the text inside the bubble; its first argument, where other rows have the
            // item code, is the text colour.
            art.textRow = MakeRow(textColours[i], 170, 70, 0, i == 5 ? 18 : 10, 0, 0);
            c.items.push_back(std::move(art));
        }
        out.push_back(std::move(c));
    }
    {
        Category c{ItemCategory::Font, {}};
        const std::string glyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        // The count must equal the length of the string, 26 letters and 10 digits. Numbers are one
        // higher than the index, so A is number 1 and the digit 0, at index 26, is number 27.
        for (int i = 0; i < 36; ++i) {
            const char ch = glyphs[size_t(i)];
            c.items.push_back(Art(MakeRow("V" + Id(i + 1) + "0", 80, 80, 250, 330, 70, 70), 1, 1,
                                  [ch, i](cairo_t* cr, char, int) { Letter(cr, ch, i); }));
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace assetgen
