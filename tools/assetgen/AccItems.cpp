// Necklaces, earrings, bags, hairbands and glasses.
#include <cmath>

#include "Style.h"

namespace assetgen {
using items::ItemCategory;
using namespace fig;

namespace {

// Each k from 0 to 6 picks one design, and any other value gets the flower lei. Positions are
// figure units with y growing upwards, so a pendant at y 40 hangs below a neckline at y 68.
void Necklace(cairo_t* cr, int k) {
    const Rgb gold = Hex(0xffd24a), pearl = Hex(0xfff8f0);
    // The same curve is stroked twice, ink first and colour second. With w = 2 the ink line is 5
    // wide, which leaves 1.5 of dark edge on each side of the coloured line. In the reverse order
    // the ink would cover the colour.
    auto chain = [&](Rgb c, double w) {
        Stroke(
            cr,
            [](cairo_t* x) {
                cairo_move_to(x, -20, 68);
                // The curve is lowest in its middle, at y = 0.125 * 68 * 2 + 0.75 * 40 = 47. The
                // heart and star pendants are placed at y 40, just under that point, so a change
                // to these control points means moving them too.
                cairo_curve_to(x, -16, 40, 16, 40, 20, 68);
            },
            kInk, w + 3);
        Stroke(
            cr,
            [](cairo_t* x) {
                cairo_move_to(x, -20, 68);
                cairo_curve_to(x, -16, 40, 16, 40, 20, 68);
            },
            c, w);
    };
    switch (k) {
        case 0:  // pearls
            // Nine pearls are placed by evaluating the cubic Bezier formula with the same control
            // points that chain uses. For i = 4, t is 0.5 and the pearl lands at (0, 47), the
            // lowest point of the curve.
            for (int i = 0; i <= 8; ++i) {
                const double t = i / 8.0, u = 1 - t;
                const double x = u * u * u * -20 + 3 * u * u * t * -16 + 3 * u * t * t * 16 + t * t * t * 20;
                const double y = u * u * u * 68 + 3 * u * u * t * 40 + 3 * u * t * t * 40 + t * t * t * 68;
                Shaded(
                    cr, [&](cairo_t* c) { Ellipse(c, x, y, 4.5, 4.5); }, pearl, kInk, 1.5, 1, 1);
            }
            break;
        case 1:
            chain(gold, 2);
            Shaded(
                cr, [](cairo_t* c) { Heart(c, 0, 40, 9); }, Hex(0xff6f91), kInk, 2.5, 2, 2);
            break;
        case 2:
            chain(Hex(0xd8d8e8), 2);
            Shaded(
                cr, [](cairo_t* c) { Star(c, 0, 40, 10, 4.5); }, gold, kInk, 2.5, 2, 2);
            break;
        case 3:  // ribbon choker
            Shaded(
                cr, [](cairo_t* c) { RoundRect(c, -13, 78, 26, 8, 3); }, Hex(0x4a4450), kInk, 2, 1, 1, false);
            Shaded(
                cr, [](cairo_t* c) { Heart(c, 0, 72, 6); }, Hex(0xff8fb8), kInk, 2, 1, 1);
            break;
        case 4:  // bow tie
            // s mirrors one triangle to the left and the right. Both wings start at (0, 66) and
            // widen to y 58..74 at x = 16 * s. The knot is painted after the loop so that it
            // covers the place where the two points meet.
            for (double s : {-1.0, 1.0})
                Shaded(
                    cr,
                    [s](cairo_t* c) {
                        cairo_move_to(c, 0, 66);
                        cairo_line_to(c, s * 16, 74);
                        cairo_line_to(c, s * 16, 58);
                        cairo_close_path(c);
                    },
                    Hex(0xf06a6a), kInk, 2.5, 1, 1, false);
            FillStroke(
                cr, [](cairo_t* c) { Ellipse(c, 0, 66, 4, 5); }, Hex(0xd04a4a), kInk, 2);
            break;
        case 5:  // necktie
            Shaded(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -5, 68);
                    cairo_line_to(c, 5, 68);
                    cairo_line_to(c, 8, 20);
                    cairo_line_to(c, 0, 12);
                    cairo_line_to(c, -8, 20);
                    cairo_close_path(c);
                },
                Hex(0x5a6a9a), kInk, 2.5, 2, 2);
            // The path repeats the necktie outline, so a change of shape has to be made in both
            // places. The last four numbers span x -10..10 and y 10..70, which encloses the tie at
            // x -8..8 and y 12..68.
            Patterned(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -5, 68);
                    cairo_line_to(c, 5, 68);
                    cairo_line_to(c, 8, 20);
                    cairo_line_to(c, 0, 12);
                    cairo_line_to(c, -8, 20);
                    cairo_close_path(c);
                },
                1, WithAlpha(Hex(0xffe08a), 0.7), -10, 10, 10, 70);
            break;
        case 6:  // scarf
            Shaded(
                cr, [](cairo_t* c) { RoundRect(c, -34, 58, 68, 22, 10); }, Hex(0xf06a6a), kInk, 3, 3, 3);
            // The hanging end reaches up to y 64 and the wrap starts at y 58, so they overlap by 6
            // units. Being painted second, the end looks as if it comes out over the wrap. The
            // stripes that follow are put on this end alone.
            Shaded(
                cr, [](cairo_t* c) { RoundRect(c, 10, 14, 18, 50, 6); }, Hex(0xf06a6a), kInk, 3, 2, 2);
            Patterned(
                cr, [](cairo_t* c) { RoundRect(c, 10, 14, 18, 50, 6); }, 1, WithAlpha(kWhite, 0.6), 8, 14, 30,
                64);
            break;
        default:  // flower lei
            for (int i = 0; i <= 7; ++i) {
                // Eight flowers are spread from 1.1 pi to 1.9 pi, where the sine is negative, so
                // they hang below y 66. The cosine is negated, which makes the row run from right
                // to left: i = 0 gives x of about 28.5 and y of about 58.
                const double a = M_PI * (1.1 + i * 0.8 / 7);
                const double x = 30 * std::cos(a) * -1, y = 66 + 26 * std::sin(a);
                Shaded(
                    cr, [&](cairo_t* c) { Star(c, x, y, 7, 4.5, 5, i); }, Pastel(i % 2 ? 0 : 4), kInk, 1.5, 1,
                    1, false);
            }
            break;
    }
}

