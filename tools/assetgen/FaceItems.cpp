// Eyebrows, eyes, mouths and face adornments, drawn in figure space around the face landmarks.
#include <cmath>

#include "Figure.h"

namespace assetgen {
using items::ItemCategory;
using namespace fig;

namespace {

// Indexed by the colour loop in FaceItems, which runs from 0 to 2; adding a colour here has no
// effect until that bound is raised too.
const Rgb kBrowColours[] = {Hex(0x6b4433), Hex(0x3d3040), Hex(0xa0704c)};

// Draws both brows from one set of offsets. Multiplying x by s mirrors them, so x0 is always the
// end nearer the nose and x1 the outer end. A positive y offset lifts the brow, since y points up.
void Brow(cairo_t* cr, int shape, Rgb col) {
    for (double s : {-1.0, 1.0}) {
        const double cx = s * kEyeX, y = kBrowY;
        auto line = [&](double x0, double y0, double xm, double ym, double x1, double y1, double w) {
            Stroke(
                cr,
                [&](cairo_t* c) {
                    // Both control points are the same, so the curve bends towards (xm, ym)
                    // without reaching it. For shape 0 the middle lies at (-2 + 0) / 8 + 5 * 6 / 8
                    // = 3.5 above kBrowY, not 5.
                    cairo_move_to(c, cx + s * x0, y + y0);
                    cairo_curve_to(c, cx + s * xm, y + ym, cx + s * xm, y + ym, cx + s * x1, y + y1);
                },
                col, w);
        };
        switch (shape) {
            case 0:
                line(-14, -2, 0, 5, 15, 0, 4.5);
                break;  // soft arch
            case 1:
                line(-15, 1, 0, 3, 16, 0, 7);
                break;  // thick straight
            case 2:
                line(-14, -4, -2, 7, 15, 2, 3.5);
                break;  // high thin arch
            case 3:
                line(-14, -5, 0, -1, 15, 5, 6);
                break;  // cross
            case 4:
                line(-14, 4, 0, 2, 15, -3, 5);
                break;  // worried
            case 5:     // round dots
                Set(cr, col);
                Ellipse(cr, cx - s * 6, y + 2, 7, 4.5);
                cairo_fill(cr);
                break;
            case 6:
                line(-13, 2, 0, 9, 14, 4, 4);
                break;  // surprised, raised
            default:
                line(-10, 0, 0, 2, 11, 0, 8);
                break;  // short bold
        }
    }
}

const Rgb kIris[] = {Hex(0x8a5a3c), Hex(0x3f86d8), Hex(0x3f9e63), Hex(0x9461d6),
                     Hex(0xe0628f), Hex(0xd39422), Hex(0xc94646), Hex(0x5f7185)};

// The enumerators are unscoped and share a namespace with the code below, so a plain Star or Heart
// here would clash with the drawing helpers of those names that OneEye calls.
enum EyeStyle { Round, Boy, Happy, Wink, StarEye, HeartEye, Sleepy, Dot, Teary, Cat, Angry };

// One eye at (cx, cy); side -1 left, +1 right; open 1 fully open, 0 closed.
void OneEye(cairo_t* cr, double cx, double side, EyeStyle st, Rgb iris, double open, bool lashes) {
    const double cy = kEyeY;
    // Handles every eye drawn as a single line and returns before any eyeball is painted. Wink
    // closes only the right eye, so its left one goes on to the full drawing. An open value below
    // 0.15 counts as shut, which keeps the ellipses further down from collapsing to almost no
    // height.
    if (open < 0.15 || st == Happy || (st == Wink && side > 0)) {
        Stroke(
            cr,
            [&](cairo_t* c) {
                // Happy and Wink curve upwards, with control points at cy + 9 above ends at cy -
                // 4. A blinking eye gets the opposite bend, a lid resting low with control points
                // at cy - 9.
                if (st == Happy || st == Wink) {
                    cairo_move_to(c, cx - 13, cy - 4);
                    cairo_curve_to(c, cx - 6, cy + 9, cx + 6, cy + 9, cx + 13, cy - 4);
                } else {
                    cairo_move_to(c, cx - 14, cy - 2);
                    cairo_curve_to(c, cx - 6, cy - 9, cx + 6, cy - 9, cx + 14, cy - 2);
                }
            },
            kInk, 4);
        if (lashes)
            Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, cx + side * 14, cy - 2);
                    cairo_line_to(c, cx + side * 19, cy + 2);
                },
                kInk, 3);
        return;
    }
    // Only the height scales with open, so a blink squashes the eye without narrowing it. A Round
    // eye is 15 by 19 fully open and 15 by 9.5 at open 0.5.
    const double rx = st == Boy ? 13 : st == Dot ? 7 : 15, ry = (st == Boy ? 16 : st == Dot ? 10 : 19) * open;
    if (st == Dot) {
        Set(cr, kInk);
        Ellipse(cr, cx, cy, rx, ry);
        cairo_fill(cr);
        Set(cr, kWhite);
        Ellipse(cr, cx - 2.5, cy + 4 * open, 2.6, 3 * open);
        cairo_fill(cr);
        return;
    }
    auto white = [&](cairo_t* c) { Ellipse(c, cx, cy, rx, ry); };
    FillStroke(cr, white, kWhite, kInk, 0);
    // Everything up to the matching restore is clipped to the eyeball. The iris needs this: for
    // Boy it is 17 high around cy - 1 and reaches cy - 18, while the white ends at cy - 16.
    cairo_save(cr);
    white(cr);
    cairo_clip(cr);
    // Iris: darker at the top, lighter at the bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy + ry, 0, cy - ry);
    const Rgb top = Darker(iris, 0.45), bottom = Lighter(iris, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    // The floor of 0.3 keeps the iris at least 5.1 high. At open 0.5 it is 8.5, just inside the
    // eyeball's 9.5.
    const double irx = rx * 0.82, iry = 17 * std::max(open, 0.3);
    if (st == StarEye)
        Star(cr, cx, cy - 1, 15, 7);
    else if (st == HeartEye)
        Heart(cr, cx, cy - 1, 14);
    else
        Ellipse(cr, cx, cy - 1, irx, iry);
    cairo_fill(cr);
    // Cairo's context holds its own reference to the source pattern, so this only gives up the one
    // taken at creation. Without it each eye drawn would leak a pattern.
    cairo_pattern_destroy(g);
    Set(cr, Darker(iris, 0.7));
    // Star and heart irises get no pupil. The earlier fill already emptied the path, so for them
    // the fill below has nothing to paint.
    if (st == Cat)
        Ellipse(cr, cx, cy, 2.6, 11 * open);
    else if (st != StarEye && st != HeartEye)
        Ellipse(cr, cx, cy - 1, irx * 0.45, iry * 0.5);
    cairo_fill(cr);
    // Lid shapes that cover part of the eye.
    if (st == Sleepy || st == Angry) {
        Set(cr, kWhite);
        // CLEAR removes the covered part of the eye down to transparency instead of painting over
        // it, and the clip keeps that inside the eyeball. The operator has to return to OVER
        // before the highlights, or they would erase as well.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_move_to(cr, cx - 20, cy + 25);
        cairo_line_to(cr, cx + 20, cy + 25);
        if (st == Sleepy) {
            cairo_line_to(cr, cx + 20, cy + 2);
            cairo_line_to(cr, cx - 20, cy + 2);
        } else {
            // The two heights swap with side so that the eyes mirror each other. The straight lash
            // stroke for Angry uses the same 2 and 12, so change both places together or the line
            // will part from the lid edge.
            cairo_line_to(cr, cx + 20, cy + (side < 0 ? 12 : 2));
            cairo_line_to(cr, cx - 20, cy + (side < 0 ? 2 : 12));
        }
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    // Highlights.
    Set(cr, kWhite);
    // The highlight offsets are not multiplied by side, so both eyes catch the light from the same
    // direction. They do shift and flatten with open, apart from the size of the small lower one.
    Ellipse(cr, cx - 5, cy + 6 * open, 4.5, 5.5 * open);
    cairo_fill(cr);
    Ellipse(cr, cx + 5, cy - 8 * open, 2.2, 2.2);
    cairo_fill(cr);
    cairo_restore(cr);
    // Upper lash line (follows the lid), lower lash hint.
    const double lidY = st == Sleepy ? cy + 2 : cy + ry * 0.55;
    Stroke(
        cr,
        [&](cairo_t* c) {
            if (st == Angry) {
                cairo_move_to(c, cx - rx - 1, cy + (side < 0 ? 2 : 12));
                cairo_line_to(c, cx + rx + 1, cy + (side < 0 ? 12 : 2));
            } else {
                cairo_move_to(c, cx - rx - 1, lidY - 3);
                cairo_curve_to(c, cx - rx * 0.6, cy + ry + 2, cx + rx * 0.6, cy + ry + 2, cx + rx + 1,
                               lidY - 3);
            }
        },
        kInk, lashes ? 4.5 : 3.5);
    if (lashes && st != Angry)
        Stroke(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, cx + side * (rx - 1), lidY);
                cairo_line_to(c, cx + side * (rx + 6), lidY + 5);
            },
            kInk, 3.5);
    Stroke(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, cx - 5, cy - ry - 3);
            cairo_line_to(c, cx + 5, cy - ry - 3);
        },
        WithAlpha(kInk, 0.5), 2);
    // The tear hangs from the outer half of the eye and reaches below cy - 19, where the eyeball
    // ends, so it has to be drawn outside the clip.
    if (st == Teary) {
        Set(cr, Hex(0x9fd8ff, 0.9));
        cairo_move_to(cr, cx + side * 10, cy - 14);
        cairo_curve_to(cr, cx + side * 16, cy - 24, cx + side * 12, cy - 30, cx + side * 8, cy - 26);
        cairo_curve_to(cr, cx + side * 5, cy - 22, cx + side * 8, cy - 18, cx + side * 10, cy - 14);
        cairo_fill(cr);
    }
}

