/*
 * Turns one list of body parts into two matching pictures, a white silhouette for tinting and an
 * ink outline with a clear inside, and composes a dressed figure from a pack's pictures. Both body
 * drawings take their shapes from Parts() and paint them through Trace, so they line up when
 * DrawFigure lays the outline over the tinted skin. DrawFigure then calls DrawItem slot by slot,
 * back to front, and the order of those calls decides what covers what.
 */
#include "Figure.h"

#include <cmath>

#include "items/HtmlColour.h"
#include "items/ItemCode.h"

namespace assetgen::fig {
using items::ItemCategory;

namespace {

const Rgb kBodyInk = Hex(0x6b4a4f);

// One body part: a filled path, or a round-capped stroke of some width.
struct Part {
    PathFn path;
    double width = 0;  // > 0: the path is a centre line of this width
};

void HeadPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, kHeadCy, kHeadR, 0, M_PI);  // y up: this sweep is the top half
    cairo_curve_to(cr, -kHeadR, 120, -52, kChinY, 0, kChinY);
    cairo_curve_to(cr, 52, kChinY, kHeadR, 120, kHeadR, kHeadCy);
    cairo_close_path(cr);
}

void TorsoPath(cairo_t* cr) {
    cairo_move_to(cr, -22, 68);
    cairo_curve_to(cr, -34, 66, -42, 60, -40, 46);
    cairo_curve_to(cr, -37, 26, -30, 12, -29, kWaistY);
    cairo_curve_to(cr, -30, -16, -38, -24, -37, kHipY);
    cairo_line_to(cr, -35, kCrotchY);
    cairo_line_to(cr, 35, kCrotchY);
    cairo_line_to(cr, 37, kHipY);
    cairo_curve_to(cr, 38, -24, 30, -16, 29, kWaistY);
    cairo_curve_to(cr, 30, 12, 37, 26, 40, 46);
    cairo_curve_to(cr, 42, 60, 34, 66, 22, 68);
    cairo_close_path(cr);
}

// The list runs back to front: ears, legs and feet, then torso, neck, arms and head. DrawBody
// depends on this order, because a later part erases the outlines it covers; the head, for
// instance, has to follow the neck, whose top at y 100 lies above the chin at 88.
std::vector<Part> Parts() {
    std::vector<Part> p;
    for (double s : {-1.0, 1.0}) {
        p.push_back({[s](cairo_t* cr) { Ellipse(cr, s * kEarX, kEarY, 11, 15); }});
        p.push_back({[s](cairo_t* cr) {
                         cairo_move_to(cr, s * kLegX, -42);
                         cairo_line_to(cr, s * (kLegX + 1), kAnkleY);
                     },
                     30});
        p.push_back({[s](cairo_t* cr) { Ellipse(cr, s * 19, kFootY, 16, 10); }});
    }
    // The legs start at y -42 and the torso reaches down to -50, so painting it after them hides
    // their rounded tops.
    p.push_back({TorsoPath});
    p.push_back({[](cairo_t* cr) { RoundRect(cr, -12, 60, 24, 40, 6); }});
    for (double s : {-1.0, 1.0})
        p.push_back({[s](cairo_t* cr) {
                         cairo_move_to(cr, s * 36, 52);
                         cairo_curve_to(cr, s * 46, 30, s * 52, 6, s * kHandX, kHandY);
                     },
                     19});
    p.push_back({HeadPath});
    return p;
}

// Paints a part grown by extra / 2 on each side. With extra 7, a leg of width 30 is stroked at 37,
// and a filled shape gets a 7 wide stroke centred on its edge, so both gain 3.5 units.
void Trace(cairo_t* cr, const Part& part, double extra) {
    cairo_new_path(cr);
    part.path(cr);
    if (part.width > 0) {
        cairo_set_line_width(cr, part.width + extra);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else if (extra > 0) {
        cairo_set_line_width(cr, extra);
        // Filling would normally consume the path, and the stroke below still needs it.
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

}  // namespace

void DrawSkin(cairo_t* cr) {
    const auto parts = Parts();
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (const auto& p : parts) Trace(cr, p, 0);
    // Soft shade under the chin and inside the ears; grey keeps the tint's hue.
    cairo_save(cr);
    cairo_new_path(cr);
    RoundRect(cr, -12, 60, 24, 40, 6);
    // The clip limits the 60 wide shade ellipse to the 24 wide neck rectangle. It has to be undone
    // before the ears are shaded, hence the save and restore.
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 0.9, 0.88, 0.89, 1);
    Ellipse(cr, 0, 96, 30, 16);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.86, 0.84, 0.85, 1);
    for (double s : {-1.0, 1.0}) {
        Ellipse(cr, s * (kEarX + 2), kEarY, 5, 8);
        cairo_fill(cr);
    }
}

