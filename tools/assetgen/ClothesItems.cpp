// Shirts, trousers, skirts, poses (hand gestures), socks and shoes, drawn over the body's landmarks.
#include <cmath>

#include "Style.h"

namespace assetgen {
using items::ItemCategory;
using namespace fig;

namespace {

// Describes one shirt. pattern is handed on to Patterned, while colour and accent are palette
// numbers for Pastel.
struct Shirt {
    int sleeve = 1;  // 0 none, 1 short, 2 long
    int neck = 0;    // 0 round, 1 V, 2 collar, 3 sailor, 4 hood
    int pattern = 0;
    double hem = -44;  // lowest y
    int colour = 0, accent = 6;
};

// Traces the shirt outline from the left of the neck down to the hem, across, and up the other
// side. A hem below -50 flares wider: -70 gives a half width of 52, while -44 gives 42. It starts
// a new path, so anything pending in the context is dropped.
void ShirtBody(cairo_t* cr, const Shirt& s) {
    const double hem = s.hem, flare = hem < -50 ? 52 : 42;
    cairo_new_path(cr);
    cairo_move_to(cr, -16, 70);
    cairo_curve_to(cr, -36, 68, -46, 62, -45, 44);
    cairo_curve_to(cr, -40, 24, -34, 10, -33, kWaistY);
    cairo_curve_to(cr, -36, -18, -flare, hem + 20, -flare, hem);
    cairo_curve_to(cr, -20, hem - 5, 20, hem - 5, flare, hem);
    cairo_curve_to(cr, flare, hem + 20, 36, -18, 33, kWaistY);
    cairo_curve_to(cr, 34, 10, 40, 24, 45, 44);
    cairo_curve_to(cr, 46, 62, 36, 68, 16, 70);
    cairo_curve_to(cr, 8, 62, -8, 62, -16, 70);
    cairo_close_path(cr);
}

// Paints from back to front: hood, body, pattern, neckline and finally the sleeves, which cover
// the sides of the body. The body and its pattern share one path function, so the print follows
// the outline for whatever hem is set.
void DrawShirt(cairo_t* cr, const Shirt& s) {
    const Rgb col = Pastel(s.colour), acc = Pastel(s.accent);
    auto body = [&](cairo_t* c) { ShirtBody(c, s); };
    if (s.neck == 4)  // hood behind the neck
        Shaded(
            cr, [](cairo_t* c) { Ellipse(c, 0, 74, 40, 14); }, Darker(col, 0.1), kInk, 3, 2, 2, false);
    Shaded(cr, body, col, kInk, 3, 6, 4);
    Patterned(cr, body, s.pattern, WithAlpha(acc, 0.85), -60, s.hem - 10, 60, 80);
    switch (s.neck) {
        case 1:
            // The fill has an alpha of 0, so only the two ink lines of the V show and the shirt
            // colour stays visible between them.
            FillStroke(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -14, 68);
                    cairo_line_to(c, 0, 40);
                    cairo_line_to(c, 14, 68);
                },
                Hex(0xffffff, 0), kInk, 3);
            break;
        case 2:
            // sd mirrors one collar flap to both sides, and the flaps meet at (0, 58). The buttons
            // below are 18 units apart and stay beneath that point.
            for (double sd : {-1.0, 1.0})
                Shaded(
                    cr,
                    [sd](cairo_t* c) {
                        cairo_move_to(c, 0, 58);
                        cairo_line_to(c, sd * 18, 72);
                        cairo_line_to(c, sd * 24, 52);
                        cairo_close_path(c);
                    },
                    kWhite, kInk, 2.5, 1, 1, false);
            for (double y : {40.0, 22.0, 4.0})
                FillStroke(
                    cr, [y](cairo_t* c) { Ellipse(c, 0, y, 3, 3); }, acc, kInk, 1.5);
            break;
        case 3:
            Shaded(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -38, 62);
                    cairo_line_to(c, 0, 28);
                    cairo_line_to(c, 38, 62);
                    cairo_line_to(c, 18, 70);
                    cairo_line_to(c, 0, 54);
                    cairo_line_to(c, -18, 70);
                    cairo_close_path(c);
                },
                Pastel(7), kInk, 2.5, 1, 1, false);
            // The bow starts at (0, 30), next to the collar's tip at (0, 28), and is painted
            // afterwards so that it covers the tip.
            FillStroke(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, 0, 30);
                    cairo_line_to(c, -12, 18);
                    cairo_line_to(c, 0, 24);
                    cairo_line_to(c, 12, 18);
                    cairo_close_path(c);
                },
                Pastel(8), kInk, 2);
            break;
        case 4:
            // The hood itself was painted behind the body at the start. What remains here is the
            // front: two cords below the neck and a pocket across the belly.
            for (double sd : {-1.0, 1.0})
                Stroke(
                    cr,
                    [sd](cairo_t* c) {
                        cairo_move_to(c, sd * 6, 62);
                        cairo_line_to(c, sd * 8, 34);
                    },
                    kWhite, 2.5);
            Shaded(
                cr, [](cairo_t* c) { RoundRect(c, -20, -30, 40, 18, 6); }, Darker(col, 0.08), kInk, 2.5, 1, 1,
                false);
            break;
        default:
            Stroke(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -15, 68);
                    cairo_curve_to(c, -8, 58, 8, 58, 15, 68);
                },
                kInk, 2.5);
            break;
    }
    if (s.sleeve > 0)
        for (double sd : {-1.0, 1.0}) {
            // t1 says how far along the arm the sleeve runs: 0.42 for a short one and 0.86 for a
            // long one. ArmPoint is asked for the same t1, so the cuff of a long sleeve lands
            // exactly at the sleeve's end.
            const double t1 = s.sleeve == 1 ? 0.42 : 0.86;
            ThickBand(
                cr, [&](cairo_t* c) { ArmBand(c, sd, 0.02, t1); }, 24, col);
            double x, y;
            ArmPoint(t1, sd, x, y);
            if (s.sleeve == 2)
                FillStroke(
                    cr, [&](cairo_t* c) { Ellipse(c, x, y, 13, 6); }, acc, kInk, 2.5);
        }
}

