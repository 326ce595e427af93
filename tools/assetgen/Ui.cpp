/*
 * Draws the interface sprites with cairo and writes them as two sheets, UI/UI and UI/Body. WriteUi
 * collects surfaces in a map keyed by sprite id: tabs, stateful buttons, mode cards and radio
 * marks first, then whatever Other makes for ids still unfilled, and lists them in id order for
 * WriteSheet. For a button, Plate paints the disc and hands back the colour Icon draws with. The
 * face tabs read layers from pack.body, which WriteBody fills, so those entries must exist before
 * WriteUi runs. Icon shapes assume a centre origin with y growing upward.
 */
#include "Ui.h"

#include <cmath>

#include "Figure.h"
#include "items/ItemCode.h"
#include "items/UiSprites.h"

namespace assetgen {
namespace ui = items::ui;
using items::ItemCategory;

namespace {

// The same pink is also written out as 0xff8fb8 where it needs an opacity (the trash area's inner
// line and the line guide), so a change to kPink has to be repeated there.
const Rgb kPink = Hex(0xff8fb8), kLilac = Hex(0xd9cdf2), kCream = Hex(0xfffafc), kGrey = Hex(0xc8c2cc);

// State of a button plate, which selects its fill, ring and icon colour. It is separate from
// fig::Look, which describes how a dressed figure looks; code below that needs the latter spells
// out the namespace.
enum class Look { Normal, On, Off };

// A round button plate; icons are drawn on top in the returned colour.
Rgb Plate(cairo_t* cr, Look look, double r = 42) {
    // The shadow is painted first, at 12% black and 4 units lower, so the plate covers it except
    // for a thin crescent at the bottom. With r 42 it reaches y -46, still inside the 100 unit
    // canvas, whose edge is at -50.
    Set(cr, Hex(0x000000, 0.12));
    Ellipse(cr, 0, -4, r, r);
    cairo_fill(cr);
    const Rgb fill = look == Look::On ? kPink : look == Look::Off ? Hex(0xf0eef2) : kCream;
    const Rgb ring = look == Look::On ? Hex(0xffffff) : look == Look::Off ? kGrey : kPink;
    Shaded(
        cr, [r](cairo_t* c) { Ellipse(c, 0, 0, r, r); }, fill, ring, 4, 0, 4);
    // The icon colour has to contrast with the fill chosen above: white on pink for On, mid grey
    // on pale grey for Off, deep pink on cream for Normal. Icons therefore need no knowledge of
    // the state.
    return look == Look::On ? kWhite : look == Look::Off ? Hex(0xa8a2ae) : Hex(0xe0608f);
}

// Draws a straight shaft from the first point to the second and an open two-line head at the
// second point, so swapping the points turns the arrow round.
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double w = 6) {
    Stroke(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, x0, y0);
            cairo_line_to(k, x1, y1);
        },
        c, w);
    // Direction of the shaft in radians. atan2 copes with vertical shafts, and for two equal
    // points it gives 0, so the head would then point right.
    const double a = std::atan2(y1 - y0, x1 - x0);
    Stroke(
        cr,
        [=](cairo_t* k) {
            // The barbs start 12 units back from the tip, turned 0.6 radians to either side of the
            // shaft. For the arrow from (-20, 8) to (20, 8) the angle is 0, so they start near
            // (10.1, 14.8) and (10.1, 1.2) and meet at (20, 8).
            cairo_move_to(k, x1 - 12 * std::cos(a - 0.6), y1 - 12 * std::sin(a - 0.6));
            cairo_line_to(k, x1, y1);
            cairo_line_to(k, x1 - 12 * std::cos(a + 0.6), y1 - 12 * std::sin(a + 0.6));
        },
        c, w);
}

// Draws an open circular arc with a filled triangle on one side. dir must be 1 or -1: its sign
// selects the arc and it is also multiplied into the x of the triangle, so another magnitude would
// move the triangle off the circle.
void CurvedArrow(cairo_t* cr, double dir, Rgb c) {
    Stroke(
        cr,
        [=](cairo_t* k) {
            // cairo_arc sweeps towards growing angles, so both cases give a start below the end:
            // 0.9 pi to 2.05 pi for dir 1, and -0.9 pi to 0.15 pi for dir -1.
            cairo_arc(k, 0, -4, 18, dir > 0 ? M_PI * 0.9 : M_PI * 0.1 - M_PI,
                      dir > 0 ? M_PI * 2.05 : M_PI * 0.15);
        },
        c, 7);
    // The point at 0.05 pi on the same circle, centre (0, -4) and radius 18. For dir 1 that is
    // about (17.8, -1.2); dir -1 mirrors x and keeps y.
    const double x = dir * 18 * std::cos(M_PI * 0.05), y = -4 + 18 * std::sin(M_PI * 0.05);
    FillStroke(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, x - 10, y + 2);
            cairo_line_to(k, x + 10, y + 2);
            cairo_line_to(k, x, y - 12);
            cairo_close_path(k);
        },
        c, c, 2);
}