// Draws the same design at both ears. The point (x, y) is where the earring is attached, and the
// designs extend downwards from it by subtracting from y. Apart from the default shape, the
// designs do not use s beyond x, so uneven details such as the two cherries are not mirrored.
void Earring(cairo_t* cr, int k) {
    for (double s : {-1.0, 1.0}) {
        const double x = s * (kEarX + 2), y = kEarY - 14;
        const Rgb gold = Hex(0xffd24a);
        switch (k) {
            case 0:
                Shaded(
                    cr, [&](cairo_t* c) { Ellipse(c, x, y, 4, 4); }, Hex(0x8fd6ff), kInk, 1.5, 1, 1);
                break;
            case 1:
                Stroke(
                    cr,
                    [&](cairo_t* c) {
                        // Starting a new sub-path stops cairo_arc from drawing a line from an
                        // earlier current point to the start of the circle. The centre is 9 below
                        // y and the radius is 9, so the top of the hoop just touches the
                        // attachment point.
                        cairo_new_sub_path(c);
                        cairo_arc(c, x, y - 9, 9, 0, 2 * M_PI);
                    },
                    kInk, 5);
                Stroke(
                    cr,
                    [&](cairo_t* c) {
                        cairo_new_sub_path(c);
                        cairo_arc(c, x, y - 9, 9, 0, 2 * M_PI);
                    },
                    gold, 2.5);
                break;
            case 2:
                Stroke(
                    cr,
                    [&](cairo_t* c) {
                        cairo_move_to(c, x, y);
                        cairo_line_to(c, x, y - 10);
                    },
                    kInk, 2);
                // The drop has its centre at y - 16 and a vertical radius of 7, so it reaches up
                // to y - 9. The stem ends at y - 10, which means the drop has to be painted second
                // to hide the stem's end.
                Shaded(
                    cr, [&](cairo_t* c) { Ellipse(c, x, y - 16, 5, 7); }, Hex(0xc4a8f0), kInk, 1.5, 1, 1);
                break;
            case 3:
                Shaded(
                    cr, [&](cairo_t* c) { Star(c, x, y - 6, 8, 3.5); }, gold, kInk, 1.5, 1, 1);
                break;
            case 4:
                Shaded(
                    cr, [&](cairo_t* c) { Heart(c, x, y - 7, 7); }, Hex(0xff6f91), kInk, 1.5, 1, 1);
                break;
            case 5:
                Stroke(
                    cr,
                    [&](cairo_t* c) {
                        // One path holds both stems, and the second move_to returns to the
                        // attachment point. The stems end at y - 16 and y - 15, inside the
                        // cherries, whose tops are at y - 14, so the ends vanish when the cherries
                        // are painted.
                        cairo_move_to(c, x, y);
                        cairo_curve_to(c, x - 2, y - 6, x - 6, y - 10, x - 6, y - 16);
                        cairo_move_to(c, x, y);
                        cairo_line_to(c, x + 5, y - 15);
                    },
                    Hex(0x5a9a4a), 2);
                for (double dx : {-6.0, 5.0})
                    Shaded(
                        cr, [&](cairo_t* c) { Ellipse(c, x + dx, y - 19, 5, 5); }, Hex(0xe8404a), kInk, 1.5,
                        1, 1);
                break;
            case 6:
                Stroke(
                    cr,
                    [&](cairo_t* c) {
                        cairo_move_to(c, x, y);
                        cairo_line_to(c, x, y - 26);
                    },
                    gold, 2);
                // The three beads are 9 units apart, and the last one is centred on the end of the
                // chain at y - 26. If the chain length changes, this list has to follow.
                for (double dy : {-8.0, -17.0, -26.0})
                    Shaded(
                        cr, [&](cairo_t* c) { Ellipse(c, x, y + dy, 3, 3); }, Hex(0xfff8f0), kInk, 1.2, 1, 1,
                        false);
                break;
            default:
                Shaded(
                    cr,
                    [&](cairo_t* c) {
                        // The drop bulges by control points 10 and 6 units out on the s side and
                        // only 4 on the other. Multiplying by s turns the wide side away from the
                        // face at both ears.
                        cairo_move_to(c, x, y);
                        cairo_curve_to(c, x + s * 10, y - 10, x + s * 6, y - 26, x, y - 30);
                        cairo_curve_to(c, x - s * 4, y - 20, x - s * 4, y - 8, x, y);
                        cairo_close_path(c);
                    },
                    Hex(0x8fe0c8), kInk, 1.5, 1, 1);
                break;
        }
    }
}

