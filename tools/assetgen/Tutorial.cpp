// The eleven tutorial pictures, composed from the pack's own buttons, items and figures.
#include <cmath>

#include "Figure.h"
#include "Ui.h"
#include "items/UiSprites.h"

namespace assetgen {
namespace ui = items::ui;
using items::ItemCategory;

namespace {

// Positions below count from the middle of the page: x runs from -300 to 300 and y from -200 to
// 200.
constexpr int kW = 600, kH = 400;
const Rgb kAccent = Hex(0xe0608f);

// Drawing helpers for one page. It only borrows the pack, the sprite map and the cairo context, so
// all three must outlive it.
struct Page {
    const Pack& pack;
    const std::map<int, SurfacePtr>& ui;
    cairo_t* cr;

    // The index must be in the map, since at() throws for a missing key. The scale multiplies the
    // sprite's own pixel size.
    void Sprite(int index, double x, double y, double scale = 1) {
        auto s = ui.at(index);
        DrawSurface(cr, s.get(), x, y, cairo_image_surface_get_width(s.get()) * scale,
                    cairo_image_surface_get_height(s.get()) * scale);
    }
    void Item(const std::string& code, double x, double y, double size) {
        auto s = pack.Picture(code);
        if (!s) return;
        const double w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
        // Fits the longer side to size and keeps the proportions: a 200 by 100 picture at size 64
        // gets k = 0.32 and is drawn 64 by 32.
        const double k = size / std::max(w, h);
        DrawSurface(cr, s.get(), x, y, w * k, h * k);
    }
    // Paints the frame, then the item, then the mark, so each lies over the one before. The row
    // must exist in the category.
    void ItemButton(ItemCategory c, size_t row, double x, double y, bool selected = false) {
        Sprite(selected ? ui::kItemFrameSelected : ui::kItemFrame, x, y, 0.7);
        const auto& code = pack.Row(c, row).sCode;
        // Front hair goes through the figure code with a default look instead of its bare picture;
        // the shift of -50 and the scale 0.28 fit it to the button.
        if (c == ItemCategory::HairFront) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            fig::DrawItem(cr, pack, c, row, fig::Look{}, 0, -50, 0.28);
            cairo_restore(cr);
        } else {
            Item(code, x, y, 64);
        }
        // The fifth character of the code decides the mark: '0' means none, anything else draws
        // it. The length test keeps shorter codes from being read past their end.
        if (code.size() > 4 && code[4] != '0') Sprite(ui::kAnimatedMark, x - 28, y + 28, 0.6);
    }
    void Figure(const fig::Look& look, double x, double y, double k) {
        fig::DrawFigure(cr, pack, look, x, y, k);
    }
    // The finger reaches from y = -30 to 4 before the turn, so its tip lands close to (x, y) and
    // callers pass the spot to point at. The wider palm is drawn second and covers the finger's
    // lower end.
    void Hand(double x, double y) {
        // A pointing finger cursor.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, 0.4);
        Shaded(
            cr, [](cairo_t* k) { RoundRect(k, -6, -30, 12, 34, 6); }, kWhite, kInk, 3, 1, 1, false);
        Shaded(
            cr, [](cairo_t* k) { RoundRect(k, -14, -52, 30, 30, 10); }, kWhite, kInk, 3, 2, 2, false);
        cairo_restore(cr);
    }
    void DashedArrow(double x0, double y0, double x1, double y1) {
        const double dash[] = {10, 8};
        cairo_set_dash(cr, dash, 2, 0);
        Stroke(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, x0, y0);
                cairo_curve_to(k, (x0 + x1) / 2, y0 + 40, (x0 + x1) / 2, y1 + 40, x1, y1);
            },
            kAccent, 4);
        // The dash pattern stays in the context until changed, so without this reset the
        // arrowhead's outline and later strokes would be dashed too.
        cairo_set_dash(cr, nullptr, 0, 0);
        // A cubic ends in the direction from its last control point to its end point, here (x1 -
        // middle, -40). Going from x = -70 to 90 the middle is 10, so the head points along (80,
        // -40). Its two wings lie 0.5 radians to either side.
        const double a = std::atan2(-40, x1 - (x0 + x1) / 2);
        FillStroke(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, x1, y1);
                cairo_line_to(k, x1 - 16 * std::cos(a - 0.5), y1 - 16 * std::sin(a - 0.5));
                cairo_line_to(k, x1 - 16 * std::cos(a + 0.5), y1 - 16 * std::sin(a + 0.5));
                cairo_close_path(k);
            },
            kAccent, kAccent, 2);
    }
    // Angle 0 points towards positive x and M_PI the opposite way; the shape turns about (x, y).
    void Chevron(double x, double y, double angle) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        FillStroke(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 12, 0);
                cairo_line_to(k, -8, 14);
                cairo_line_to(k, -8, -14);
                cairo_close_path(k);
            },
            kAccent, kWhite, 3);
        cairo_restore(cr);
    }
};