// Draws the symbol for a sprite id around the origin in colour c. Ids that are two states of one
// button share a case, because Plate already expresses the state through c. White details rely on
// c not being white, so those icons belong on a Normal or Off plate.
void Icon(cairo_t* cr, int index, Rgb c) {
    switch (index) {
        case ui::kMirrorOff:
        case ui::kMirrorOn:
            Stroke(
                cr,
                [](cairo_t* k) {
                    // The dashed mirror axis: six dashes of 5 units with gaps of 5, starting at y
                    // -26 and ending at y 29.
                    for (double y = -26; y < 26; y += 10) {
                        cairo_move_to(k, 0, y);
                        cairo_line_to(k, 0, y + 5);
                    }
                },
                c, 3);
            FillStroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -6, -18);
                    cairo_line_to(k, -26, 0);
                    cairo_line_to(k, -6, 18);
                    cairo_close_path(k);
                },
                c, c, 3);
            // The right half repeats the left triangle with x negated but is left as an outline,
            // which tells the reflection from the original.
            Stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, 6, -18);
                    cairo_line_to(k, 26, 0);
                    cairo_line_to(k, 6, 18);
                    cairo_close_path(k);
                },
                c, 3.5);
            break;
        case ui::kLayerUsable:
        case ui::kLayerNotUsable:
            for (int i = 0; i < 3; ++i)
                FillStroke(
                    cr,
                    [=](cairo_t* k) {
                        // Each rhombus is 20 units high and sits 12 below the one before, so
                        // neighbours overlap by 8 and the later one is painted on top. The first
                        // is filled with c; the other two are nearly white and show c in their
                        // outline.
                        cairo_move_to(k, 0, 16 - i * 12);
                        cairo_line_to(k, 22, 6 - i * 12);
                        cairo_line_to(k, 0, -4 - i * 12);
                        cairo_line_to(k, -22, 6 - i * 12);
                        cairo_close_path(k);
                    },
                    i == 0 ? c : Hex(0xffffff, 0.9), c, 3);
            break;
        case ui::kSwapTwoFigures:
        case ui::kSwapOneFigure:
            Arrow(cr, -20, 8, 20, 8, c, 5);
            Arrow(cr, 20, -10, -20, -10, c, 5);
            break;
        case ui::kEditNotSelected:
        case ui::kEditSelected:
            FillStroke(
                cr, [](cairo_t* k) { Ellipse(k, 0, 10, 13, 13); }, c, c, 0);
            FillStroke(
                cr,
                [](cairo_t* k) {
                    // An arc from 0 to pi is the upper half of the circle because y grows upward,
                    // and closing the path gives the shoulders a flat base. Their top is at -26 +
                    // 22 = -4, just under the head, whose lowest point is 10 - 13 = -3.
                    cairo_arc(k, 0, -26, 22, 0, M_PI);
                    cairo_close_path(k);
                },
                c, c, 0);
            break;
        case ui::kSideMenuClosed:
            Stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -8, 18);
                    cairo_line_to(k, 10, 0);
                    cairo_line_to(k, -8, -18);
                },
                c, 7);
            break;
        case ui::kSideMenuOpen:
            Stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, 8, 18);
                    cairo_line_to(k, -10, 0);
                    cairo_line_to(k, 8, -18);
                },
                c, 7);
            break;
        case ui::kClothesMenuShown:
            Stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -18, 8);
                    cairo_line_to(k, 0, -10);
                    cairo_line_to(k, 18, 8);
                },
                c, 7);
            break;
        case ui::kClothesMenuHidden:
            Stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -18, -8);
                    cairo_line_to(k, 0, 10);
                    cairo_line_to(k, 18, -8);
                },
                c, 7);
            break;
        case ui::kUndoEnabled:
        case ui::kUndoDisabled:
            CurvedArrow(cr, -1, c);
            break;
        case ui::kRedoEnabled:
        case ui::kRedoDisabled:
            CurvedArrow(cr, 1, c);
            break;
        // WriteUi does not reach this case with kTrashArea itself: Other draws that sprite as a
        // wide panel and asks for the kDelete icon instead.
        case ui::kDelete:
        case ui::kDeleteSlot:
        case ui::kTrashArea:
            FillStroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -16, 12);
                    cairo_line_to(k, -12, -22);
                    cairo_line_to(k, 12, -22);
                    cairo_line_to(k, 16, 12);
                    cairo_close_path(k);
                },
                c, c, 3);
            Stroke(
                cr,
                [](cairo_t* k) {
                    // The lid and its handle are two separate strokes in one path; the second
                    // move_to lifts the pen between them.
                    cairo_move_to(k, -22, 18);
                    cairo_line_to(k, 22, 18);
                    cairo_move_to(k, -6, 24);
                    cairo_line_to(k, 6, 24);
                },
                c, 5);
            Stroke(
                cr,
                [](cairo_t* k) {
                    // The slots are drawn last and in white, because the can beneath them is a
                    // solid shape in c and would otherwise hide them.
                    for (double x : {-6.0, 0.0, 6.0}) {
                        cairo_move_to(k, x, 6);
                        cairo_line_to(k, x, -16);
                    }
                },
                kWhite, 2.5);
            break;
        case ui::kMenu:
            Stroke(
                cr,
                [](cairo_t* k) {
                    for (double y : {-14.0, 0.0, 14.0}) {
                        cairo_move_to(k, -20, y);
                        cairo_line_to(k, 20, y);
                    }
                },
                c, 6);
            break;
        case ui::kFullScreenCancel:
        case ui::kClose:
        case ui::kCancel:
            Stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -15, -15);
                    cairo_line_to(k, 15, 15);
                    cairo_move_to(k, 15, -15);
                    cairo_line_to(k, -15, 15);
                },
                c, 7);
            break;
        case ui::kGuideLines:
        case ui::kGuideLinesOn:
            Stroke(
                cr,
                [](cairo_t* k) {
                    for (double v : {-10.0, 10.0}) {
                        cairo_move_to(k, v, -24);
                        cairo_line_to(k, v, 24);
                        cairo_move_to(k, -24, v);
                        cairo_line_to(k, 24, v);
                    }
                },
                c, 3.5);
            break;
        case ui::kGameMode:
            // Two smaller versions of the head and shoulders icon, side by side at x -13 and 13.
            for (double s : {-1.0, 1.0}) {
                FillStroke(
                    cr, [=](cairo_t* k) { Ellipse(k, s * 13, 10, 10, 10); }, c, c, 0);
                FillStroke(
                    cr,
                    [=](cairo_t* k) {
                        cairo_arc(k, s * 13, -22, 16, 0, M_PI);
                        cairo_close_path(k);
                    },
                    c, c, 0);
            }
            break;
        case ui::kPrev:
            Stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, 8, 18);
                    cairo_line_to(k, -10, 0);
                    cairo_line_to(k, 8, -18);
                },
                c, 8);
            break;
        case ui::kNext:
        case ui::kPlay:
            // kPlay is a filled triangle while kNext is an open chevron, so the two stay
            // distinguishable although both point right.
            if (index == ui::kPlay)
                FillStroke(
                    cr,
                    [](cairo_t* k) {
                        cairo_move_to(k, -10, 18);
                        cairo_line_to(k, 18, 0);
                        cairo_line_to(k, -10, -18);
                        cairo_close_path(k);
                    },
                    c, c, 3);
            else
                Stroke(
                    cr,
                    [](cairo_t* k) {
                        cairo_move_to(k, -8, 18);
                        cairo_line_to(k, 10, 0);
                        cairo_line_to(k, -8, -18);
                    },
                    c, 8);
            break;
        case ui::kSave:
        case ui::kSaveLoad:
            FillStroke(
                cr, [](cairo_t* k) { RoundRect(k, -20, -20, 40, 40, 6); }, c, c, 0);
            FillStroke(
                cr, [](cairo_t* k) { cairo_rectangle(k, -10, 6, 20, 12); }, kWhite, kWhite, 0);
            // Heart only adds an outline to the current path, so the colour is set before it and
            // the fill has to follow.
            Set(cr, kWhite);
            Heart(cr, 0, -8, 8);
            cairo_fill(cr);
            break;
        case ui::kLoad:
        case ui::kFolder:
            FillStroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -22, -16);
                    cairo_line_to(k, -22, 16);
                    cairo_line_to(k, -8, 16);
                    cairo_line_to(k, -4, 10);
                    cairo_line_to(k, 22, 10);
                    cairo_line_to(k, 22, -16);
                    cairo_close_path(k);
                },
                c, c, 3);
            break;
        case ui::kPicture:
            FillStroke(
                cr,
                [](cairo_t* k) {
                    // The camera body and the viewfinder bump form one path. The bump starts at y
                    // 16, exactly where the body ends, so they fill as a single silhouette.
                    RoundRect(k, -24, -16, 48, 32, 6);
                    cairo_rectangle(k, -8, 16, 16, 6);
                },
                c, c, 0);
            FillStroke(
                cr, [](cairo_t* k) { Ellipse(k, 0, -1, 10, 10); }, kWhite, c, 3);
            break;
        case ui::kMovie:
        case ui::kRecording:
            // The recording dot ignores c and keeps its red fill and white ring. The break leaves
            // the switch here, so the camera below is drawn for kMovie alone.
            if (index == ui::kRecording) {
                FillStroke(
                    cr, [](cairo_t* k) { Ellipse(k, 0, 0, 16, 16); }, Hex(0xf04a5a), kWhite, 3);
                break;
            }
            FillStroke(
                cr,
                [](cairo_t* k) {
                    RoundRect(k, -24, -14, 34, 28, 5);
                    // The move_to starts a new subpath, which keeps the horn of the camera apart
                    // from the body: the body ends at x 10 and the horn's tip is at x 12.
                    cairo_move_to(k, 12, 0);
                    cairo_line_to(k, 26, 12);
                    cairo_line_to(k, 26, -12);
                    cairo_close_path(k);
                },
                c, c, 0);
            break;
        case ui::kSettings:
            // Eight teeth, 45 degrees apart, running from radius 14 to radius 24.
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                Stroke(
                    cr,
                    [=](cairo_t* k) {
                        cairo_move_to(k, 14 * std::cos(a), 14 * std::sin(a));
                        cairo_line_to(k, 24 * std::cos(a), 24 * std::sin(a));
                    },
                    c, 8);
            }
            // A stroke of width 8 on radius 13 covers radius 9 to 17. It hides the inner ends of
            // the teeth, which start at 14, and leaves a round hole of radius 9 in the middle.
            Stroke(
                cr, [](cairo_t* k) { Ellipse(k, 0, 0, 13, 13); }, c, 8);
            break;
        case ui::kTutorial:
        case ui::kInfo:
            LabelUp(cr, index == ui::kInfo ? "i" : "?", 0, 0, 44, c, true);
            break;
        case ui::kWarning:
            LabelUp(cr, "!", 0, 0, 46, c, true);
            break;
        case ui::kShare:
            // The first entry names std::pair so that the bare braces after it convert to the same
            // type. The dots share their centres with the corners of the line stroked below; move
            // both together.
            for (const auto& dot : {std::pair{-14.0, 0.0}, {14.0, 14.0}, {14.0, -14.0}}) {
                const double x = dot.first, y = dot.second;
                FillStroke(
                    cr, [=](cairo_t* k) { Ellipse(k, x, y, 7, 7); }, c, c, 0);
            }
            Stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, 14, 14);
                    cairo_line_to(k, -14, 0);
                    cairo_line_to(k, 14, -14);
                },
                c, 4);
            break;
        case ui::kExit:
        case ui::kHome:
            FillStroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -20, -18);
                    cairo_line_to(k, -20, 4);
                    cairo_line_to(k, 0, 22);
                    cairo_line_to(k, 20, 4);
                    cairo_line_to(k, 20, -18);
                    cairo_close_path(k);
                },
                c, c, 3);
            // The door stands on the same base line as the walls, y -18, and is painted after them
            // so that it shows.
            FillStroke(
                cr, [](cairo_t* k) { RoundRect(k, -6, -18, 12, 18, 3); }, kWhite, kWhite, 0);
            break;
        // Reset uses the same drawing as redo, so the two buttons differ only if their plates do.
        case ui::kReset:
            CurvedArrow(cr, 1, c);
            break;
        case ui::kMoreGames:
            // Four squares of side 18 centred at plus and minus 11. Each spans 2 to 20 on both
            // axes, which leaves a gap of 4 between neighbours.
            for (double x : {-11.0, 11.0})
                for (double y : {-11.0, 11.0})
                    FillStroke(
                        cr, [=](cairo_t* k) { RoundRect(k, x - 9, y - 9, 18, 18, 5); }, c, c, 0);
            break;
        case ui::kFullScreen:
            Stroke(
                cr,
                [](cairo_t* k) {
                    // The signs mirror one corner bracket into the four quadrants. Each bracket
                    // runs from (22, 8) through the corner (22, 22) to (8, 22) before mirroring.
                    for (double sx : {-1.0, 1.0})
                        for (double sy : {-1.0, 1.0}) {
                            cairo_move_to(k, sx * 22, sy * 8);
                            cairo_line_to(k, sx * 22, sy * 22);
                            cairo_line_to(k, sx * 8, sy * 22);
                        }
                },
                c, 6);
            break;
        case ui::kOk:
            Stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -18, 0);
                    cairo_line_to(k, -5, -14);
                    cairo_line_to(k, 20, 14);
                },
                c, 8);
            break;
        case ui::kSound:
            FillStroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -20, -8);
                    cairo_line_to(k, -20, 8);
                    cairo_line_to(k, -8, 8);
                    cairo_line_to(k, 6, 20);
                    cairo_line_to(k, 6, -20);
                    cairo_line_to(k, -8, -8);
                    cairo_close_path(k);
                },
                c, c, 2);
            // The sound wave is an arc of 0.8 radians to either side of the x axis, centred on the
            // speaker's right edge at x 6, so it reaches x 20.
            Stroke(
                cr, [](cairo_t* k) { cairo_arc(k, 6, 0, 14, -0.8, 0.8); }, c, 4);
            break;
        case ui::kHeart:
            FillStroke(
                cr, [](cairo_t* k) { Heart(k, 0, 0, 24); }, c, c, 0);
            break;
        case ui::kVibration:
            // A phone with a shake mark on each side.
            Stroke(
                cr, [](cairo_t* k) { RoundRect(k, -11, -20, 22, 40, 5); }, c, 5);
            for (double side : {-1.0, 1.0})
                Stroke(
                    cr,
                    [=](cairo_t* k) {
                        cairo_move_to(k, side * 19, 10);
                        cairo_line_to(k, side * 25, 4);
                        cairo_line_to(k, side * 19, -2);
                        cairo_line_to(k, side * 25, -8);
                    },
                    c, 4);
            break;
        case ui::kPrivacy:
            // A shield with a keyhole.
            FillStroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, 0, 24);
                    cairo_curve_to(k, 8, 18, 16, 18, 20, 16);
                    cairo_curve_to(k, 20, -4, 12, -16, 0, -24);
                    cairo_curve_to(k, -12, -16, -20, -4, -20, 16);
                    cairo_curve_to(k, -16, 18, -8, 18, 0, 24);
                    cairo_close_path(k);
                },
                c, c, 0);
            FillStroke(
                cr, [](cairo_t* k) { Ellipse(k, 0, 4, 5, 5); }, kWhite, kWhite, 0);
            // The slot spans y -12 to 2 and the circle above it y -1 to 9. The overlap joins them
            // into one keyhole.
            FillStroke(
                cr, [](cairo_t* k) { RoundRect(k, -2.5, -12, 5, 14, 2); }, kWhite, kWhite, 0);
            break;
        case ui::kAgreement:
            // A sheet with a folded corner and lines of text.
            Stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -16, 22);
                    cairo_line_to(k, 6, 22);
                    cairo_line_to(k, 16, 12);
                    cairo_line_to(k, 16, -22);
                    cairo_line_to(k, -16, -22);
                    cairo_close_path(k);
                },
                c, 4);
            for (double y : {8.0, -2.0, -12.0})
                Stroke(
                    cr,
                    [=](cairo_t* k) {
                        cairo_move_to(k, -9, y);
                        cairo_line_to(k, 9, y);
                    },
                    c, 3.5);
            break;
        case ui::kStar:
            FillStroke(
                cr, [](cairo_t* k) { Star(k, 0, 0, 26, 11); }, c, c, 0);
            break;
        // An id without a drawing of its own gets a small star, so a forgotten case does not fail
        // and shows up only in the picture.
        default:
            FillStroke(
                cr, [](cairo_t* k) { Star(k, 0, 0, 20, 9); }, c, c, 0);
            break;
    }
}