// The field order matters, because ClothesItems fills this struct by position: hem, colour, cuffs,
// pattern.
struct Trousers {
    double hem = -170;
    int colour = 7;
    bool cuffs = false;
    int pattern = 0;
};

// One closed outline covers both legs. The inner seams meet at y -58, so the hem has to lie well
// below that or the legs turn inside out. The lengths in use are -92, -130 and -172.
void TrouserPath(cairo_t* cr, const Trousers& t) {
    cairo_new_path(cr);
    cairo_move_to(cr, -35, 0);
    cairo_line_to(cr, 35, 0);
    cairo_curve_to(cr, 39, -20, 38, -40, 38, -50);
    cairo_line_to(cr, 36, t.hem);
    cairo_line_to(cr, 3, t.hem);
    cairo_line_to(cr, 1, -58);
    cairo_line_to(cr, -1, -58);
    cairo_line_to(cr, -3, t.hem);
    cairo_line_to(cr, -36, t.hem);
    cairo_line_to(cr, -38, -50);
    cairo_curve_to(cr, -38, -40, -39, -20, -35, 0);
    cairo_close_path(cr);
}

void DrawTrousers(cairo_t* cr, const Trousers& t) {
    const Rgb col = Pastel(t.colour);
    auto p = [&](cairo_t* c) { TrouserPath(c, t); };
    Shaded(cr, p, col, kInk, 3, 5, 3);
    // The lower edge of the pattern area follows the hem, so shorter trousers get a shorter area.
    // The pattern colour is derived from the cloth colour, which keeps the two matched.
    Patterned(cr, p, t.pattern, WithAlpha(Lighter(col, 0.6), 0.8), -44, t.hem, 44, 4);
    Stroke(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -35, -8);
            cairo_line_to(c, 35, -8);
        },
        WithAlpha(kInk, 0.6), 2);
    FillStroke(
        cr, [](cairo_t* c) { Ellipse(c, 0, -4, 3, 3); }, Hex(0xffd24a), kInk, 1.5);
    if (t.cuffs)
        for (double s : {-1.0, 1.0})
            Shaded(
                cr, [&](cairo_t* c) { RoundRect(c, s > 0 ? 2 : -38, t.hem - 2, 36, 12, 4); },
                Lighter(col, 0.3), kInk, 2.5, 1, 1, false);
}

// The struct is filled by position, so hem, colour and kind must keep this order.
struct Skirt {
    double hem = -80;
    int colour = 0, kind = 0;  // 0 A-line, 1 pleated, 2 tiered frills, 3 tutu, 4 plaid, 5 long
};