// The same s serves as position sign and as side, so anything OneEye multiplies by side comes out
// mirrored.
void Eyes(cairo_t* cr, EyeStyle st, Rgb iris, double open, bool lashes) {
    for (double s : {-1.0, 1.0}) OneEye(cr, s * kEyeX, s, st, iris, open, lashes);
}

// The mouth is centred on x = 0, and y points up, so control points below the ends make a smile
// and points above them a frown. Shapes run from 0 to 11, the last one landing in default.
void Mouth(cairo_t* cr, int shape) {
    const double y = kMouthY;
    const Rgb inside = Hex(0xc4505e), tongue = Hex(0xff9aa8);
    switch (shape) {
        case 0:  // small open smile
            FillStroke(
                cr,
                [&](cairo_t* c) {
                    // The bottom of the curve lies at 0.25 * 3 - 0.75 * 9 = 6 below y. The tongue
                    // reaches 5.5 below, so it stays within the mouth.
                    cairo_move_to(c, -9, y + 3);
                    cairo_curve_to(c, -6, y - 9, 6, y - 9, 9, y + 3);
                    cairo_close_path(c);
                },
                inside, kInk, 2.5);
            Set(cr, tongue);
            Ellipse(cr, 0, y - 3, 4.5, 2.5);
            cairo_fill(cr);
            break;
        case 1:  // closed smile
            Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, -8, y + 2);
                    cairo_curve_to(c, -3, y - 5, 3, y - 5, 8, y + 2);
                },
                kInk, 3);
            break;
        case 2:  // cat mouth
            Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, -11, y + 3);
                    cairo_curve_to(c, -8, y - 4, -2, y - 3, 0, y + 1);
                    cairo_curve_to(c, 2, y - 3, 8, y - 4, 11, y + 3);
                },
                kInk, 3);
            break;
        case 3:  // surprised
            FillStroke(
                cr, [&](cairo_t* c) { Ellipse(c, 0, y - 1, 6, 7); }, inside, kInk, 2.5);
            break;
        case 4:  // pout
            FillStroke(
                cr, [&](cairo_t* c) { Ellipse(c, 0, y, 5, 4); }, Hex(0xf28a9a), kInk, 2.5);
            break;
        case 5:  // tongue out
            Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, -9, y + 2);
                    cairo_curve_to(c, -3, y - 3, 3, y - 3, 9, y + 2);
                },
                kInk, 3);
            FillStroke(
                cr,
                [&](cairo_t* c) {
                    // Painted after the smile line so that it covers part of it. The path is left
                    // open at the top: a cairo fill closes it implicitly, but a stroke would not
                    // draw that edge.
                    cairo_move_to(c, 0, y);
                    cairo_curve_to(c, 0, y - 10, 9, y - 10, 8, y + 1);
                },
                tongue, kInk, 2.5);
            break;
        case 6:  // grin with teeth
            FillStroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, -13, y + 4);
                    cairo_curve_to(c, -8, y - 10, 8, y - 10, 13, y + 4);
                    cairo_close_path(c);
                },
                kWhite, kInk, 2.5);
            Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, -12, y + 1);
                    cairo_line_to(c, 12, y + 1);
                },
                WithAlpha(kInk, 0.4), 1.5);
            break;
        case 7:  // flat
            Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, -7, y);
                    cairo_line_to(c, 7, y);
                },
                kInk, 3);
            break;
        case 8:  // frown
            Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, -8, y - 3);
                    cairo_curve_to(c, -3, y + 4, 3, y + 4, 8, y - 3);
                },
                kInk, 3);
            break;
        case 9:  // kiss
            Stroke(
                cr,
                [&](cairo_t* c) {
                    // Two curves meeting at (0, y) bulge to the right and form the puckered lips;
                    // the little heart floats off to one side only.
                    cairo_move_to(c, -2, y + 6);
                    cairo_curve_to(c, 6, y + 6, 6, y, 0, y);
                    cairo_curve_to(c, 6, y, 6, y - 6, -2, y - 6);
                },
                kInk, 3);
            Set(cr, Hex(0xff6f91));
            Heart(cr, 16, y + 6, 5);
            cairo_fill(cr);
            break;
        case 10:  // big laugh
            FillStroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, -14, y + 5);
                    cairo_curve_to(c, -12, y - 14, 12, y - 14, 14, y + 5);
                    cairo_close_path(c);
                },
                inside, kInk, 2.5);
            Set(cr, tongue);
            Ellipse(cr, 0, y - 6, 7, 3.5);
            cairo_fill(cr);
            break;
        default:  // fang smile
            FillStroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, -10, y + 3);
                    cairo_curve_to(c, -6, y - 8, 6, y - 8, 10, y + 3);
                    cairo_close_path(c);
                },
                inside, kInk, 2.5);
            FillStroke(
                cr,
                [&](cairo_t* c) {
                    // The fang's base lies on y + 3, the same height as the mouth's closed upper
                    // edge, so it seems to grow from it. It must come after the mouth fill, which
                    // would otherwise hide it.
                    cairo_move_to(c, 3, y + 3);
                    cairo_line_to(c, 5, y - 2);
                    cairo_line_to(c, 7, y + 3);
                    cairo_close_path(c);
                },
                kWhite, kInk, 1);
            break;
    }
}