// The icon of a category tab: one of the category's own items, fitted into the tab.
void TabIcon(cairo_t* cr, const Pack& pack, int cat) {
    const auto c = static_cast<ItemCategory>(cat);
    // Draws a picture from the pack centred on the tab, scaled so that its longer side equals size
    // and its proportions stay. A 200 by 400 picture with size 70 gets k 0.175 and is drawn 35 by
    // 70. The tint is ignored unless tinted is true.
    auto fit = [&](const std::string& name, double size, Rgb tint = kWhite, bool tinted = false) {
        auto s = pack.Picture(name);
        // A picture the pack does not have leaves the tab without that layer instead of stopping
        // the run.
        if (!s) return;
        if (tinted) s = Tinted(s.get(), tint);
        const double w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
        const double k = size / std::max(w, h);
        DrawSurface(cr, s.get(), 0, 0, w * k, h * k);
    };
    // Two neighbouring entries of the front hair palette: one for the hair's fill and one for its
    // lines. The hair tabs tint their two layers with them.
    const Rgb hair = fig::PaletteColour(pack, ItemCategory::ColorHairFront, 6),
              line = fig::PaletteColour(pack, ItemCategory::ColorHairFront, 7);
    switch (cat) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // Face parts: the face, zoomed in on the tab's own part (the whole face for adornments).
            cairo_save(cr);
            // Category 3 shows the whole face and skips the round window. This clip stays active
            // until the outer restore, so it also trims the items drawn after the body.
            if (cat != 3) {
                // A round window onto the face, inside the tab's frame.
                cairo_arc(cr, 0, 0, 36, 0, 2 * 3.14159265358979);
                cairo_clip(cr);
            }
            // Indexed by category, so it needs one entry for each of the categories 0 to 3. A
            // larger factor shows a smaller part of the face.
            const double zoom[] = {0.7, 0.6, 1.2, 0.42};
            const double centre = cat == 3 ? 150 : pack.Row(c, 0).iYPosition;
            cairo_scale(cr, zoom[cat], zoom[cat]);
            // Because the scale is set first, this shift is in figure units: a point at height y
            // lands at zoom * (y - centre). For category 3, y 150 lands on the tab's middle and y
            // 200 lands 21 units above it.
            cairo_translate(cr, 0, -centre);
            // The skin layer takes its colour from the palette here; the girl layer is drawn over
            // it with the colours it already has.
            auto skin =
                Tinted(pack.body.at("skin").get(), fig::PaletteColour(pack, ItemCategory::ColorSkin, 0));
            cairo_save(cr);
            // Limits the body to y 70 to 270, the part around the head. For category 3 that
            // becomes about -34 to 50 on the tab, so the rest of the figure does not spill over
            // it. The clip is lifted before the face items are drawn.
            cairo_rectangle(cr, -120, 70, 240, 200);
            cairo_clip(cr);
            DrawSurface(cr, skin.get(), fig::kBodyX, fig::kBodyY, fig::kBodyW, fig::kBodyH);
            DrawSurface(cr, pack.body.at("girl").get(), fig::kBodyX, fig::kBodyY, fig::kBodyW, fig::kBodyH);
            cairo_restore(cr);
            fig::Look look = fig::DefaultLook(true, 0, 0, 0);
            // Draws the first three face categories together so that the enlarged part has its
            // surroundings. Category 3 is added only on its own tab.
            for (int k = 0; k <= 3; ++k)
                if (k != 3 || cat == 3)
                    fig::DrawItem(cr, pack, static_cast<ItemCategory>(k), k == 3 ? 0 : 0, look, 0, 0);
            cairo_restore(cr);
            break;
        }
        case 4:
        case 5: {
            const auto& code = pack.Row(c, cat == 4 ? 0 : 1).sCode;
            const std::string c5(items::Code5(code));
            // A hair picture comes as two layers sharing the first part of the code: the one
            // ending in B takes the hair colour, and the one ending in L goes on top in the line
            // colour. Drawing them the other way round would cover the lines.
            fit(c5 + "B", 70, hair, true);
            fit(c5 + "L", 70, line, true);
            break;
        }
        // The cases from here to 21 differ from the shared case at the end of the switch only in
        // the row they show and the size they fit it to.
        case 9:
            fit(pack.Row(c, 5).sCode, 72);
            break;
        case 17:
            fit(pack.Row(c, 1).sCode, 66);
            break;
        case 18:
            fit(pack.Row(c, 0).sCode, 74);
            break;
        case 19:
            fit(pack.Row(c, 1).sCode, 66);
            break;
        case 20:
            fit(pack.Row(c, 0).sCode, 70);
            break;
        case 21:
            fit(pack.Row(c, 0).sCode, 60);
            break;
        case 22:
            FillStroke(
                cr, [](cairo_t* k) { RoundRect(k, -28, -22, 56, 44, 6); }, Hex(0xbfe4ff), kInk, 3);
            FillStroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -26, -20);
                    cairo_line_to(k, -6, 4);
                    cairo_line_to(k, 6, -8);
                    cairo_line_to(k, 14, 0);
                    cairo_line_to(k, 26, -20);
                    cairo_close_path(k);
                },
                Hex(0x8acf7a), kInk, 0);
            FillStroke(
                cr, [](cairo_t* k) { Ellipse(k, 14, 10, 6, 6); }, Hex(0xffd54a), kInk, 0);
            // Repeats the frame's outline last, because the hills are painted over the first one.
            Stroke(
                cr, [](cairo_t* k) { RoundRect(k, -28, -22, 56, 44, 6); }, kInk, 3);
            break;
        // Reached by categories that no label matches, including those whose labels come after it:
        // the position of default in a switch has no effect on matching.
        default: {  // colour menus: drops in the palette's colours
            const auto pal = cat == 23 ? ItemCategory::ColorSkin : ItemCategory::ColorHairFront;
            for (int i = 0; i < 3; ++i) {
                // Spreads the three samples over the palette: entries 0, 3 and 6 for category 23,
                // and 0, 4 and 8 for the hair colours.
                const Rgb col = fig::PaletteColour(pack, pal, size_t(cat == 23 ? i * 3 : i * 4));
                // Puts the drops at x -20, 0 and 20, with the middle one 12 units higher.
                const double x = (i - 1) * 20, y = i == 1 ? 8 : -4;
                Shaded(
                    cr,
                    [=](cairo_t* k) {
                        cairo_move_to(k, x, y + 20);
                        cairo_curve_to(k, x + 16, y, x + 12, y - 14, x, y - 14);
                        cairo_curve_to(k, x - 12, y - 14, x - 16, y, x, y + 20);
                        cairo_close_path(k);
                    },
                    col, kInk, 2.5, 2, 2);
            }
            // The hair colour menus read the same palette and so show identical drops; the letter
            // is what tells them apart. Category 24 gets F and any other one that ends up here,
            // except 23, gets B.
            if (cat != 23) LabelUp(cr, cat == 24 ? "F" : "B", 24, -24, 16, kInk, true);
            break;
        }
        case 6:
        case 7:
        case 8:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16: {
            // Row 0 serves most of these categories; 6 shows row 2 and 14 shows row 1.
            const size_t row = cat == 6 ? 2 : cat == 11 ? 0 : cat == 14 ? 1 : 0;
            fit(pack.Row(c, row).sCode, cat == 16 || cat == 13 ? 76 : 68);
            break;
        }
    }
}