// One outline serves the six kinds. The kind sets the half width w at the hem and the number of
// scallops, and afterwards adds its own details on top.
void DrawSkirt(cairo_t* cr, const Skirt& s) {
    const Rgb col = Pastel(s.colour);
    const double hem = s.hem, w = s.kind == 3 ? 70 : s.kind == 5 ? 52 : 58;
    auto p = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, -33, 6);
        cairo_line_to(c, 33, 6);
        cairo_curve_to(c, 40, -20, w, hem + 20, w, hem);
        const int n = s.kind == 1 ? 6 : s.kind == 3 ? 9 : 4;
        // The hem is built from n equal bumps running from right to left. With w = 58 and n = 4
        // each is 29 wide, so the first goes from 58 to 29 and the last ends at exactly -w, where
        // the left side begins. The control points lie below the hem, so the bumps hang down.
        for (int i = 0; i < n; ++i) {
            const double x0 = w - i * 2 * w / n, x1 = w - (i + 1) * 2 * w / n;
            cairo_curve_to(c, x0 - 4, hem - (s.kind == 3 ? 8 : 5), x1 + 4, hem - (s.kind == 3 ? 8 : 5), x1,
                           hem);
        }
        cairo_curve_to(c, -w, hem + 20, -40, -20, -33, 6);
        cairo_close_path(c);
    };
    Shaded(cr, p, col, kInk, 3, 5, 3);
    if (s.kind == 4) {
        Patterned(cr, p, 1, WithAlpha(Darker(col, 0.35), 0.5), -80, hem, 80, 10);
        // The vertical bars are plain rectangles, so the skirt outline is set as a clip to cut
        // them off. The save and restore pair removes the clip again, since otherwise it would
        // also cut the waistband drawn later.
        cairo_save(cr);
        cairo_new_path(cr);
        p(cr);
        cairo_clip(cr);
        Set(cr, WithAlpha(Darker(col, 0.35), 0.4));
        for (double x = -80; x < 80; x += 16) {
            cairo_rectangle(cr, x, hem, 7, 100);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    if (s.kind == 1)
        for (double x : {-34.0, -14.0, 6.0, 26.0})
            Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, x * 0.6, 0);
                    cairo_line_to(c, x * 1.1, hem + 6);
                },
                WithAlpha(kInk, 0.45), 2);
    if (s.kind == 2)
        for (double y : {-30.0, -58.0})
            if (y > hem + 10)
                Stroke(
                    cr,
                    [&](cairo_t* c) {
                        // The frill widens with its distance from the waist: at y -30, ww is 36 +
                        // 10.5 = 46.5. Six bumps of ww / 3 each then cover the full width from -ww
                        // to ww.
                        const double ww = 36 + (-y) * 0.35;
                        cairo_move_to(c, -ww, y);
                        for (int i = 0; i < 6; ++i)
                            cairo_curve_to(c, -ww + (i + 0.2) * ww / 3, y - 6, -ww + (i + 0.8) * ww / 3,
                                           y - 6, -ww + (i + 1) * ww / 3, y);
                    },
                    kInk, 2.5);
    // The waistband comes last because it hides the skirt's upper edge at y 6 and the upper ends
    // of the pleats at y 0.
    Shaded(
        cr, [](cairo_t* c) { RoundRect(c, -34, -4, 68, 12, 4); }, Darker(col, 0.1), kInk, 2.5, 1, 1, false);
}