// k indexes an eight-entry table with no bounds check, so it must lie in 0..7. The point (bx, by)
// is the centre that the bag shapes are built around.
void Bag(cairo_t* cr, int k) {
    const double bx = -62, by = -42;
    const Rgb col = Pastel(std::array{0, 5, 10, 6, 3, 4, 10, 7}[size_t(k)]);
    // Strap across the body from the far shoulder.
    if (k != 6 && k != 7) {
        // The strap goes down before the bag so that the bag is painted over its lower end. That
        // end is at by + 18, which is also the upper edge of the pouch (by - 20 + 38). The basket
        // and the briefcase have handles of their own and skip this step.
        Stroke(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, 34, 64);
                cairo_curve_to(c, 10, 30, -30, -10, bx + 6, by + 18);
            },
            kInk, 7);
        Stroke(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, 34, 64);
                cairo_curve_to(c, 10, 30, -30, -10, bx + 6, by + 18);
            },
            Darker(col, 0.15), 4);
    }
    switch (k) {
        case 1:
            Shaded(
                cr, [&](cairo_t* c) { Heart(c, bx, by, 24); }, col, kInk, 3, 4, 4);
            break;
        case 3: {  // bunny bag
            // The ears reach down to by + 10 while the head rises to by + 20. Painting the head
            // afterwards hides the ear roots.
            for (double dx : {-9.0, 9.0})
                Shaded(
                    cr, [&](cairo_t* c) { Ellipse(c, bx + dx, by + 26, 6, 16); }, col, kInk, 2.5, 1, 1,
                    false);
            Shaded(
                cr, [&](cairo_t* c) { Ellipse(c, bx, by, 24, 20); }, col, kInk, 3, 4, 4);
            Set(cr, kInk);
            // cairo_fill consumes the current path, so each eye is filled on its own and the next
            // ellipse starts from an empty path.
            for (double dx : {-8.0, 8.0}) {
                Ellipse(cr, bx + dx, by + 3, 2.5, 3);
                cairo_fill(cr);
            }
            Set(cr, Hex(0xff8fb0));
            Ellipse(cr, bx, by - 4, 3, 2);
            cairo_fill(cr);
            break;
        }
        case 5:
            Shaded(
                cr, [&](cairo_t* c) { Star(c, bx, by, 28, 15); }, col, kInk, 3, 3, 3);
            break;
        case 6:  // basket held at the side
            // With y pointing up, the half circle from 0 to pi arches above by + 8, the height of
            // the basket's rim. The basket is painted next and meets both ends of the handle
            // there.
            Stroke(
                cr, [&](cairo_t* c) { cairo_arc(c, bx, by + 8, 20, 0, M_PI); }, kInk, 6);
            Stroke(
                cr, [&](cairo_t* c) { cairo_arc(c, bx, by + 8, 20, 0, M_PI); }, Hex(0xd8a868), 3);
            Shaded(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, bx - 26, by + 8);
                    cairo_line_to(c, bx + 26, by + 8);
                    cairo_line_to(c, bx + 20, by - 18);
                    cairo_line_to(c, bx - 20, by - 18);
                    cairo_close_path(c);
                },
                Hex(0xe8b878), kInk, 3, 3, 3);
            // This outline must stay equal to the basket shape just above. The box around it, bx -
            // 30..bx + 30 and by - 20..by + 10, leaves a small margin over the basket's own bx -
            // 26..bx + 26 and by - 18..by + 8.
            Patterned(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, bx - 26, by + 8);
                    cairo_line_to(c, bx + 26, by + 8);
                    cairo_line_to(c, bx + 20, by - 18);
                    cairo_line_to(c, bx - 20, by - 18);
                    cairo_close_path(c);
                },
                5, WithAlpha(Hex(0xc89858), 0.6), bx - 30, by - 20, bx + 30, by + 10);
            // Both fruits form one path. They span bx - 15..bx - 1 and bx + 1..bx + 15, so they do
            // not overlap. Painted last, they cover a little of the rim at by + 8.
            Shaded(
                cr,
                [&](cairo_t* c) {
                    Ellipse(c, bx - 8, by + 12, 7, 7);
                    Ellipse(c, bx + 8, by + 13, 7, 7);
                },
                Hex(0xf04a5a), kInk, 2, 1, 1);
            break;
        case 7:  // briefcase
            // The handle starts at by + 12 and the case reaches up to by + 16, so the lower 4
            // units of the handle disappear once the case is painted over it.
            Stroke(
                cr, [&](cairo_t* c) { RoundRect(c, bx - 8, by + 12, 16, 12, 4); }, kInk, 4);
            Shaded(
                cr, [&](cairo_t* c) { RoundRect(c, bx - 26, by - 18, 52, 34, 5); }, col, kInk, 3, 3, 3);
            FillStroke(
                cr, [&](cairo_t* c) { RoundRect(c, bx - 4, by - 2, 8, 6, 1); }, Hex(0xffd24a), kInk, 1.5);
            break;
        default:  // pouch, tote, satchel
            Shaded(
                cr, [&](cairo_t* c) { RoundRect(c, bx - 24, by - 20, 48, 38, 10); }, col, kInk, 3, 4, 4);
            // The flap's lower edge dips to by + 0.25 * 4 - 0.75 * 10 = by - 6.5 in the middle.
            // The heart clasp is placed at by - 6 to sit on that lowest point, so the two belong
            // together.
            Shaded(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, bx - 24, by + 10);
                    cairo_line_to(c, bx + 24, by + 10);
                    cairo_line_to(c, bx + 24, by + 4);
                    cairo_curve_to(c, bx + 10, by - 10, bx - 10, by - 10, bx - 24, by + 4);
                    cairo_close_path(c);
                },
                Darker(col, 0.1), kInk, 2.5, 1, 1, false);
            FillStroke(
                cr, [&](cairo_t* c) { Heart(c, bx, by - 6, 5); }, Hex(0xffd24a), kInk, 1.5);
            break;
    }
}