// Paints one category tab in layers: shadow, plate, a pale disc when selected, then the icon. The
// selected and unselected versions share their geometry, so exchanging them does not move the
// icon.
SurfacePtr Tab(const Pack& pack, int cat, bool on) {
    Canvas cv(100, 100);
    cairo_t* cr = cv.cr;
    Set(cr, Hex(0x000000, 0.1));
    RoundRect(cr, -44, -48, 88, 90, 22);
    cairo_fill(cr);
    Shaded(
        cr, [](cairo_t* k) { RoundRect(k, -44, -42, 88, 88, 22); }, on ? kPink : kCream, on ? kWhite : kLilac,
        4, 0, 4, true);
    if (on) {
        Set(cr, Hex(0xffffff, 0.35));
        Ellipse(cr, 0, 0, 34, 34);
        cairo_fill(cr);
    }
    cairo_save(cr);
    // The plate spans y -42 to 46, so its middle is at 2; the shift centres the icon on the plate
    // and not on the canvas.
    cairo_translate(cr, 0, 2);
    TabIcon(cr, pack, cat);
    cairo_restore(cr);
    // The canvas is local to this function, so the drawing is handed on as a SurfacePtr through
    // Keep. The other sprite builders end in the same way.
    return Keep(cv.surface);
}

// Paints the plate before the icon, both for layering and because the icon's colour is the plate's
// return value.
SurfacePtr Button(int index, Look look) {
    Canvas cv(100, 100);
    const Rgb c = Plate(cv.cr, look);
    Icon(cv.cr, index, c);
    return Keep(cv.surface);
}