// Most kinds are placed around cheek height y and mirrored through s, but the plaster, sweat drop,
// beauty mark and tiny heart are one-sided. Only kind 6 looks at frame.
void Adornment(cairo_t* cr, int kind, int frame) {
    const double y = 124;
    switch (kind) {
        case 0:  // blush
        case 1:
            for (double s : {-1.0, 1.0}) {
                // The colour fades from 0.65 alpha at radius 2 to nothing at radius 17. The
                // ellipse is only 11 high, so it cuts the glow at its top and bottom while about
                // 0.26 alpha is left.
                cairo_pattern_t* g = cairo_pattern_create_radial(s * 54, y, 2, s * 54, y, 17);
                const Rgb c = kind == 0 ? Hex(0xff8aa8) : Hex(0xff6f6f);
                cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.65);
                cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
                cairo_set_source(cr, g);
                Ellipse(cr, s * 54, y, 18, 11);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
            break;
        case 2:  // blush hatching
            for (double s : {-1.0, 1.0})
                for (int i = 0; i < 3; ++i)
                    Stroke(
                        cr,
                        [&](cairo_t* c) {
                            cairo_move_to(c, s * (46 + i * 7), y - 5);
                            cairo_line_to(c, s * (50 + i * 7), y + 5);
                        },
                        Hex(0xf06080), 2.5);
            break;
        case 3:  // freckles
            Set(cr, Hex(0xb7785a, 0.8));
            for (double s : {-1.0, 1.0})
                for (auto [dx, dy] : {std::pair{48.0, 2.0}, {56.0, -4.0}, {62.0, 4.0}, {52.0, 9.0}}) {
                    Ellipse(cr, s * dx, y + dy, 1.8, 1.8);
                    cairo_fill(cr);
                }
            break;
        case 4:  // heart cheeks
            for (double s : {-1.0, 1.0})
                FillStroke(
                    cr, [&](cairo_t* c) { Heart(c, s * 55, y, 8); }, Hex(0xff7aa0), Hex(0xd94f7a), 1.5);
            break;
        case 5:  // plaster
            // The plaster is built around its own centre and then moved and tilted by 0.5 radians.
            // The two dots rely on the same transform, so they must be drawn before the restore.
            cairo_save(cr);
            cairo_translate(cr, 50, y + 2);
            cairo_rotate(cr, 0.5);
            Shaded(
                cr, [](cairo_t* c) { RoundRect(c, -16, -6, 32, 12, 6); }, Hex(0xf6c99a), kInk, 2, 2, 2,
                false);
            Set(cr, Hex(0xe8a878));
            for (double dx : {-3.0, 3.0}) {
                Ellipse(cr, dx, 0, 1.4, 1.4);
                cairo_fill(cr);
            }
            cairo_restore(cr);
            break;
        case 6:  // star stickers, twinkling
            for (double s : {-1.0, 1.0}) {
                // In frame 0 both stars have radius 9. In frame 1 the right one grows to 11 and
                // the left one shrinks to 7, so they pulse in opposition.
                const double r = 9 + (frame == 1 ? (s > 0 ? 2 : -2) : 0);
                Shaded(
                    cr, [&](cairo_t* c) { Star(c, s * 56, y + 6, r, r * 0.45); },
                    s < 0 ? Hex(0xffd24a) : Hex(0x8fd6ff), kInk, 2, 2, 2, false);
            }
            break;
        case 7:  // sweat drop
            Shaded(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, 70, 198);
                    cairo_curve_to(c, 84, 176, 80, 166, 70, 166);
                    cairo_curve_to(c, 60, 166, 56, 176, 70, 198);
                    cairo_close_path(c);
                },
                Hex(0xa8e0ff), Hex(0x4a90c8), 2.5, 3, 3, false);
            break;
        case 8:  // whiskers
            for (double s : {-1.0, 1.0})
                for (int i = -1; i <= 1; ++i)
                    Stroke(
                        cr,
                        [&](cairo_t* c) {
                            // The outer end spreads by 9 per step against 6 at the inner end, so
                            // the three whiskers fan out from the cheek.
                            cairo_move_to(c, s * 46, y + i * 6);
                            cairo_line_to(c, s * 74, y + i * 9);
                        },
                        kInk, 2.5);
            break;
        default:  // beauty mark and tiny heart
            Set(cr, kInk);
            Ellipse(cr, 48, 112, 2.2, 2.2);
            cairo_fill(cr);
            FillStroke(
                cr, [&](cairo_t* c) { Heart(c, -60, 170, 7); }, Hex(0xff6f91), kInk, 1.5);
            break;
    }
}

}  // namespace