// Poses: hand gestures at the hands. Base parts are white (tinted with the skin), line parts carry the
// outlines and the gesture's own coloured details; "O" poses are gloves in their own colours.
void Hand(cairo_t* cr, double side, int kind, double angle, bool base, Rgb fill) {
    const double hx = side * (kHandX + 2), hy = kHandY - 4;
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, angle * side);
    auto palm = [&](cairo_t* c) { Ellipse(c, 0, 0, 13, 12); };
    std::vector<PathFn> fingers;
    auto finger = [&](double x, double y, double len, double a) {
        // The values are captured by copy because the function is kept in the list after this call
        // has ended. The angle a is measured from straight up: x 4, y 6, length 14 and angle 0.25
        // put the tip at about (7.5, 19.6).
        fingers.push_back([=](cairo_t* c) {
            cairo_move_to(c, x, y);
            cairo_line_to(c, x + len * std::sin(a), y + len * std::cos(a));
        });
    };
    switch (kind) {
        case 0:
            finger(-4 * side, 6, 14, -0.25 * side);
            finger(4 * side, 6, 14, 0.25 * side);
            break;  // peace
        case 1:
            // The five fingers fan out evenly from x -9 to 9 and from -0.5 to 0.5 radians. The fan
            // is symmetrical, so it needs no side factor, unlike the other gestures.
            for (int i = -2; i <= 2; ++i) finger(i * 4.5, 6, 12, i * 0.25);
            break;  // open
        case 3:
            finger(side * 2, 6, 16, 0.1 * side);
            break;  // point
        case 4:
            finger(side * 8, 4, 12, 0.2 * side);
            break;  // thumb up
        // Kind 2 ends up here too: with no fingers in the list, only the palm is drawn.
        default:
            break;  // fist
    }
    if (base) {
        Set(cr, fill);
        for (auto& f : fingers) {
            cairo_new_path(cr);
            f(cr);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
        }
        Shaded(cr, palm, fill, fill, 0, 3, 3, false);
    } else {
        // Outline ring only, so the tinted base shows through.
        cairo_push_group(cr);
        Set(cr, kInk);
        for (auto& f : fingers) {
            cairo_new_path(cr);
            f(cr);
            cairo_set_line_width(cr, 13);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        palm(cr);
        cairo_set_line_width(cr, 5);
        // The path is kept after the fill so that the stroke can widen the palm by 2.5, half of
        // the line width.
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
        // Erasing starts only after the fingers and the palm have all been inked. Doing it shape
        // by shape would leave the palm's ink across the finger roots. The group saves the
        // graphics state, so the operator returns to its former value when the group is popped.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        for (auto& f : fingers) {
            cairo_new_path(cr);
            f(cr);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        palm(cr);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        Stroke(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, -6, -2);
                cairo_curve_to(c, -2, -5, 2, -5, 6, -2);
            },
            WithAlpha(kInk, 0.5), 1.5);
    }
    cairo_restore(cr);
}

// Entries in ClothesItems are filled by position and leave out trailing fields, which then take
// these defaults. variant also becomes the end of the item's row name.
struct Pose {
    int hand = 0;
    std::string variant = "H";
    int extra = 0;  // 0 none, 1 wristbands, 2 hearts, 3 sparkles
    int glove = 0;  // "O" poses: 0 white gloves, 1 paw mittens, 2 boxing gloves
};