// Draws the card for one choice of figures: 0 one boy, 1 one girl, 2 two boys, 3 two girls, and
// otherwise a girl with a boy. The numbers must stay in step with the rows of the modes table in
// WriteUi.
SurfacePtr ModePicture(const Pack& pack, int mode, bool on) {
    Canvas cv(200, 240);
    cairo_t* cr = cv.cr;
    Set(cr, Hex(0x000000, 0.1));
    RoundRect(cr, -94, -118, 188, 232, 24);
    cairo_fill(cr);
    Shaded(
        cr, [](cairo_t* k) { RoundRect(k, -94, -112, 188, 228, 24); }, on ? Hex(0xffe4ef) : Hex(0xf7f5f9),
        on ? kPink : kLilac, on ? 6 : 4, 0, 4);
    using fig::DefaultLook;
    // The true or false flag selects girl or boy, and the numbers give each figure its own outfit,
    // so the two figures on a pair card are not twins.
    const fig::Look girl = DefaultLook(true, 0, 0, 0), boy = DefaultLook(false, 1, 1, 1),
                    boy0 = DefaultLook(false, 21, 41, 13), girl2 = DefaultLook(true, 14, 15, 32);
    cairo_save(cr);
    // The clip lies 4 units inside the card on each side, which keeps the figures off the ring and
    // stops their lower parts at the card's edge.
    RoundRect(cr, -90, -108, 180, 220, 22);
    cairo_clip(cr);
    switch (mode) {
        case 0:
            fig::DrawFigure(cr, pack, boy0, 0, -20, 0.42);
            break;
        case 1:
            fig::DrawFigure(cr, pack, girl, 0, -20, 0.42);
            break;
        case 2:
            // Pairs are drawn at scale 0.34 instead of 0.42 and moved 42 units to either side, so
            // that both fit the width a single figure has.
            fig::DrawFigure(cr, pack, boy0, -42, -20, 0.34);
            fig::DrawFigure(cr, pack, boy, 42, -20, 0.34);
            break;
        case 3:
            fig::DrawFigure(cr, pack, girl, -42, -20, 0.34);
            fig::DrawFigure(cr, pack, girl2, 42, -20, 0.34);
            break;
        default:
            fig::DrawFigure(cr, pack, girl, -42, -20, 0.34);
            fig::DrawFigure(cr, pack, boy, 42, -20, 0.34);
            break;
    }
    cairo_restore(cr);
    // The veil is 45% white over the finished card, figures and ring included, so it has to come
    // after them. It needs the restore above, as the clip would leave the ring untouched.
    if (!on) {  // not selected: softened
        Set(cr, Hex(0xffffff, 0.45));
        RoundRect(cr, -94, -112, 188, 228, 24);
        cairo_fill(cr);
    } else {
        Shaded(
            cr, [](cairo_t* k) { Star(k, 70, 92, 18, 8); }, Hex(0xffd54a), kInk, 2.5, 2, 2);
    }
    return Keep(cv.surface);
}