// As in Bag, k must lie in 0..7 because the colour table has eight entries and is read without a
// check. The crown, flower crown and beret are drawn without the plain band.
void Hairband(cairo_t* cr, int k) {
    const Rgb col = Pastel(std::array{0, 8, 9, 6, 4, 11, 3, 2}[size_t(k)]);
    auto band = [&](double w) {
        // The arc is part of a circle of radius 96 around (0, 176) and peaks at y 272. It has to
        // be the negative variant: going down from 0.86 pi to 0.14 pi passes over the top of the
        // head, while cairo_arc would take the long way underneath.
        Stroke(
            cr, [](cairo_t* c) { cairo_arc_negative(c, 0, 176, 96, M_PI * 0.86, M_PI * 0.14); }, kInk, w + 5);
        Stroke(
            cr, [](cairo_t* c) { cairo_arc_negative(c, 0, 176, 96, M_PI * 0.86, M_PI * 0.14); }, col, w);
    };
    switch (k) {
        case 0:
            band(9);
            break;
        case 1:  // bow
            band(6);
            // Each loop of the bow starts and ends at (50, 254), close to the band, which passes x
            // = 50 at about y 258. The knot follows the loops so that it covers their shared
            // point.
            for (double s : {-1.0, 1.0})
                Shaded(
                    cr,
                    [s](cairo_t* c) {
                        cairo_move_to(c, 50, 254);
                        cairo_curve_to(c, 50 + s * 10, 280, 50 + s * 34, 276, 50 + s * 30, 254);
                        cairo_curve_to(c, 50 + s * 34, 234, 50 + s * 12, 230, 50, 254);
                        cairo_close_path(c);
                    },
                    col, kInk, 3, 2, 2);
            FillStroke(
                cr, [](cairo_t* c) { Ellipse(c, 50, 254, 7, 8); }, Darker(col, 0.1), kInk, 2.5);
            break;
        case 2:  // cat ears
        case 3:  // bunny ears
            band(6);
            for (double s : {-1.0, 1.0}) {
                if (k == 2) {
                    Shaded(
                        cr,
                        [s](cairo_t* c) {
                            cairo_move_to(c, s * 40, 256);
                            cairo_line_to(c, s * 70, 296);
                            cairo_line_to(c, s * 80, 236);
                            cairo_close_path(c);
                        },
                        col, kInk, 3, 2, 2, false);
                    // The pink inner ear is filled directly, without an outline, and its three
                    // corners lie inside the outer triangle. It must come after the outer ear or
                    // it would be painted over.
                    Set(cr, Hex(0xffb0c8));
                    cairo_move_to(cr, s * 50, 254);
                    cairo_line_to(cr, s * 68, 282);
                    cairo_line_to(cr, s * 74, 244);
                    cairo_close_path(cr);
                    cairo_fill(cr);
                } else {
                    Shaded(
                        cr,
                        [s](cairo_t* c) {
                            // Cairo transforms points as they are added to the path, so the ear
                            // keeps its tilt after the restore while later drawing uses the normal
                            // axes. Turning by -s * 0.25 leans each ear outwards, away from the
                            // middle of the head.
                            cairo_save(c);
                            cairo_translate(c, s * 40, 268);
                            cairo_rotate(c, -s * 0.25);
                            Ellipse(c, 0, 12, 14, 34);
                            cairo_restore(c);
                        },
                        col, kInk, 3, 2, 2, false);
                    Set(cr, Hex(0xffc8d8));
                    cairo_save(cr);
                    // The translation and rotation must match those of the outer ear. With the
                    // same centre, the 6 by 24 ellipse stays evenly inside the 14 by 34 one.
                    cairo_translate(cr, s * 40, 268);
                    cairo_rotate(cr, -s * 0.25);
                    Ellipse(cr, 0, 12, 6, 24);
                    cairo_fill(cr);
                    cairo_restore(cr);
                }
            }
            break;
        case 4:  // crown
            Shaded(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -34, 244);
                    cairo_line_to(c, -38, 282);
                    cairo_line_to(c, -18, 262);
                    cairo_line_to(c, 0, 290);
                    cairo_line_to(c, 18, 262);
                    cairo_line_to(c, 38, 282);
                    cairo_line_to(c, 34, 244);
                    cairo_close_path(c);
                },
                col, kInk, 3, 3, 3);
            // The jewels sit at y 252 with a radius of 4, clear of the crown's lower edge at y
            // 244. x comes straight from the literal list, so comparing it with 0 picks exactly
            // the middle jewel.
            for (double x : {-20.0, 0.0, 20.0})
                FillStroke(
                    cr, [x](cairo_t* c) { Ellipse(c, x, 252, 4, 4); }, x == 0 ? Hex(0xf04a5a) : Hex(0x8fd6ff),
                    kInk, 1.5);
            break;
        case 5:  // flower crown
            for (int i = 0; i <= 8; ++i) {
                // Nine flowers follow the same arc as the band: i = 0 is at 0.86 pi, i = 4 at the
                // top (0, 272) and i = 8 at 0.14 pi. Changing the band's radius or angles means
                // changing these numbers too.
                const double a = M_PI * (0.86 - i * 0.72 / 8);
                const double x = 96 * std::cos(a), y = 176 + 96 * std::sin(a);
                Shaded(
                    cr, [&](cairo_t* c) { Star(c, x, y, 10, 6, 5, i); },
                    Pastel(i % 3 == 0   ? 0
                           : i % 3 == 1 ? 4
                                        : 6),
                    kInk, 2, 1, 1, false);
                FillStroke(
                    cr, [&](cairo_t* c) { Ellipse(c, x, y, 3, 3); }, Hex(0xffb84a), kInk, 1);
            }
            break;
        case 6:  // beret
            Shaded(
                cr, [](cairo_t* c) { Ellipse(c, 18, 262, 80, 26); }, col, kInk, 3, 4, 4);
            Stroke(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, 18, 288);
                    cairo_line_to(c, 20, 296);
                },
                kInk, 4);
            break;
        default:  // star pins band
            band(5);
            for (double x : {-40.0, 40.0})
                Shaded(
                    cr, [x](cairo_t* c) { Star(c, x, 258, 12, 5.5); }, Hex(0xffd24a), kInk, 2.5, 2, 2);
            break;
    }
}

