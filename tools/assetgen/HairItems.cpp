// Front and back hair. Base parts are white with grey shade (tinted with the hair colour), line parts
// white strokes (tinted with the line colour), accessory parts keep their own colours.
#include <cmath>

#include "Figure.h"

namespace assetgen {
using items::ItemCategory;
using namespace fig;

namespace {

// HairItems fills this by position in braces for list[0] and list[32], so a new field belongs at
// the end or those initialisers shift. Larger y is higher up: raising tipY or sideLen shortens the
// hair.
struct Front {
    int tips = 5;          // fringe points
    double tipY = 186;     // how low the points reach
    double part = 0;       // -1 .. 1: side-swept fringe
    double sideLen = 110;  // lowest y of the side locks (higher = shorter)
    double vol = 100;      // cap radius
    bool spiky = false;    // boyish spikes on the crown
    bool ahoge = false;    // a stray curl on top (animated when the item is)
    int acc = 0;           // 0 none, 1 star clip, 2 heart clip, 3 bow, 4 flower
};

// Traces one closed outline: up the left lock, over the crown, down the right lock, then the
// fringe from right to left. Each segment starts where the previous one ended, so the end point of
// a curve cannot move without its neighbour.
void FrontPath(cairo_t* cr, const Front& f, double wiggle) {
    const double cy = 176, r = f.vol;
    const double sx = kHeadR - 2;  // side locks hug the face
    cairo_new_path(cr);
    // Left side lock, outer edge up to the crown.
    cairo_move_to(cr, -sx - 6, f.sideLen);
    cairo_curve_to(cr, -r - 4, f.sideLen + 40, -r - 2, cy - 20, -r, cy);
    if (f.spiky) {
        const int n = 7;
        // Each spike is a peak outside the cap followed by a valley back on the circle. The last
        // valley has angle 0, which is (r, cy), the point where the arc of the other branch also
        // ends, so the right lock joins on either way.
        for (int i = 0; i < n; ++i) {
            const double a0 = M_PI - i * M_PI / n, a1 = M_PI - (i + 0.5) * M_PI / n,
                         a2 = M_PI - (i + 1) * M_PI / n;
            cairo_line_to(cr, (r + 16) * std::cos(a1), cy + (r + 14) * std::sin(a1));
            cairo_line_to(cr, r * std::cos(a2), cy + r * std::sin(a2));
            (void)a0;
        }
    } else {
        // The negative direction runs from pi through pi/2 to 0, over the crown at cy + r. The
        // plain cairo_arc would take the lower half of the circle instead.
        cairo_arc_negative(cr, 0, cy, r, M_PI, 0);
    }
    // Right side lock down, back up its inner edge.
    cairo_curve_to(cr, r + 2, cy - 20, r + 4, f.sideLen + 40, sx + 6, f.sideLen);
    cairo_curve_to(cr, sx - 4, f.sideLen - 6, sx - 14, f.sideLen, sx - 16, f.sideLen + 10);
    // Ends at x = sx - 10, which is `right` below, so the first fringe point starts without a gap.
    cairo_curve_to(cr, sx - 20, f.sideLen + 50, sx - 18, 170, sx - 10, 196);
    // Fringe from right to left: valleys high, tips low, swept by `part`.
    const double left = -(sx - 10), right = sx - 10;
    const int n = f.tips;
    const double step = (right - left) / n;
    for (int i = 0; i < n; ++i) {
        const double x0 = right - i * step, x1 = x0 - step;
        // A positive part pushes each tip towards the left end of its step: at 0.8 the tip sits
        // 0.74 of the way across, at -0.8 only 0.26.
        const double tipX = x0 - step * (0.5 + 0.3 * f.part) + wiggle * 0.3;
        // Tilts the fringe line around its middle. With 5 tips and part 0.8 the valleys shift from
        // -6 at the right end to +3.6 at the left, and the tips by half of that.
        const double slope = f.part * (i - n / 2.0) * 3;
        const double valley = (f.spiky ? 206 : 212) + slope;
        // The outermost two points stop 8 higher than the rest, which rounds the fringe off
        // towards the side locks.
        const double tip = f.tipY + (i == 0 || i == n - 1 ? 8 : 0) + slope * 0.5;
        cairo_curve_to(cr, x0 - step * 0.1, valley - 4, tipX + step * 0.2, tip + 10, tipX, tip);
        cairo_curve_to(cr, tipX - step * 0.15, tip + 12, x1 + step * 0.1, valley - 4, x1,
                       valley + (i == n - 1 ? -12 : 0));
    }
    // Mirror image of the right lock's inner edge, run in reverse, finishing on the starting
    // point. A change to one lock's numbers has to be made in both.
    cairo_curve_to(cr, -sx + 18, 170, -sx + 20, f.sideLen + 50, -sx + 16, f.sideLen + 10);
    cairo_curve_to(cr, -sx + 14, f.sideLen, -sx + 4, f.sideLen - 6, -sx - 6, f.sideLen);
    cairo_close_path(cr);
}

// Both root points stay at y 270 whatever the wiggle, so the curl remains attached to the crown.
// The tip moves by twice the wiggle: for 6 and -6 its x is 38 and 14 instead of 26.
void AhogePath(cairo_t* cr, double wiggle) {
    cairo_new_path(cr);
    cairo_move_to(cr, -6, 270);
    cairo_curve_to(cr, -10 + wiggle, 300, 20 + wiggle * 1.5, 312, 26 + wiggle * 2, 296);
    cairo_curve_to(cr, 12 + wiggle, 300, 4, 290, 6, 270);
    cairo_close_path(cr);
}

// Value 0 has no case of its own and would draw the flower, so the accessory part must be
// requested only for a nonzero acc. HairItems does this by leaving 'A' out of parts.
void Clip(cairo_t* cr, int acc, double x, double y) {
    switch (acc) {
        case 1:
            Shaded(
                cr, [&](cairo_t* c) { Star(c, x, y, 14, 6.5, 5, 0.2); }, Hex(0xffd54a), kInk, 2.5, 2, 2);
            break;
        case 2:
            Shaded(
                cr, [&](cairo_t* c) { Heart(c, x, y, 12); }, Hex(0xff6f9a), kInk, 2.5, 2, 2);
            break;
        case 3:
            // s mirrors one loop to each side of (x, y). The knot is drawn afterwards so that it
            // covers the point where the loops meet.
            for (double s : {-1.0, 1.0})
                Shaded(
                    cr,
                    [&](cairo_t* c) {
                        cairo_move_to(c, x, y);
                        cairo_curve_to(c, x + s * 10, y + 18, x + s * 26, y + 12, x + s * 22, y);
                        cairo_curve_to(c, x + s * 26, y - 12, x + s * 10, y - 18, x, y);
                        cairo_close_path(c);
                    },
                    Hex(0xff8fb8), kInk, 2.5, 2, 2);
            FillStroke(
                cr, [&](cairo_t* c) { Ellipse(c, x, y, 6, 7); }, Hex(0xff6fa0), kInk, 2.5);
            break;
        default:
            for (int i = 0; i < 5; ++i) {
                // Starts at the top and steps by 72 degrees. Petals of radius 7 on a circle of
                // radius 8 overlap, and the centre disc goes on last to hide the inner edges.
                const double a = M_PI / 2 + i * 2 * M_PI / 5;
                FillStroke(
                    cr, [&](cairo_t* c) { Ellipse(c, x + 8 * std::cos(a), y + 8 * std::sin(a), 7, 7); },
                    Hex(0xfff4f8), kInk, 2);
            }
            FillStroke(
                cr, [&](cairo_t* c) { Ellipse(c, x, y, 5, 5); }, Hex(0xffd24a), kInk, 2);
            break;
    }
}

// Draws one layer per call, chosen by the part letter; other letters draw nothing. Base and line
// layers build their shapes from the same path functions and the same wiggle, which keeps outline
// and fill aligned in each frame.
void DrawFront(cairo_t* cr, const Front& f, char part, int frame, bool animated) {
    // Three frames: rest, 6 one way, 6 the other, matching the a.frames = 3 set in HairItems.
    const double wiggle = animated ? (frame == 0 ? 0 : frame == 1 ? 6 : -6) : 0;
    auto path = [&](cairo_t* c) { FrontPath(c, f, 0); };
    if (part == 'B') {
        Shaded(cr, path, kWhite, kWhite, 0, 6, 6, false);
        if (f.ahoge)
            Shaded(
                cr, [&](cairo_t* c) { AhogePath(c, wiggle); }, kWhite, kWhite, 0, 2, 2, false);
    } else if (part == 'L') {
        Stroke(cr, path, kWhite, 3.5);
        // Strands from the crown towards the fringe.
        for (double x : {-44.0, -12.0, 22.0, 52.0})
            Stroke(
                cr,
                [&](cairo_t* c) {
                    // Strands fan out from half their x and lean with the parting: x = 52 with
                    // part 0.8 runs from 26 at the crown to 59.4 at the fringe.
                    cairo_move_to(c, x * 0.5, 258);
                    cairo_curve_to(c, x * 0.8, 240, x, 224, x * 1.05 + f.part * 6, 206);
                },
                kWhite, 2);
        if (f.ahoge)
            Stroke(
                cr, [&](cairo_t* c) { AhogePath(c, wiggle); }, kWhite, 3);
    } else if (part == 'A') {
        Clip(cr, f.acc, 62, 222 + (animated ? frame * 1.5 : 0));
    }
}

// The table in HairItems lists kind, len and acc in this order, so the field order matters.
struct Back {
    int kind = 0;  // 0 bob, 1 long, 2 twin tails, 3 wavy long, 4 nape (short), 5 bun, 6 braids, 7 side tail,
                   // 8 drills, 9 high pony
    double len = 0;  // lowest y
    int acc = 0;     // ribbons on tails
};

// Head-hugging cap of radius 104 that widens to `width` and ends in a scalloped hem drawn from
// right to left.
void LongPath(cairo_t* cr, double len, double width, bool wavy, double sway) {
    cairo_new_path(cr);
    cairo_move_to(cr, -width + 10, len + 10);
    cairo_curve_to(cr, -width - 6, 60, -width - 8, 140, -104, 176);
    cairo_arc_negative(cr, 0, 176, 104, M_PI, 0);
    cairo_curve_to(cr, width + 8, 140, width + 6, 60, width - 10 + sway, len + 10);
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        // The sway fades from full at the right end of the hem to zero at the left, where the path
        // has to meet its unswayed start. At width 112 the hem runs from 102 + sway to -102.
        const double x0 = width - 10 - i * (2 * width - 20) / n + sway * (1 - double(i) / n);
        const double x1 = width - 10 - (i + 1) * (2 * width - 20) / n + sway * (1 - double(i + 1) / n);
        const double dip = wavy ? 16 : 10;
        cairo_curve_to(cr, x0 - 4, len - dip, x1 + 4, len - dip, x1, len + (i % 2 ? 6 : 12));
    }
    cairo_close_path(cr);
}

// side is -1 or 1 and mirrors the whole tail. Points near the root leave out sway, so the tail
// swings from a fixed attachment at y 206 and the path closes on its start.
void TailPath(cairo_t* cr, double side, double len, double sway, bool curly) {
    const double x = side * 108;
    cairo_new_path(cr);
    cairo_move_to(cr, x - side * 10, 206);
    cairo_curve_to(cr, x + side * 40, 210, x + side * 56, 140, x + side * 44 + sway, 60);
    if (curly) {
        cairo_curve_to(cr, x + side * 40 + sway, 20, x + side * 10 + sway, len + 30, x + side * 24 + sway,
                       len);
        cairo_curve_to(cr, x - side * 8 + sway, len + 20, x - side * 10, 40, x - side * 4, 100);
    } else {
        cairo_curve_to(cr, x + side * 36 + sway, 20, x + side * 30 + sway, len + 20, x + side * 16 + sway,
                       len);
        cairo_curve_to(cr, x + side * 2 + sway, len + 30, x - side * 8, 60, x - side * 4, 110);
    }
    cairo_curve_to(cr, x, 150, x - side * 10, 180, x - side * 10, 206);
    cairo_close_path(cr);
}

// Passes the shapes of a style to `each` from back to front; the cap comes last where there is
// one, so it covers the roots of tails and bun. The callbacks refer to locals such as sway, so
// `each` must use them at once and not store them.
void BackShapes(const Back& b, int frame, bool animated, const std::function<void(const PathFn&)>& each) {
    // Over four frames this gives 0, 6, 0, -6, so the cycle loops smoothly.
    const double sway = animated ? std::sin(frame * M_PI / 2) * 6 : 0;
    const PathFn cap = [](cairo_t* c) {
        cairo_new_path(c);
        Ellipse(c, 0, 178, 102, 96);
    };
    switch (b.kind) {
        case 0:  // bob
            each([&](cairo_t* c) { LongPath(c, b.len, 108, false, sway); });
            break;
        case 1:
            each([&](cairo_t* c) { LongPath(c, b.len, 112, false, sway); });
            break;
        case 3:
            each([&](cairo_t* c) { LongPath(c, b.len, 120, true, sway); });
            break;
        case 4:  // short nape
            // The nape uses its own fixed length and no sway; b.len has no effect on it.
            each([&](cairo_t* c) { LongPath(c, 112, 98, false, 0); });
            break;
        case 5:  // bun on top
            each([&](cairo_t* c) {
                cairo_new_path(c);
                Ellipse(c, 0, 268 + sway * 0.3, 40, 34);
            });
            each(cap);
            break;
        case 2:  // twin tails
        case 8:  // drills
            // Multiplying sway by s makes both tails swing outwards together and then inwards
            // together.
            for (double s : {-1.0, 1.0})
                each([&, s](cairo_t* c) { TailPath(c, s, b.len, sway * s, b.kind == 8); });
            each(cap);
            break;
        case 6:  // braids
            for (double s : {-1.0, 1.0})
                each([&, s](cairo_t* c) {
                    cairo_new_path(c);
                    // Six beads, 30 apart and 18 in vertical radius, so neighbours overlap by 6.
                    // They narrow from 17 to 12, and the sway grows from nothing at the top bead
                    // towards the bottom one.
                    for (int i = 0; i < 6; ++i)
                        Ellipse(c, s * (88 - i * 2) + sway * i / 6, 120 - i * 30, 17 - i, 18);
                });
            each(cap);
            break;
        case 7:  // side tail
            each([&](cairo_t* c) { TailPath(c, 1, b.len, sway, false); });
            each(cap);
            break;
        default:  // high pony peeking out on both sides
            each([&](cairo_t* c) {
                cairo_new_path(c);
                cairo_move_to(c, -20, 250);
                cairo_curve_to(c, -140, 250, -120, 120, -100 + sway, b.len);
                cairo_curve_to(c, -60, 60, 60, 60, 100 + sway, b.len);
                cairo_curve_to(c, 120, 120, 140, 250, 20, 250);
                cairo_close_path(c);
            });
            each(cap);
            break;
    }
}

void DrawBack(cairo_t* cr, const Back& b, char part, int frame, bool animated) {
    if (part == 'B') {
        BackShapes(b, frame, animated,
                   [&](const PathFn& p) { Shaded(cr, p, kWhite, kWhite, 0, -8, 4, false); });
    } else if (part == 'L') {
        // Outline every shape, then clear the insides so overlaps read as one mass.
        BackShapes(b, frame, animated, [&](const PathFn& p) { Stroke(cr, p, kWhite, 7); });
        // A stroke of 7 is centred on the path, so clearing the insides leaves 3.5 outside the
        // combined silhouette. All strokes must come before any clearing, or a later outline would
        // cut across an earlier shape. Clearing also erases whatever the target already holds
        // there, so this part needs a layer of its own.
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        BackShapes(b, frame, animated, [&](const PathFn& p) {
            cairo_new_path(cr);
            p(cr);
            cairo_fill(cr);
        });
        cairo_restore(cr);
    } else if (part == 'A') {
        // Has to stay the same formula as in BackShapes, so that ribbons move in time with the
        // tails.
        const double sway = animated ? std::sin(frame * M_PI / 2) * 6 : 0;
        if (b.kind == 2 || b.kind == 8) {
            for (double s : {-1.0, 1.0}) Clip(cr, b.acc, s * 112, 200 + sway * 0.2);
        } else if (b.kind == 5) {
            // Lies on the lower right rim of the bun ellipse.
            Clip(cr, b.acc, 30, 246);
        } else if (b.kind == 6) {
            // Close to the centre of the lowest braid bead, which is at x 78, y -30.
            for (double s : {-1.0, 1.0}) Clip(cr, b.acc, s * 80, -30);
        } else {
            Clip(cr, b.acc, 104, 200);
        }
    }
}

}  // namespace