SurfacePtr Radio(bool selected) {
    Canvas cv(56, 56);
    Shaded(
        cv.cr, [](cairo_t* k) { Ellipse(k, 0, 0, 22, 22); }, kCream, selected ? kPink : kGrey, 4, 0, 2,
        false);
    if (selected)
        FillStroke(
            cv.cr, [](cairo_t* k) { Ellipse(k, 0, 0, 12, 12); }, kPink, kPink, 0);
    return Keep(cv.surface);
}

// Makes a rounded, ringed rectangle that fills a canvas of w by h units. Other uses it for the
// plain frames, fields and bars.
SurfacePtr Panel(int w, int h, double r, Rgb fill, Rgb ring, double ringW = 5) {
    Canvas cv(w, h);
    // The outline is inset by 4 because half of the ring lies outside it. At w 120 the edge is at
    // 56, and a ring of 7 reaches 59.5 of the available 60; a ring wider than 8 would be cut off.
    // Dividing by 2.0 keeps the half unit of odd sizes.
    Shaded(
        cv.cr, [=](cairo_t* k) { RoundRect(k, -w / 2.0 + 4, -h / 2.0 + 4, w - 8, h - 8, r); }, fill, ring,
        ringW, 0, 3, false);
    return Keep(cv.surface);
}