// Needs a transparent surface of its own: the CLEAR operator erases whatever is already there, not
// just the ink. The cleared insides are what let the skin show through in DrawFigure.
void DrawBody(cairo_t* cr, bool girl) {
    // Each part leaves only its outline ring: paint the widened shape in ink, then clear its inside, so a
    // part in front hides the outlines of the parts behind it.
    const auto parts = Parts();
    for (const auto& p : parts) {
        Set(cr, kBodyInk);
        Trace(cr, p, 7);
        // The restore brings back the normal operator; without it the next part's ink would erase
        // instead of paint.
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        Trace(cr, p, 0);
        cairo_restore(cr);
    }
    // Underwear, so a figure without clothes is dressed decently.
    if (girl) {
        // Comes after the loop, since clearing a later part would cut holes in the cloth.
        Shaded(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, -30, 40);
                cairo_curve_to(c, -20, 48, 20, 48, 30, 40);
                cairo_curve_to(c, 31, 20, 30, 6, 30, -4);
                cairo_line_to(c, -30, -4);
                cairo_curve_to(c, -30, 6, -31, 20, -30, 40);
                cairo_close_path(c);
            },
            Hex(0xfff3f6), kBodyInk, 2.5, 3, 3, false);
        Shaded(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, -33, -10);
                cairo_line_to(c, 33, -10);
                cairo_curve_to(c, 37, -30, 38, -50, 34, -62);
                cairo_curve_to(c, 20, -66, 8, -58, 0, -52);
                cairo_curve_to(c, -8, -58, -20, -66, -34, -62);
                cairo_curve_to(c, -38, -50, -37, -30, -33, -10);
                cairo_close_path(c);
            },
            Hex(0xffd6e2), kBodyInk, 2.5, 3, 3, false);
        Set(cr, Hex(0xff8fb0));
        Heart(cr, 0, 30, 5);
        cairo_fill(cr);
    } else {
        Shaded(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, -34, -8);
                cairo_line_to(c, 34, -8);
                cairo_curve_to(c, 38, -30, 39, -56, 36, -70);
                cairo_line_to(c, 4, -70);
                cairo_line_to(c, 0, -54);
                cairo_line_to(c, -4, -70);
                cairo_line_to(c, -36, -70);
                cairo_curve_to(c, -39, -56, -38, -30, -34, -8);
                cairo_close_path(c);
            },
            Hex(0x9cc8f0), kBodyInk, 2.5, 3, 3, false);
        Set(cr, Hex(0x6f9fd0));
        cairo_rectangle(cr, -34, -16, 68, 6);
        cairo_fill(cr);
    }
}

// HairBack gets no row, so DrawFigure skips it, and the three colour indices stay at 0.
Look DefaultLook(bool girl, size_t eyebrow, size_t eye, size_t hair) {
    Look l;
    l.girl = girl;
    l.rows[ItemCategory::Eyebrow] = eyebrow;
    l.rows[ItemCategory::Eye] = eye;
    l.rows[ItemCategory::Mouth] = 0;
    l.rows[ItemCategory::HairFront] = hair;
    return l;
}

// A palette is an ordinary category whose item codes are HTML colour strings. Channels are scaled
// from 0..255 to 0..1, so 51 becomes 0.2; a row past the end gives white.
Rgb PaletteColour(const Pack& pack, ItemCategory c, size_t row) {
    const auto& items = pack.Of(c).items;
    if (row >= items.size()) return kWhite;
    const auto parsed = items::ParseHtmlColour(items[row].row.sCode);
    return {parsed.colour.r / 255.0, parsed.colour.g / 255.0, parsed.colour.b / 255.0,
            parsed.colour.a / 255.0};
}