// Builds one lens path per eye and reuses it for the glass, the ink outline and the coloured
// frame, so the three always line up. k must lie in 0..7. Values 0 and 7 share the round lens and
// differ in how the frame is stroked.
void Glasses(cairo_t* cr, int k) {
    const Rgb frame = Pastel(std::array{9, 7, 0, 4, 2, 10, 1, 8}[size_t(k)]);
    for (double s : {-1.0, 1.0}) {
        const double x = s * kEyeX, y = kEyeY;
        PathFn lens;
        switch (k) {
            case 1:
                lens = [=](cairo_t* c) { RoundRect(c, x - 21, y - 16, 42, 32, 5); };
                break;
            case 2:
                lens = [=](cairo_t* c) { Heart(c, x, y - 2, 22); };
                break;
            case 3:
                lens = [=](cairo_t* c) { Star(c, x, y, 24, 12); };
                break;
            case 4:
                lens = [=](cairo_t* c) {
                    cairo_move_to(c, x - 22, y + 12);
                    cairo_curve_to(c, x, y + 14, x + 20, y + 16, x + s * 4 + 20 * 1, y + 10);
                    cairo_curve_to(c, x + 20, y - 16, x - 20, y - 18, x - 22, y + 12);
                    cairo_close_path(c);
                };
                break;
            case 5:
                lens = [=](cairo_t* c) {
                    // The monocle covers only the s = 1 eye, so for the other side the lens adds
                    // nothing to the path. The glint and the side arm below do not use lens and
                    // therefore need their own tests for k == 5.
                    if (s > 0) Ellipse(c, x, y, 20, 20);
                };
                break;
            case 6:
                lens = [=](cairo_t* c) { RoundRect(c, x - 24, y - 17, 48, 34, 14); };
                break;
            default:
                lens = [=](cairo_t* c) { Ellipse(c, x, y, 20, 19); };
                break;
        }
        // The heart, star and wide rounded lenses get a dark tint of the frame colour at 0.75
        // opacity. The others get a pale glass at 0.25, which leaves the eyes visible.
        const bool tinted = k == 2 || k == 3 || k == 6;
        FillStroke(cr, lens, tinted ? WithAlpha(Darker(frame, 0.3), 0.75) : Hex(0xdff4ff, 0.25), kInk, 0);
        Stroke(cr, lens, kInk, k == 7 ? 2 : 6);
        if (k != 7) Stroke(cr, lens, frame, 3);
        Set(cr, Hex(0xffffff, 0.7));
        if (k != 5 || s > 0) {
            cairo_move_to(cr, x - 10, y + 8);
            cairo_line_to(cr, x - 4, y + 12);
            cairo_line_to(cr, x + 2, y - 2);
            cairo_line_to(cr, x - 4, y - 6);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        if (k == 5 && s < 0) continue;
        Stroke(
            cr,
            [=](cairo_t* c) {
                cairo_move_to(c, s * (kEyeX + 21), y + 4);
                cairo_line_to(c, s * 78, y + 8);
            },
            kInk, 3);
    }
    // The bridge has a fixed span from x -13 to 13 and is drawn once, after both lenses. A monocle
    // has no bridge and gets a cord instead, starting at kEyeY - 20, the lowest point of its lens.
    if (k != 5)
        Stroke(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, -13, kEyeY + 4);
                cairo_curve_to(c, -5, kEyeY + 10, 5, kEyeY + 10, 13, kEyeY + 4);
            },
            kInk, 3);
    if (k == 5)
        Stroke(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, kEyeX, kEyeY - 20);
                cairo_curve_to(c, kEyeX + 4, 100, kEyeX + 20, 90, kEyeX + 26, 70);
            },
            Hex(0xd8b84a), 1.5);
}

}  // namespace