// Makes the sprites that WriteUi has not filled by other means: panels, controls and marks with a
// case here, and a round button for the rest.
SurfacePtr Other(const Pack& pack, int i) {
    switch (i) {
        case ui::kTrashArea: {
            Canvas cv(320, 140);
            Shaded(
                cv.cr, [](cairo_t* k) { RoundRect(k, -150, -60, 300, 120, 30); }, Hex(0xffe4ec, 0.92), kPink,
                4, 0, 3, false);
            Stroke(
                cv.cr, [](cairo_t* k) { RoundRect(k, -138, -48, 276, 96, 22); }, Hex(0xff8fb8, 0.6), 3);
            cairo_save(cv.cr);
            // The icon was designed for the round plate, so it is enlarged by 1.4 for this larger
            // area. The save and restore confine the scale to it.
            cairo_scale(cv.cr, 1.4, 1.4);
            Icon(cv.cr, ui::kDelete, Hex(0xe0608f));
            cairo_restore(cv.cr);
            return Keep(cv.surface);
        }
        case ui::kItemFrame:
        // Both frames have the same size and differ in ring colour and width, 4 against 7, so
        // selecting an item does not shift its contents.
        case ui::kItemFrameSelected:
            return Panel(120, 120, 20, kWhite, i == ui::kItemFrame ? kLilac : kPink,
                         i == ui::kItemFrame ? 4 : 7);
        case ui::kAnimatedMark: {
            Canvas cv(40, 40);
            FillStroke(
                cv.cr,
                [](cairo_t* k) {
                    // The two straight sides lie on the canvas edge, which puts the triangle flush
                    // in the upper left corner. It covers 36 of the 40 units along each side.
                    cairo_move_to(k, -20, 20);
                    cairo_line_to(k, 16, 20);
                    cairo_line_to(k, -20, -16);
                    cairo_close_path(k);
                },
                Hex(0x9a90a8), Hex(0x9a90a8), 0);
            return Keep(cv.surface);
        }
        case ui::kWindowPanel:
            return Panel(256, 256, 36, kCream, kPink, 6);
        case ui::kButtonPlate:
        case ui::kButtonPlatePressed: {
            Canvas cv(220, 84);
            Set(cv.cr, Hex(0, 0.12));
            RoundRect(cv.cr, -104, -40, 208, 74, 34);
            cairo_fill(cv.cr);
            Shaded(
                cv.cr, [](cairo_t* k) { RoundRect(k, -104, -34, 208, 72, 34); },
                i == ui::kButtonPlate ? kPink : Darker(kPink, 0.15), kWhite, 4, 0, 4);
            return Keep(cv.surface);
        }
        case ui::kToggleOn:
        case ui::kToggleOff: {
            Canvas cv(110, 60);
            const bool on = i == ui::kToggleOn;
            Shaded(
                cv.cr, [](cairo_t* k) { RoundRect(k, -50, -24, 100, 48, 24); }, on ? kPink : Hex(0xe4e0e8),
                kWhite, 3, 0, 2, false);
            // The knob moves 26 units to either side. With radius 19 it reaches 45, which leaves 5
            // units to the track's end at 50.
            Shaded(
                cv.cr, [=](cairo_t* k) { Ellipse(k, on ? 26 : -26, 0, 19, 19); }, kWhite,
                on ? Darker(kPink, 0.1) : kGrey, 3, 0, 2);
            return Keep(cv.surface);
        }
        case ui::kSliderTrack:
            return Panel(320, 28, 12, Hex(0xf4e4ec), kLilac, 3);
        case ui::kSliderKnob: {
            Canvas cv(52, 52);
            Shaded(
                cv.cr, [](cairo_t* k) { Ellipse(k, 0, 0, 22, 22); }, kPink, kWhite, 4, 0, 2);
            return Keep(cv.surface);
        }
        case ui::kTitleField:
            return Panel(380, 68, 20, kWhite, kLilac, 4);
        case ui::kSlotFrame:
            return Panel(620, 220, 30, Hex(0xfff6fa), kLilac, 5);
        case ui::kDropDown: {
            Canvas cv(260, 64);
            Shaded(
                cv.cr, [](cairo_t* k) { RoundRect(k, -126, -28, 252, 56, 18); }, kWhite, kLilac, 4, 0, 2,
                false);
            Stroke(
                cv.cr,
                [](cairo_t* k) {
                    cairo_move_to(k, 90, 6);
                    cairo_line_to(k, 100, -4);
                    cairo_line_to(k, 110, 6);
                },
                Hex(0xe0608f), 5);
            return Keep(cv.surface);
        }
        case ui::kPageField:
            return Panel(130, 68, 20, kWhite, kPink, 4);
        case ui::kTabBar:
            return Panel(720, 120, 30, Hex(0xfdf0f6), kLilac, 4);
        case ui::kItemPanel:
            return Panel(720, 440, 36, Hex(0xfffafc), kLilac, 5);
        case ui::kSideMenuPanel:
            return Panel(130, 560, 40, Hex(0xfff4f8, 0.95), kLilac, 4);
        case ui::kLineGuide: {
            Canvas cv(720, 1280);
            const double dash[] = {12, 10};
            // Dashes of 12 with gaps of 10. The setting belongs to this canvas's context, so it
            // applies to the vertical lines and the horizontal one, and does not carry over to
            // other sprites.
            cairo_set_dash(cv.cr, dash, 2, 0);
            // The vertical centre line is stronger, at 0.7 opacity, than the two side lines at
            // 0.45. The lines run to plus and minus 640, the full height of the canvas.
            for (double x : {-130.0, 0.0, 130.0})
                Stroke(
                    cv.cr,
                    [=](cairo_t* k) {
                        cairo_move_to(k, x, -640);
                        cairo_line_to(k, x, 640);
                    },
                    Hex(0xff8fb8, x == 0 ? 0.7 : 0.45), 2);
            Stroke(
                cv.cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -360, 0);
                    cairo_line_to(k, 360, 0);
                },
                Hex(0xff8fb8, 0.7), 2);
            return Keep(cv.surface);
        }
        default: {
            (void)pack;
            const bool plain = i == ui::kWarning || i == ui::kInfo || i == ui::kOk || i == ui::kCancel;
            // Only kOk gets the pink On plate; the other ids that arrive here get the Normal one.
            return Button(i, plain && i == ui::kOk ? Look::On : Look::Normal);
        }
    }
}

}  // namespace