// Paints whatever the current clip allows, so it serves both for the whole page and for the round
// close-up on page 2.
void Backdrop(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kH / 2.0, 0, -kH / 2.0);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.96, 0.98);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.94, 0.93, 1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context keeps its own reference to the source, so the gradient can be released here
    // while still in use.
    cairo_pattern_destroy(g);
    Set(cr, Hex(0xffffff, 0.6));
    for (int i = 0; i < 14; ++i) {
        // Heights cycle through three levels, with odd dots raised by 20: dot 0 sits at -150, dot
        // 1 at 20 and dot 2 at 150.
        Ellipse(cr, -280 + i * 47, (i % 3 - 1) * 150 + 20 * (i % 2), 6, 6);
        cairo_fill(cr);
    }
}

// Paints one page over the backdrop. Later calls cover earlier ones, so the order within a case is
// the stacking order. Cases that change the outfit copy the shared girl look first.
void Draw(Page& p, int page) {
    cairo_t* cr = p.cr;
    const auto girl = fig::DefaultLook(true, 0, 0, 0);
    switch (page) {
        case 1: {  // categories scroll sideways, items up and down
            // The first tab is the lit one, with index 0; the other four use indices 6 to 9.
            for (int i = 0; i < 5; ++i)
                p.Sprite(i == 0 ? ui::TabOn(i) : ui::TabOff(i + 5), -200 + i * 100, 140, 0.8);
            p.Chevron(-270, 140, M_PI);
            p.Chevron(270, 140, 0);
            // Shows shirt rows 0 to 7, four to a line: r = 1, c = 2 gives row 6 at (50, -90). The
            // second button of the first line is the selected one.
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 4; ++c)
                    p.ItemButton(ItemCategory::Shirt, size_t(r * 4 + c), -150 + c * 100, 10 - r * 100,
                                 r == 0 && c == 1);
            p.Chevron(250, 10, M_PI / 2);
            p.Chevron(250, -90, -M_PI / 2);
            break;
        }
        case 2:  // animated items carry a corner mark
            // The buttons show eye rows 3, 2, 5 and 6. The selected one, row 2, is the same eye
            // that is drawn on the figure in the circle.
            for (int c = 0; c < 4; ++c)
                p.ItemButton(ItemCategory::Eye, size_t(c == 1 ? 2 : c + 3), -230 + c * 90, 60, c == 1);
            p.Hand(-120, 10);
            cairo_save(cr);
            Set(cr, Hex(0xffffff));
            Ellipse(cr, 140, 20, 150, 150);
            cairo_clip(cr);
            // Repaints the background inside the circle, so that buttons reaching into it don't
            // show behind the figure.
            Backdrop(cr);
            p.Figure(girl, 140, -190, 0.9);
            // Uses the same position and scale as the figure, which makes the eye land on its
            // face.
            fig::DrawItem(cr, p.pack, ItemCategory::Eye, 2, girl, 140, -190, 0.9);
            cairo_restore(cr);
            // Stroked after the clip is lifted; inside it, the outer half of the line would be cut
            // off.
            Stroke(
                cr, [](cairo_t* k) { Ellipse(k, 140, 20, 150, 150); }, Hex(0xff8fb8), 5);
            break;
        case 3: {  // colours
            fig::Look look = girl;
            look.rows[ItemCategory::HairBack] = 1;
            look.skin = 2;
            look.hairFront = look.hairBack = 3;
            p.Figure(look, 170, -50, 0.62);
            for (int row = 0; row < 3; ++row) {
                p.Sprite(ui::TabOff(23 + row), -250, 110 - row * 110, 0.7);
                for (int k = 0; k < 5; ++k) {
                    // Skin swatches take palette rows 0, 2, 4, 6 and 8, so the second one matches
                    // the figure's skin 2. The hair lines take 2, 6, 10, 14, 18 and 4, 8, 12, 16,
                    // 20.
                    const Rgb col = row == 0
                                        ? fig::PaletteColour(p.pack, ItemCategory::ColorSkin, size_t(k * 2))
                                        : fig::PaletteColour(p.pack, ItemCategory::ColorHairFront,
                                                             size_t(k * 4 + row * 2));
                    Shaded(
                        cr, [=](cairo_t* c) { Ellipse(c, -170 + k * 52, 110 - row * 110, 20, 20); }, col,
                        kInk, 3, 2, 2);
                }
            }
            break;
        }
        case 4: {  // drag and drop
            fig::Look look = girl;
            look.rows[ItemCategory::Shirt] = 3;
            look.rows[ItemCategory::Pants2] = 0;
            p.Figure(look, -120, -40, 0.68);
            // The bag is drawn apart from the figure with its own origin and a larger scale, so it
            // appears as an item being dragged.
            fig::DrawItem(cr, p.pack, ItemCategory::AccBag, 1, look, 130, -60, 1.0);
            p.DashedArrow(-70, -60, 90, -70);
            p.Hand(80, -90);
            break;
        }
        case 5: {  // delete: drag to the trash area, or the side menu's trash button
            p.Sprite(ui::kTrashArea, -60, -130, 0.9);
            p.Item(p.pack.Row(ItemCategory::EtcFront, 6).sCode, -120, 110, 90);
            p.DashedArrow(-110, 60, -70, -80);
            p.Hand(-60, -110);
            // The panel comes before its buttons, which lie on top of it. The ring below shares
            // the delete button's centre and must move with it.
            p.Sprite(ui::kSideMenuPanel, 230, 0, 0.7);
            p.Sprite(ui::kDelete, 230, 80, 0.8);
            p.Sprite(ui::kMirrorOff, 230, 0, 0.8);
            p.Sprite(ui::kLayerNotUsable, 230, -80, 0.8);
            Stroke(
                cr, [](cairo_t* k) { Ellipse(k, 230, 80, 46, 46); }, kAccent, 4);
            break;
        }
        case 6: {  // mirror and layer
            p.Sprite(ui::kMirrorOn, -240, 90, 0.9);
            p.Sprite(ui::kLayerUsable, -240, -90, 0.9);
            p.Item(p.pack.Row(ItemCategory::EtcBack, 2).sCode, -90, 90, 150);
            cairo_save(cr);
            cairo_translate(cr, 0, 0);
            // Flips x, so the item placed at -10 appears mirrored at 10. The restore must come
            // before the unflipped copy is drawn at -160.
            cairo_scale(cr, -1, 1);
            p.Item(p.pack.Row(ItemCategory::EtcFront, 1).sCode, -10, 90, 90);
            cairo_restore(cr);
            p.Item(p.pack.Row(ItemCategory::EtcFront, 1).sCode, -160, 90, 90);
            for (int k = 0; k < 2; ++k) {  // shoes over / under the trousers
                fig::Look look = girl;
                look.rows[ItemCategory::Pants] = 0;
                look.rows[ItemCategory::Shoes] = 2;
                cairo_save(cr);
                // Each pass shows only a window 120 wide, from x = 0 and then from x = 130, which
                // crops the clothes to their lower part. The chevron at 125 sits in the gap
                // between the two.
                cairo_rectangle(cr, 60 + k * 130 - 60, -200, 120, 180);
                cairo_clip(cr);
                const double x = 60 + k * 130;
                fig::DrawItem(cr, p.pack, ItemCategory::Socks, 0, look, x, 40, 0.8);
                // Drawing the shoes before the trousers puts them underneath; the second pass
                // draws them afterwards, on top.
                if (k == 0) fig::DrawItem(cr, p.pack, ItemCategory::Shoes, 2, look, x, 40, 0.8);
                fig::DrawItem(cr, p.pack, ItemCategory::Pants, 0, look, x, 40, 0.8);
                if (k == 1) fig::DrawItem(cr, p.pack, ItemCategory::Shoes, 2, look, x, 40, 0.8);
                cairo_restore(cr);
            }
            p.Chevron(125, -110, 0);
            break;
        }
        case 7: {  // undo and redo
            // The two figures differ only in their front hair, so the change that undo and redo
            // step through is easy to spot.
            fig::Look a = girl, b = girl;
            a.rows[ItemCategory::HairFront] = 4;
            b.rows[ItemCategory::HairFront] = 32;
            p.Figure(a, -170, -60, 0.55);
            p.Figure(b, 170, -60, 0.55);
            p.Sprite(ui::kUndoEnabled, -45, 40, 0.9);
            p.Sprite(ui::kRedoEnabled, 45, 40, 0.9);
            p.Chevron(-45, -40, M_PI);
            p.Chevron(45, -40, 0);
            break;
        }
        case 8:  // game modes
            for (int m = 0; m < 5; ++m) {
                // The order must match the radio buttons below: the first mode is the lit one and
                // gets the selected radio button.
                const int idx = std::array{ui::kModeGirlOn, ui::kModeBoyOff, ui::kModeBoyBoyOff,
                                           ui::kModeGirlGirlOff, ui::kModeGirlBoyOff}[size_t(m)];
                p.Sprite(idx, -232 + m * 116, 30, 0.55);
                p.Sprite(m == 0 ? ui::kRadioSelected : ui::kRadioNotSelected, -232 + m * 116, -70, 0.7);
            }
            p.Sprite(ui::kSwapTwoFigures, 0, -140, 0.7);
            break;
        case 9: {  // many free items
            fig::Look look = girl;
            look.rows[ItemCategory::Shirt] = 6;
            look.rows[ItemCategory::Pants2] = 3;
            p.Figure(look, 60, -60, 0.6);
            for (int i = 0; i < 3; ++i)
                p.ItemButton(ItemCategory::EtcFront,
                             size_t(i == 0   ? 13
                                    : i == 1 ? 16
                                             : 1),
                             -240, 110 - i * 100);
            // Places one item four times at different spots and sizes. The first entry names
            // std::tuple to fix the element type for the plain braces after it.
            for (auto [x, y, s] : {std::tuple{-110.0, 120.0, 60.0},
                                   {190.0, 130.0, 70.0},
                                   {200.0, -60.0, 50.0},
                                   {-100.0, -40.0, 55.0}})
                p.Item(p.pack.Row(ItemCategory::EtcFront, 13).sCode, x, y, s);
            p.Item(p.pack.Row(ItemCategory::Pet, 1).sCode, 190, -130, 90);
            break;
        }
        case 10: {  // save and load: slots, page number, title
            for (int s = 0; s < 3; ++s) {
                const double y = 120 - s * 110;
                p.Sprite(ui::kSlotFrame, -20, y, 0.7);
                cairo_save(cr);
                // Cuts the figure off at the slot's edges. The clip is lifted again before the
                // title and buttons, which are drawn over the figure.
                RoundRect(cr, -230, y - 70, 420, 140, 20);
                cairo_clip(cr);
                fig::Look look = s == 1 ? fig::DefaultLook(false, 1, 1, 1) : girl;
                p.Figure(look, -180, y - 95, 0.32);
                cairo_restore(cr);
                p.Sprite(ui::kTitleField, 10, y + 12, 0.6);
                LabelUp(cr, "My outfit " + std::to_string(s + 1), 10, y + 12, 18, kInk, true);
                p.Sprite(ui::kSave, 140, y - 30, 0.5);
                p.Sprite(ui::kLoad, 200, y - 30, 0.5);
            }
            p.Sprite(ui::kPrev, 225, 110, 0.5);
            p.Sprite(ui::kPageField, 250, 40, 0.6);
            LabelUp(cr, "1", 250, 40, 24, kInk, true);
            p.Sprite(ui::kNext, 275, -30, 0.5);
            p.Hand(260, 10);
            break;
        }
        // Page 11 ends up here, as would any other number without a case of its own.
        default: {  // picture and movie
            fig::Look look = girl;
            look.rows[ItemCategory::Shirt] = 0;
            look.rows[ItemCategory::Pants2] = 1;
            look.rows[ItemCategory::Shoes] = 1;
            Shaded(
                cr, [](cairo_t* k) { RoundRect(k, -270, -180, 250, 360, 24); }, Hex(0xeaf4ff), Hex(0xb8c8f0),
                4, 0, 2, false);
            cairo_save(cr);
            // The same rounded rectangle as the frame just drawn, so the figure is cut exactly
            // along its border; change both together.
            RoundRect(cr, -270, -180, 250, 360, 24);
            cairo_clip(cr);
            p.Figure(look, -145, -20, 0.62);
            cairo_restore(cr);
            p.Sprite(ui::kPicture, -190, -140, 0.7);
            p.Sprite(ui::kMovie, -100, -140, 0.7);
            p.Sprite(ui::kFolder, 90, 80, 0.9);
            LabelUp(cr, "jpg", 180, 80, 30, kAccent, true);
            p.Sprite(ui::kFolder, 90, -60, 0.9);
            LabelUp(cr, "gif", 180, -60, 30, kAccent, true);
            break;
        }
    }
}

}  // namespace

bool WriteTutorial(const Pack& pack, const std::map<int, SurfacePtr>& ui, const std::filesystem::path& out) {
    bool ok = true;
    // The upper bound must match the pages that Draw knows. Each page gets a fresh canvas, so no
    // clip, dash or transform carries over.
    for (int page = 1; page <= 11; ++page) {
        Canvas cv(kW, kH);
        Backdrop(cv.cr);
        Page p{pack, ui, cv.cr};
        Draw(p, page);
        // A failed write doesn't stop the loop: the remaining pages are still written, and the
        // result is false if one or more failed.
        ok &= WritePng(cv.surface, out / ("Tutorial/T" + std::to_string(page) + ".png"));
    }
    return ok;
}

}  // namespace assetgen