// Glove poses are painted whole and return early, whatever part is asked for. For the others, part
// 0 paints the white base, other parts paint the outlines, and part C adds the extras after the
// outlines.
void DrawPose(cairo_t* cr, const Pose& p, char part, int frame, bool anim) {
    // An animated hand swings between -0.2 on even frames and 0.35 on odd ones. Without animation
    // the angle stays 0.
    const double wave = anim ? (frame % 2 ? 0.35 : -0.2) : 0;
    if (p.variant == "O") {
        const Rgb col = p.glove == 0 ? Hex(0xfdfcff) : p.glove == 1 ? Hex(0xffc9dc) : Hex(0xf04a5a);
        for (double s : {-1.0, 1.0}) {
            const double r = p.glove == 2 ? 17 : 14;
            Shaded(
                cr,
                [&](cairo_t* c) {
                    Ellipse(c, s * (kHandX + 2), kHandY - 4 + (anim && frame % 2 && s > 0 ? 6 : 0), r, r - 1);
                },
                col, kInk, 3, 3, 3);
            // The centre is worked out again with the same formula as in the glove path above. On
            // odd frames the right glove rises by 6, so the two formulas must stay equal or the
            // pads, cuffs and lines would come apart from the glove.
            const double cx = s * (kHandX + 2), cy = kHandY - 4 + (anim && frame % 2 && s > 0 ? 6 : 0);
            if (p.glove == 1) {
                Set(cr, Hex(0xff8fb0));
                Ellipse(cr, cx, cy - 3, 5, 4);
                cairo_fill(cr);
                for (int i = -1; i <= 1; ++i) {
                    Ellipse(cr, cx + i * 5, cy + 6, 2.5, 2.5);
                    cairo_fill(cr);
                }
            } else if (p.glove == 2) {
                FillStroke(
                    cr, [&](cairo_t* c) { RoundRect(c, cx - 12, cy - 20, 24, 8, 3); }, kWhite, kInk, 2);
            } else {
                for (int i = -1; i <= 1; ++i)
                    Stroke(
                        cr,
                        [&](cairo_t* c) {
                            cairo_move_to(c, cx + i * 5, cy + 4);
                            cairo_line_to(c, cx + i * 5, cy + 10);
                        },
                        WithAlpha(kInk, 0.5), 1.5);
            }
        }
        return;
    }
    for (double s : {-1.0, 1.0}) {
        // Only the open hand (1) is shown on both sides. For the other gestures the left hand
        // becomes kind 2, a fist, while the right hand makes the gesture. The wave is likewise
        // passed to the right hand only.
        const int kind = (s < 0 && p.hand != 1) ? 2 : p.hand;
        Hand(cr, s, kind, s > 0 ? wave : 0, part == 0, kWhite);
    }
    if (part == 'C') {
        if (p.extra == 1)
            for (double s : {-1.0, 1.0})
                Shaded(
                    cr, [&](cairo_t* c) { RoundRect(c, s * (kHandX - 1) - 10, kHandY + 6, 20, 8, 3); },
                    s < 0 ? Pastel(1) : Pastel(0), kInk, 2, 1, 1, false);
        if (p.extra == 2)
            Shaded(
                cr,
                [&](cairo_t* c) {
                    // When animated, frame 1 lifts the heart by 3 and enlarges it from 10 to 11,
                    // which makes it pulse.
                    Heart(c, kHandX + 4, kHandY + 22 + (anim ? frame * 3 : 0), 10 + (anim ? frame : 0));
                },
                Hex(0xff6f91), kInk, 2.5, 2, 2);
        if (p.extra == 3)
            for (int i = 0; i < 3; ++i) {
                // Three sparkles are spaced 2.1 radians apart, about a third of a turn, on an
                // ellipse of 22 by 16. Each frame moves them on by 0.6 radians, so they circle
                // above the hand.
                const double a = i * 2.1 + frame * 0.6;
                Set(cr, i % 2 ? Hex(0xffd54a) : Hex(0x8fd6ff));
                Star(cr, kHandX + 4 + 22 * std::cos(a), kHandY + 10 + 16 * std::sin(a), 6, 2.4, 4);
                cairo_fill(cr);
            }
    }
}

void Sock(cairo_t* cr, int kind, Rgb col, Rgb acc) {
    // The upper edge decides the length, and a value nearer to 0 is higher up the leg: kind 2 at
    // -60 is the longest and kind 0 at -160 the shortest.
    const double top = kind == 0   ? -160
                       : kind == 1 ? -110
                       : kind == 2 ? -60
                       : kind == 3 ? -150
                       : kind == 4 ? -130
                                   : -96;
    for (double s : {-1.0, 1.0}) {
        auto leg = [&](cairo_t* c) {
            cairo_move_to(c, s * kLegX, top);
            cairo_line_to(c, s * (kLegX + 1), kAnkleY);
            cairo_line_to(c, s * 19, kFootY);
        };
        ThickBand(cr, leg, 31, col);
        FillStroke(
            cr, [&](cairo_t* c) { Ellipse(c, s * 19, kFootY, 17, 11); }, Darker(col, 0.08), kInk, 2.5);
        if (kind == 2 || kind == 5) {
            // The stripes are 34 wide and the clip is 32, so the clip trims them at the side, and
            // it ends at the sock's upper edge. The restore is needed before the next leg, because
            // clips add up and the second leg would otherwise lose its stripes.
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, s * kLegX - 16, kFootY, 32, top - kFootY);
            cairo_clip(cr);
            Set(cr, acc);
            // Stripes run downwards from the upper edge, 7 high in steps of 16, and stop at the
            // ankle. The first one covers top - 12 to top - 5, which leaves a plain rim above it.
            for (double y = top - 6; y > kAnkleY; y -= 16) {
                cairo_rectangle(cr, s * kLegX - 16, y - 6, 34, 7);
                cairo_fill(cr);
            }
            cairo_restore(cr);
        }
        if (kind == 3)  // frills at the top
            Shaded(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, s * kLegX - 18, top);
                    // Four scallops of 9 units each span the 36 units from -18 to 18 around the
                    // leg. They bulge upwards, and the path then closes along top - 6 so that the
                    // frill overlaps the sock.
                    for (int i = 0; i < 4; ++i)
                        cairo_curve_to(c, s * kLegX - 18 + i * 9 + 2, top + 9, s * kLegX - 18 + i * 9 + 7,
                                       top + 9, s * kLegX - 18 + (i + 1) * 9, top);
                    cairo_line_to(c, s * kLegX + 18, top - 6);
                    cairo_line_to(c, s * kLegX - 18, top - 6);
                    cairo_close_path(c);
                },
                acc, kInk, 2, 1, 1, false);
        if (kind == 4)  // slouchy loose socks
            for (double y : {top - 8, top - 20})
                Stroke(
                    cr,
                    [&](cairo_t* c) {
                        cairo_move_to(c, s * kLegX - 14, y);
                        cairo_curve_to(c, s * kLegX - 5, y - 5, s * kLegX + 5, y - 5, s * kLegX + 14, y);
                    },
                    WithAlpha(kInk, 0.45), 2);
        if (kind == 1 || kind == 0)
            Shaded(
                cr, [&](cairo_t* c) { RoundRect(c, s * kLegX - 17, top - 7, 34, 9, 3); }, acc, kInk, 2, 1, 1,
                false);
    }
}