// Builds the complete set of interface sprites and writes it as one sheet, returning WriteSheet's
// result. The order of the steps matters in one place: the fallback loop must run after the
// specific ones, since it fills just the ids they left empty.
bool WriteUi(const Pack& pack, const std::filesystem::path& out) {
    std::map<int, SurfacePtr> sprites;
    for (int c = 0; c < items::kCategoryCount; ++c) {
        sprites[ui::TabOff(c)] = Tab(pack, c, false);
        sprites[ui::TabOn(c)] = Tab(pack, c, true);
    }
    // Buttons that come in pairs, each id with the plate that shows its state. They are listed
    // here because Other would give them a Normal plate.
    const std::pair<int, Look> buttons[] = {
        {ui::kMirrorOff, Look::Normal},        {ui::kMirrorOn, Look::On},
        {ui::kLayerUsable, Look::Normal},      {ui::kLayerNotUsable, Look::Off},
        {ui::kSwapTwoFigures, Look::Normal},   {ui::kSwapOneFigure, Look::Off},
        {ui::kEditNotSelected, Look::Normal},  {ui::kEditSelected, Look::On},
        {ui::kSideMenuClosed, Look::Normal},   {ui::kSideMenuOpen, Look::On},
        {ui::kClothesMenuShown, Look::Normal}, {ui::kClothesMenuHidden, Look::On},
        {ui::kUndoEnabled, Look::Normal},      {ui::kUndoDisabled, Look::Off},
        {ui::kRedoEnabled, Look::Normal},      {ui::kRedoDisabled, Look::Off},
        {ui::kGuideLines, Look::Normal},       {ui::kGuideLinesOn, Look::On}};
    for (auto [i, look] : buttons) sprites[i] = Button(i, look);
    // The row is the mode number that ModePicture expects; column 0 holds the id of the unselected
    // card and column 1 that of the selected one.
    const int modes[5][2] = {{ui::kModeBoyOff, ui::kModeBoyOn},
                             {ui::kModeGirlOff, ui::kModeGirlOn},
                             {ui::kModeBoyBoyOff, ui::kModeBoyBoyOn},
                             {ui::kModeGirlGirlOff, ui::kModeGirlGirlOn},
                             {ui::kModeGirlBoyOff, ui::kModeGirlBoyOn}};
    for (int m = 0; m < 5; ++m) {
        sprites[modes[m][0]] = ModePicture(pack, m, false);
        sprites[modes[m][1]] = ModePicture(pack, m, true);
    }
    sprites[ui::kRadioSelected] = Radio(true);
    sprites[ui::kRadioNotSelected] = Radio(false);
    // A new id below kUiSpriteCount is picked up here without further work, but it comes out as a
    // button with a small star until Icon, Other or a table above knows it.
    for (int i = 0; i < ui::kUiSpriteCount; ++i)
        if (!sprites.count(i)) sprites[i] = Other(pack, i);
    std::vector<std::pair<std::string, SurfacePtr>> list;
    // Writes the sprites by rising id, so the order in which they were drawn has no effect on the
    // sheet. An id outside 0 to kUiSpriteCount - 1 would be drawn and then left out.
    for (int i = 0; i < ui::kUiSpriteCount; ++i) list.emplace_back(ui::SpriteName(i), sprites[i]);
    // Frames that windows stretch keep their rounded corners and ring: each border holds a corner.
    const std::map<std::string, int> borders = {{ui::SpriteName(ui::kWindowPanel), 48},
                                                {ui::SpriteName(ui::kItemFrame), 30},
                                                {ui::SpriteName(ui::kItemFrameSelected), 30}};
    return WriteSheet(list, out, "UI/UI", borders);
}

// Draws the body layers, keeps them in pack.body under the names skin, girl and boy, and writes
// them with a plain white square as a second sheet. The pack is changed here, which is why it is
// not const as in WriteUi.
bool WriteBody(Pack& pack, const std::filesystem::path& out) {
    auto draw = [](const std::function<void(cairo_t*)>& fn) {
        // The canvas covers the figure's body box, given by the same four constants that TabIcon
        // passes to DrawSurface. Using one box for both is what puts the layers back in their
        // place on the figure.
        Canvas cv(fig::kBodyW, fig::kBodyH, fig::kBodyX, fig::kBodyY);
        fn(cv.cr);
        return Keep(cv.surface);
    };
    // Skin is a layer of its own so that it can be tinted with a palette colour while the girl and
    // boy layers keep theirs.
    pack.body["skin"] = draw(fig::DrawSkin);
    pack.body["girl"] = draw([](cairo_t* cr) { fig::DrawBody(cr, true); });
    pack.body["boy"] = draw([](cairo_t* cr) { fig::DrawBody(cr, false); });
    Canvas plain(64, 64);
    Set(plain.cr, kWhite);
    // cairo_paint fills the whole surface without a path, so the square is white right up to its
    // edges.
    cairo_paint(plain.cr);
    const std::vector<std::pair<std::string, SurfacePtr>> list = {
        {ui::SpriteName(ui::kBodySkin), pack.body["skin"]},
        {ui::SpriteName(ui::kBodyGirl), pack.body["girl"]},
        {ui::SpriteName(ui::kBodyBoy), pack.body["boy"]},
        {ui::SpriteName(ui::kBodyPlain), Keep(plain.surface)}};
    return WriteSheet(list, out, "UI/Body");
}

}  // namespace assetgen