// Turns a table of five kinds into five categories of eight items. Each item holds its row data
// and a callback that draws it later.
std::vector<Category> AccItems() {
    std::vector<Category> out;
    struct Kind {
        ItemCategory cat;
        char letter;
        int w, h, x, y;
        // A plain function pointer is enough because the five drawing functions share one
        // signature. The second argument is the design number.
        void (*draw)(cairo_t*, int);
    };
    const Kind kinds[] = {{ItemCategory::AccNecklace, 'M', 100, 90, 0, 45, Necklace},
                          {ItemCategory::AccEarring, 'N', 200, 70, 0, 110, Earring},
                          {ItemCategory::AccBag, 'O', 170, 160, -20, -10, Bag},
                          {ItemCategory::AccHairband, 'P', 240, 120, 0, 236, Hairband},
                          {ItemCategory::AccGlass, 'Q', 180, 64, 0, 146, Glasses}};
    for (const auto& s : kinds) {
        Category c{s.cat, {}};
        // The count of eight is tied to the colour tables in Bag, Hairband and Glasses. Raising it
        // without extending them would read past their ends.
        for (int i = 0; i < 8; ++i) {
            ItemArt a;
            // The product is formed before the integer division, so 64 * 4 / 5 gives 51. The bag
            // uses its own size and offset: -20 - 42 = -62 and -10 - 32 = -42, the same point as
            // bx and by in Bag. Moving the bag means changing both places.
            const int cw = s.cat == ItemCategory::AccBag ? 70 : s.w * 4 / 5;
            const int ch = s.cat == ItemCategory::AccBag ? 60 : s.h * 4 / 5;
            const int ox = s.cat == ItemCategory::AccBag ? -42 : 0,
                      oy = s.cat == ItemCategory::AccBag ? -32 : 0;
            a.row = MakeRow(std::string(1, s.letter) + Id(i + 1) + "0", s.w, s.h, s.x, s.y, cw, ch, ox, oy);
            // s refers to an element of the local table, which is gone once this function returns.
            // The callback therefore keeps its own copies of the function pointer and of i.
            auto fn = s.draw;
            a.draw = [fn, i](cairo_t* cr, char, int) { fn(cr, i); };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace assetgen