// Paints both shoes from back to front: boot shaft, skate wheels, the shoe itself and then its
// details. kind matches the item's index in ClothesItems, so reordering the cases changes which
// shoe an item gets.
void Shoe(cairo_t* cr, int kind, Rgb col, Rgb acc) {
    for (double s : {-1.0, 1.0}) {
        const double x = s * 19, y = kFootY - 2;
        const bool boot = kind == 2 || kind == 3 || kind == 10;
        if (boot) {
            // The shaft runs down to y + 4, inside the foot shape, which is painted over it and
            // hides the joint.
            const double top = kind == 3 ? -120 : kind == 10 ? -138 : -150;
            ThickBand(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, s * kLegX, top);
                    cairo_line_to(c, s * (kLegX + 1), y + 4);
                },
                32, col);
            if (kind == 10)
                Stroke(
                    cr,
                    [&](cairo_t* c) {
                        cairo_move_to(c, s * kLegX - 8, top - 14);
                        cairo_curve_to(c, s * kLegX, top - 20, s * kLegX + 4, top - 24, s * kLegX + 8,
                                       top - 18);
                    },
                    acc, 3);
        }
        auto shoe = [&](cairo_t* c) {
            cairo_new_path(c);
            if (kind == 9) {  // platform
                RoundRect(c, x - 20, y - 16, 40, 26, 9);
            } else {
                Ellipse(c, x, y, 20, kind == 5 ? 9 : 13);
            }
        };
        // The wheels reach from y - 19 to y - 9 while the shoe's underside is at y - 13, so
        // painting the shoe second leaves only their lower part visible.
        if (kind == 11) {  // roller skate wheels
            for (double dx : {-10.0, 10.0})
                FillStroke(
                    cr, [&](cairo_t* c) { Ellipse(c, x + dx, y - 14, 5, 5); }, Pastel(4), kInk, 2);
        }
        // For sandals the shape stands for the bare foot: it is flatter, 9 instead of 13, and has
        // a fixed colour. The item's own colour goes to the straps drawn further down.
        Shaded(cr, shoe, kind == 5 ? Hex(0xf4d6a8) : col, kInk, 3, 3, 3);
        switch (kind) {
            case 0:  // sneakers: white sole and laces
                FillStroke(
                    cr, [&](cairo_t* c) { RoundRect(c, x - 20, y - 13, 40, 8, 4); }, kWhite, kInk, 2.5);
                for (int i = -1; i <= 1; ++i)
                    Stroke(
                        cr,
                        [&](cairo_t* c) {
                            cairo_move_to(c, x - 6, y + 2 + i * 4);
                            cairo_line_to(c, x + 6, y + 2 + i * 4);
                        },
                        kWhite, 2);
                break;
            case 1:  // mary janes: strap and button
                Stroke(
                    cr,
                    [&](cairo_t* c) {
                        cairo_move_to(c, x - 14, y + 8);
                        cairo_line_to(c, x + 14, y + 8);
                    },
                    kInk, 4);
                // Multiplying by s puts the button on the outer side of each foot.
                FillStroke(
                    cr, [&](cairo_t* c) { Ellipse(c, x + s * 10, y + 8, 3, 3); }, acc, kInk, 1.5);
                break;
            case 4:  // loafers with a coin strap
                FillStroke(
                    cr, [&](cairo_t* c) { RoundRect(c, x - 10, y + 2, 20, 6, 2); }, Darker(col, 0.2), kInk,
                    2);
                break;
            case 5:  // sandals: straps
                for (double dy : {-2.0, 6.0})
                    Stroke(
                        cr,
                        [&](cairo_t* c) {
                            cairo_move_to(c, x - 16, y + dy);
                            cairo_line_to(c, x + 16, y + dy);
                        },
                        col, 4);
                break;
            case 6:  // high tops: star
                FillStroke(
                    cr, [&](cairo_t* c) { Star(c, x, y + 2, 7, 3); }, kWhite, kInk, 1.5);
                FillStroke(
                    cr, [&](cairo_t* c) { RoundRect(c, x - 20, y - 13, 40, 7, 3); }, kWhite, kInk, 2.5);
                break;
            case 7:  // bunny slippers
                for (double dx : {-7.0, 7.0})
                    Shaded(
                        cr, [&](cairo_t* c) { Ellipse(c, x + dx, y + 14, 5, 12); }, col, kInk, 2.5, 1, 1,
                        false);
                Set(cr, kInk);
                for (double dx : {-6.0, 6.0}) {
                    Ellipse(cr, x + dx, y + 2, 2, 2.2);
                    cairo_fill(cr);
                }
                Set(cr, Hex(0xff8fb0));
                Ellipse(cr, x, y - 3, 3, 2);
                cairo_fill(cr);
                break;
            case 8:  // ballet flats: bow
                Shaded(
                    cr,
                    [&](cairo_t* c) {
                        Ellipse(c, x - 5, y + 6, 5, 3.5);
                        Ellipse(c, x + 5, y + 6, 5, 3.5);
                    },
                    acc, kInk, 1.5, 1, 1, false);
                break;
            // Kinds 2, 3, 9, 10 and 11 share this plain sole in a darker tone of the shoe colour.
            default:
                FillStroke(
                    cr, [&](cairo_t* c) { RoundRect(c, x - 20, y - 13, 40, 7, 3); }, Darker(col, 0.3), kInk,
                    2.5);
                break;
        }
    }
}

}  // namespace