std::vector<Category> HairItems() {
    std::vector<Category> out;
    {
        Category c{ItemCategory::HairFront, {}};
        std::vector<Front> list;
        // 34 styles; rows 1 and 13 are boyish (the boy line-ups), 0 and 32 girlish.
        const Front girl{5, 184, 0, 100, 100};
        // The different moduli mix the features so that neighbouring styles differ. For i = 8 they
        // give 6 tips, tipY 192, part 0, sideLen 60, cap radius 104 and acc 2.
        for (int i = 0; i < 34; ++i) {
            Front f = girl;
            f.tips = 3 + i % 5;
            f.tipY = 180 + (i % 3) * 6;
            f.part = ((i / 2) % 3 - 1) * 0.8;
            f.sideLen = i % 4 == 0 ? 60 : i % 4 == 1 ? 150 : i % 4 == 2 ? 100 : 80;
            f.vol = 98 + i % 3 * 3;
            f.ahoge = i % 7 == 3;
            f.acc = i % 6 == 2 ? 1 + (i / 6) % 4 : 0;
            f.spiky = false;
            list.push_back(f);
        }
        // Runs after the general loop because it overwrites some of its results. tipY, part and
        // ahoge are kept, so style 17 is spiky and still has its curl.
        for (int boy : {1, 5, 9, 13, 17, 21, 25, 29}) {
            Front& f = list[size_t(boy)];
            f.spiky = true;
            f.sideLen = 150;
            f.acc = 0;
            f.tips = 4 + boy % 3;
            f.vol = 100;
        }
        list[0] = {5, 184, 0.6, 80, 100, false, false, 2};
        list[32] = {4, 180, -0.6, 60, 102, false, true, 0};
        // The formula gives this style -0.8; this turns its sweep to the other side.
        list[13].part = 0.8;
        for (size_t i = 0; i < list.size(); ++i) {
            const Front f = list[i];
            // Of the styles with a curl, only those with an odd index move: 3, 17 and 31. The
            // curls of 10, 24 and 32 stay still.
            const bool anim = f.ahoge && i % 2 == 1;
            ItemArt a;
            // The row name carries the 1-based list position and the animation flag, so inserting
            // or reordering styles renames the ones after them.
            a.row = MakeRow("E" + Id(int(i) + 1) + (anim ? "1" : "0") + "B", 280, 260, 0, 160);
            a.parts = f.acc ? "BLA" : "BL";
            if (anim) a.frames = 3, a.fps = 4;
            // f is captured by value because list and the loop variables are gone once HairItems
            // returns, while the item keeps this function.
            a.draw = [f, anim](cairo_t* cr, char part, int frame) { DrawFront(cr, f, part, frame, anim); };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    {
        Category c{ItemCategory::HairBack, {}};
        const Back list[20] = {{0, 100, 0}, {1, -60, 0},  {2, -40, 3},  {3, -80, 0}, {4, 112, 0},
                               {5, 0, 4},   {6, 0, 3},    {7, -30, 2},  {8, -20, 3}, {9, 60, 0},
                               {0, 70, 0},  {1, -130, 0}, {2, -110, 2}, {3, -20, 4}, {5, 0, 1},
                               {6, 0, 2},   {7, -90, 4},  {8, -70, 1},  {9, -20, 3}, {1, 10, 1}};
        for (int i = 0; i < 20; ++i) {
            const Back b = list[i];
            // These are positions in the list above, holding twin tails, drills, twin tails and a
            // side tail. Reordering the table means updating them.
            const bool anim = i == 2 || i == 8 || i == 12 || i == 16;
            ItemArt a;
            a.row = MakeRow("F" + Id(i + 1) + (anim ? "1" : "0") + "B", 340, 440, 0, 80);
            a.parts = b.acc ? "BLA" : "BL";
            // Four frames cover one full period of the sway.
            if (anim) a.frames = 4, a.fps = 4;
            a.draw = [b, anim](cairo_t* cr, char part, int frame) { DrawBack(cr, b, part, frame, anim); };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace assetgen