namespace {

void Picture(cairo_t* cr, const Pack& pack, const std::string& name, const items::Contents& r, Rgb tint,
             bool tinted) {
    auto s = pack.Picture(name);
    // A picture the pack does not have is skipped, so an item may lack some of its layers.
    if (!s) return;
    if (tinted) s = Tinted(s.get(), tint);
    DrawSurface(cr, s.get(), r.iXPosition, r.iYPosition, r.iWidth, r.iHeight);
}

}  // namespace

void DrawItem(cairo_t* cr, const Pack& pack, ItemCategory c, size_t row, const Look& look, double x, double y,
              double scale) {
    const auto& items = pack.Of(c).items;
    if (row >= items.size()) return;
    const auto& art = items[row];
    const auto& r = art.row;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    if (c == ItemCategory::HairFront || c == ItemCategory::HairBack) {
        // Both hair categories read the same palette, where colour k takes two neighbouring rows:
        // k = 3 tints the "B" layer with row 6 and the "L" layer with row 7. The "A" layer goes on
        // top untinted.
        const size_t k = c == ItemCategory::HairFront ? look.hairFront : look.hairBack;
        const std::string c5(items::Code5(r.sCode));
        Picture(cr, pack, c5 + "B", r, PaletteColour(pack, ItemCategory::ColorHairFront, 2 * k), true);
        Picture(cr, pack, c5 + "L", r, PaletteColour(pack, ItemCategory::ColorHairFront, 2 * k + 1), true);
        Picture(cr, pack, c5 + "A", r, kWhite, false);
    } else if (c == ItemCategory::Pose && !items::PoseKeepsOwnColours(r.sCode)) {
        // The skin-tinted picture goes first, then the "C" layer in its own colours over it.
        Picture(cr, pack, r.sCode, r, PaletteColour(pack, ItemCategory::ColorSkin, look.skin), true);
        Picture(cr, pack, std::string(items::Code5(r.sCode)) + "C", r, kWhite, false);
    } else {
        Picture(cr, pack, r.sCode, r, kWhite, false);
    }
    cairo_restore(cr);
}

void DrawFigure(cairo_t* cr, const Pack& pack, const Look& look, double x, double y, double scale) {
    auto item = [&](ItemCategory c) {
        auto it = look.rows.find(c);
        if (it != look.rows.end()) DrawItem(cr, pack, c, it->second, look, x, y, scale);
    };
    // Called once before the eyes and once after the mouth. The two calls pass opposite flags, so
    // an adornment is drawn in exactly one of those places.
    auto adornment = [&](bool above) {
        auto it = look.rows.find(ItemCategory::FaceAdorment);
        if (it == look.rows.end()) return;
        const auto& code = pack.Row(ItemCategory::FaceAdorment, it->second).sCode;
        if (items::FaceAdormentAboveBody(code) == above) item(ItemCategory::FaceAdorment);
    };
    item(ItemCategory::HairBack);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // Skin goes under the outline picture, whose clear inside reveals it. Items are drawn outside
    // this save and restore because DrawItem applies x, y and scale itself, and they would
    // otherwise count twice.
    auto skin = Tinted(pack.body.at("skin").get(), PaletteColour(pack, ItemCategory::ColorSkin, look.skin));
    DrawSurface(cr, skin.get(), kBodyX, kBodyY, kBodyW, kBodyH);
    DrawSurface(cr, pack.body.at(look.girl ? "girl" : "boy").get(), kBodyX, kBodyY, kBodyW, kBodyH);
    cairo_restore(cr);
    adornment(true);
    item(ItemCategory::Eye);
    item(ItemCategory::Eyebrow);
    item(ItemCategory::Mouth);
    adornment(false);
    item(ItemCategory::Socks);
    item(ItemCategory::Shoes);  // the default layer choices: shoes under the pants, shirt over them
    item(ItemCategory::Pants);
    item(ItemCategory::Pants2);
    item(ItemCategory::Shirt);
    item(ItemCategory::Pose);
    item(ItemCategory::AccNecklace);
    item(ItemCategory::AccBag);
    item(ItemCategory::HairFront);
    item(ItemCategory::AccEarring);
    item(ItemCategory::AccGlass);
    item(ItemCategory::AccHairband);
}

}  // namespace assetgen::fig