// Builds six categories in a fixed order: shirts, trousers, skirts, poses, socks and shoes. The
// designs come from index arithmetic or small tables, so the result is the same on each run. The
// callbacks capture their settings by value, because the local variables are gone by the time
// anything is drawn.
std::vector<Category> ClothesItems() {
    std::vector<Category> out;
    {
        Category c{ItemCategory::Shirt, {}};
        for (int i = 0; i < 24; ++i) {
            Shirt s;
            // Every third shirt has long sleeves and the one after it short ones. The remaining
            // ones depend on parity: i = 2 gets short sleeves and i = 5 gets none.
            s.sleeve = i % 3 == 0 ? 2 : i % 3 == 1 ? 1 : (i % 2 ? 0 : 1);
            s.neck = i % 5;
            s.pattern = (i / 5) % 6;
            // The first test wins when both apply: i = 19 satisfies each of them and gets the long
            // hem of -70. i = 5 matches only the second and becomes a cropped shirt at -16.
            s.hem = i % 4 == 3 ? -70 : i % 7 == 5 ? -16 : -44;
            // 5 and 12 share no factor, so twelve shirts in a row get twelve different colours: 0,
            // 5, 10, 3 and so on. The accent lies 6 steps away, half of the palette.
            s.colour = i * 5 % 12;
            s.accent = (i * 5 + 6) % 12;
            if (s.colour == 6) s.accent = 0;
            const bool anim = i == 11 || i == 22;
            ItemArt a;
            a.row = MakeRow("G" + Id(i + 1) + (anim ? "1" : "0"), 170, 170, 0, 10, 100, 120, 0, 4);
            if (anim) {  // twinkling print
                a.frames = 2;
                a.fps = 3;
                // This has to happen before the callback is created below, since the callback
                // takes a copy of s at that moment.
                s.pattern = 4;
            }
            a.draw = [s, anim](cairo_t* cr, char, int frame) {
                // The captured shirt is constant inside the callback, so the accent is changed on
                // a copy. Frame 0 keeps the original accent and frame 1 moves it 4 steps on, which
                // makes the print twinkle.
                Shirt t = s;
                if (anim && frame == 1) t.accent = (t.accent + 4) % 12;
                DrawShirt(cr, t);
            };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    {
        Category c{ItemCategory::Pants, {}};
        for (int i = 0; i < 12; ++i) {
            // The length cycles through three hems. The colour steps by 7 through 12 entries, so
            // the twelve trousers all differ: 3, 10, 5 and so on. Cuffs go to items 1, 5 and 9,
            // and pattern 5 to items 4 and 9.
            Trousers t{i % 3 == 2   ? -92.0
                       : i % 3 == 1 ? -130.0
                                    : -172.0,
                       (i * 7 + 3) % 12, i % 4 == 1, i % 5 == 4 ? 5 : 0};
            ItemArt a;
            a.row = MakeRow("H" + Id(i + 1) + "0", 100, 190, 0, -85, 80, 150, 0, 0);
            a.draw = [t](cairo_t* cr, char, int) { DrawTrousers(cr, t); };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    {
        Category c{ItemCategory::Pants2, {}};
        const Skirt list[8] = {{-76, 0, 0}, {-70, 3, 1},  {-84, 2, 2}, {-64, 10, 3},
                               {-76, 8, 4}, {-150, 1, 5}, {-80, 4, 1}, {-90, 7, 0}};
        for (int i = 0; i < 8; ++i) {
            const Skirt s = list[i];
            ItemArt a;
            a.row = MakeRow("I" + Id(i + 1) + "0", 160, 180, 0, -70, 110, 90, 0, 30);
            a.draw = [s](cairo_t* cr, char, int) { DrawSkirt(cr, s); };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    {
        Category c{ItemCategory::Pose, {}};
        const Pose list[10] = {{0, "H", 0},    {1, "H", 0, 0}, {2, "N", 1},    {3, "H", 0}, {4, "H", 1},
                               {0, "O", 0, 0}, {0, "O", 0, 1}, {0, "O", 0, 2}, {2, "N", 2}, {1, "H", 3}};
        for (int i = 0; i < 10; ++i) {
            const Pose p = list[i];
            // These numbers are positions in the list above, so inserting or moving a pose means
            // updating them too.
            const bool anim = i == 1 || i == 8 || i == 9 || i == 6;
            ItemArt a;
            a.row =
                MakeRow("J" + Id(i + 1) + (anim ? "1" : "0") + p.variant, 170, 100, 0, -20, 150, 70, 0, 0);
            // Glove poses have no extra part because DrawPose paints them completely in one go.
            // The others ask for part C, which brings the outlines and extras.
            a.parts = p.variant == "O" ? "" : "C";
            // The comma joins both assignments into one statement, so the frame rate is also set
            // only for animated poses.
            if (anim) a.frames = 2, a.fps = 3;
            a.draw = [p, anim](cairo_t* cr, char part, int frame) { DrawPose(cr, p, part, frame, anim); };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    {
        Category c{ItemCategory::Socks, {}};
        for (int i = 0; i < 8; ++i) {
            const int kind = i % 6;
            // The table has six entries, and the test on i keeps items 6 and 7 from reading past
            // it. Those two repeat kinds 0 and 1 in other colours.
            const Rgb col = i < 6 ? Pastel(std::array{6, 0, 9, 6, 6, 3}[size_t(i)]) : Pastel(i == 6 ? 2 : 11);
            const Rgb acc = Pastel(std::array{0, 6, 8, 0, 3, 6, 6, 6}[size_t(i)]);
            ItemArt a;
            a.row = MakeRow("K" + Id(i + 1) + "0", 90, 160, 0, -130, 70, 110, 0, 0);
            a.draw = [kind, col, acc](cairo_t* cr, char, int) { Sock(cr, kind, col, acc); };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    {
        Category c{ItemCategory::Shoes, {}};
        const int colours[12] = {0, 9, 5, 4, 7, 5, 8, 6, 0, 2, 5, 3};
        for (int i = 0; i < 12; ++i) {
            const Rgb col = Pastel(colours[i]), acc = Pastel(colours[i] + 4);
            ItemArt a;
            a.row = MakeRow("L" + Id(i + 1) + "0", 100, 110, 0, -160, 90, 50, 0, -25);
            // The item index is itself the kind of shoe, so this category needs no table of kinds,
            // only one of colours in the same order.
            a.draw = [i, col, acc](cairo_t* cr, char, int) { Shoe(cr, i, col, acc); };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace assetgen