// Builds the categories in the order eyebrows, eyes, mouths, adornments. Each draw callback
// outlives the loop that makes it, so it captures its values by copy; a reference to a loop
// variable would dangle. An item's position in its vector is its row number, so inserting or
// reordering items changes what a given row shows.
std::vector<Category> FaceItems() {
    std::vector<Category> out;
    {  // Eyebrows: 8 shapes × 3 colours; row 0 the girl's, 1 the boy's, 14 and 21 the other line-ups.
        Category c{ItemCategory::Eyebrow, {}};
        std::vector<std::pair<int, int>> order;
        for (int col = 0; col < 3; ++col)
            for (int shape = 0; shape < 8; ++shape) order.emplace_back(shape, col);
        // Before the swaps, a row is colour * 8 + shape, so row 9 is shape 1 in colour 1. The
        // three swaps touch separate pairs and only exchange places, so all 24 combinations
        // remain. Rows 1, 14 and 21 are also first numbers passed to DefaultLook in Contact.cpp.
        std::swap(order[1], order[9]);    // row 1: thick straight, dark
        std::swap(order[14], order[16]);  // row 14: soft arch, light brown
        std::swap(order[21], order[15]);  // row 21: bold short, dark
        for (size_t i = 0; i < order.size(); ++i) {
            // Plain copies: lambdas cannot capture structured bindings before clang 16.
            const auto shape = order[i].first;
            const auto col = order[i].second;
            ItemArt a;
            // The number in the code is one-based while rows count from 0, so row 0 is built with
            // Id(1).
            a.row = MakeRow("A" + Id(int(i) + 1) + "0", 120, 28, 0, int(kBrowY));
            a.draw = [shape, col](cairo_t* cr, char, int) { Brow(cr, shape, kBrowColours[col]); };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    {  // Eyes: 11 styles × 4 iris colours, several blinking.
        Category c{ItemCategory::Eye, {}};
        struct E {
            EyeStyle st;
            int iris;
            bool lashes;
        };
        std::vector<E> list;
        const EyeStyle styles[] = {Round,  Boy, Happy, Wink, StarEye, HeartEye,
                                   Sleepy, Dot, Teary, Cat,  Angry};
        // A style gets irises s, s + 3, s + 6 and s + 9, modulo the 8 entries of kIris, so its
        // four copies all differ. Happy, at s = 2, takes 2, 5, 0 and 3.
        for (int k = 0; k < 4; ++k)
            for (int s = 0; s < 11; ++s)
                list.push_back({styles[s], (k * 3 + s) % 8, styles[s] != Boy && styles[s] != Dot});
        // Pins rows that must not depend on the formula; the same four numbers are passed second
        // to DefaultLook in Contact.cpp. Unlike the brow swaps these overwrite: row 15 was a
        // StarEye and row 41 a Teary, so those styles are left with three rows each.
        list[0] = {Round, 0, true};
        list[1] = {Boy, 0, false};
        list[15] = {Round, 1, true};
        list[41] = {Boy, 2, false};
        for (size_t i = 0; i < list.size(); ++i) {
            const auto e = list[i];
            // Of the eligible styles, only rows with remainder 2 blink: 11 (Round), 20 (Cat), 23
            // and 41 (Boy). The final digit of the code is 1 for them, so moving an item can
            // change its code.
            const bool blinks = (e.st == Round || e.st == Boy || e.st == Cat) && i % 3 == 2;
            ItemArt a;
            a.row = MakeRow("B" + Id(int(i) + 1) + (blinks ? "1" : "0"), 140, 60, 0, int(kEyeY));
            if (blinks) {
                a.frames = 8;
                a.fps = 8;
            }
            a.draw = [e, blinks](cairo_t* cr, char, int frame) {
                // One entry per frame, so the length must match the 8 set in a.frames. The eye
                // stays open for five frames, then goes half, shut, half; at 8 fps that is a blink
                // of 0.375 seconds each second. Still eyes never read the table.
                static const double kOpen[] = {1, 1, 1, 1, 1, 0.5, 0, 0.5};
                Eyes(cr, e.st, kIris[e.iris], blinks ? kOpen[frame] : 1, e.lashes);
            };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    {
        Category c{ItemCategory::Mouth, {}};
        // The bound of 12 matches Mouth's eleven numbered cases plus its default; a higher index
        // would only repeat the fang smile.
        for (int i = 0; i < 12; ++i) {
            ItemArt a;
            a.row = MakeRow("C" + Id(i + 1) + "0", 48, 32, 0, int(kMouthY));
            a.draw = [i](cairo_t* cr, char, int) { Mouth(cr, i); };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    {  // Face adornments: "D" variants lie right above the body (under the eyes), the others over the face.
        Category c{ItemCategory::FaceAdorment, {}};
        // One entry per kind, in the order of the cases in Adornment, and appended to the item's
        // code. A new kind needs its entry here as well as a higher loop bound.
        const char* variant[] = {"D", "D", "D", "D", "D", "F", "F", "F", "F", "D"};
        for (int i = 0; i < 10; ++i) {
            ItemArt a;
            const bool anim = i == 6;
            a.row = MakeRow("D" + Id(i + 1) + (anim ? "1" : "0") + variant[i], 200, 140, 0, 140);
            // Two frames match the single frame == 1 test in Adornment, so the stars alternate
            // between equal and unequal sizes.
            if (anim) a.frames = 2, a.fps = 3;
            a.draw = [i](cairo_t* cr, char, int frame) { Adornment(cr, i, frame); };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace assetgen
