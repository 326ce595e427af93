/*
 * Lays a pack's items out in a grid of labelled cells, one PNG per category sheet, and adds one
 * PNG of single and paired figures. WriteContactSheets walks the category table and calls Sheet,
 * which sizes its surface from the item count and gives Cell a callback for each item. Cell sets
 * up the clip and the flip to y up before running the callback, so item drawing works in
 * coordinates centred on the figure. LineUps does not use Cell and repeats the same flip itself.
 */
#include "Contact.h"

#include <cmath>

#include "Figure.h"
#include "items/HtmlColour.h"
#include "items/ItemCode.h"

namespace assetgen {
namespace fs = std::filesystem;
using items::ItemCategory;

namespace {

constexpr int kCellW = 170, kCellH = 300, kCols = 8;
constexpr double kScale = 0.56;

void Cell(cairo_t* cr, int col, int row, const std::string& label,
          const std::function<void(double, double)>& draw) {
    const double x = col * kCellW, y = row * kCellH;  // surface space, y down
    Set(cr, (col + row) % 2 ? Hex(0xfdf6fa) : Hex(0xf4f0fa));
    cairo_rectangle(cr, x, y, kCellW, kCellH);
    cairo_fill(cr);
    cairo_save(cr);
    // The clip leaves out the bottom 22 pixels, so tall art cannot run into the label strip. The
    // label is drawn after the restore, when y points down again; under the flip its text would be
    // mirrored.
    cairo_rectangle(cr, x, y, kCellW, kCellH - 22);
    cairo_clip(cr);
    // Switch to y up with the origin at the cell's figure centre.
    cairo_translate(cr, x + kCellW / 2.0, y + 150);
    cairo_scale(cr, 1, -1);
    draw(0, 0);
    cairo_restore(cr);
    Label(cr, label, x + kCellW / 2.0, y + kCellH - 11, 12, kInk, true);
}

bool Sheet(const Pack& pack, ItemCategory c, const fs::path& file) {
    const auto& items = pack.Of(c).items;
    const int n = static_cast<int>(items.size());
    // Rounds up to whole rows: 17 items give (17 + 7) / 8 = 3. An empty category gives 0 rows,
    // leaving only the 40 pixel heading band.
    const int rows = (n + kCols - 1) / kCols;
    auto s = NewSurface(kCellW * kCols, kCellH * rows + 40);
    cairo_t* cr = cairo_create(s.get());
    Set(cr, kWhite);
    cairo_paint(cr);
    Label(cr,
          std::string("Data") + items::LetterOf(c) + "  " + std::string(items::InfoOf(c).name) + "  (" +
              std::to_string(n) + " rows)",
          10, 20, 16, kInk, true, false);
    cairo_translate(cr, 0, 40);
    const fig::Look base = fig::DefaultLook(true, 0, 0, 0);
    for (int i = 0; i < n; ++i) {
        const auto& r = items[size_t(i)].row;
        std::string label = std::to_string(i) + "  " + r.sCode;
        // The callback captures by reference and draws through the cr that Cell has just
        // transformed, so it may only run during this call. It ignores the two coordinates it is
        // passed.
        Cell(cr, i % kCols, i / kCols, label, [&](double, double) {
            if (c == ItemCategory::SpeechBubble) {  // bubble and a sample text in its text colour
                auto pic = pack.Picture(r.sCode);
                if (pic) DrawSurface(cr, pic.get(), 0, 0, r.iWidth * 0.6, r.iHeight * 0.6);
                const auto& t = items[size_t(i)].textRow;
                const auto tc = items::ParseHtmlColour(t.sCode).colour;
                LabelUp(cr, "Hello!", t.iXPosition * 0.6, t.iYPosition * 0.6, 18,
                        {tc.r / 255.0, tc.g / 255.0, tc.b / 255.0, tc.a / 255.0}, true);
            } else if (items::IsFreeItem(c)) {
                auto pic = pack.Picture(r.sCode);
                // Only shrinks: a 300 by 200 picture gets k = 0.5 and is drawn 150 by 100, while
                // one already within 150 keeps its size.
                const double k = std::min(1.0, 150.0 / std::max(r.iWidth, r.iHeight));
                if (pic) DrawSurface(cr, pic.get(), 0, 0, r.iWidth * k, r.iHeight * k);
            } else if (c == ItemCategory::Background) {
                Set(cr, r.sCode[0] == '#' ? fig::PaletteColour(pack, c, size_t(i)) : kWhite);
                cairo_rectangle(cr, -80, -140, 160, 270);
                cairo_fill(cr);
                // The two tiles are 160 high and placed 160 apart, so they meet without a gap; the
                // cell's clip trims what sticks out.
                if (auto pic = pack.Picture(r.sCode))
                    for (int ty = 0; ty < 2; ++ty) DrawSurface(cr, pic.get(), 0, -80 + ty * 160, 160, 160);
            } else {
                // A fresh copy for each cell, so one item's changes never carry over to the next.
                fig::Look look = base;
                if (c == ItemCategory::ColorSkin)
                    look.skin = size_t(i);
                else if (c == ItemCategory::ColorHairFront || c == ItemCategory::ColorHairBack) {
                    // Two consecutive rows share one hair colour: rows 0 and 1 give 0, rows 2 and
                    // 3 give 1.
                    look.hairFront = look.hairBack = size_t(i / 2);
                    look.rows[ItemCategory::HairBack] = 1;
                } else {
                    if (c == ItemCategory::Pants) look.rows.erase(ItemCategory::Pants2);
                    look.rows[c] = size_t(i);
                }
                fig::DrawFigure(cr, pack, look, 0, -20, kScale);
            }
        });
    }
    cairo_destroy(cr);
    return WritePng(s.get(), file);
}

bool LineUps(const Pack& pack, const fs::path& file) {
    struct Mode {
        const char* name;
        bool two;
        fig::Look left, right;
    };
    using fig::DefaultLook;
    // The single-figure modes leave right empty, which is fine because it is read only when two is
    // true.
    const Mode modes[5] = {
        {"NV 0: girl", false, DefaultLook(true, 0, 0, 0), {}},
        {"NAN 1: boy", false, DefaultLook(false, 21, 41, 13), {}},
        {"NANNAN 2: boy-boy", true, DefaultLook(false, 21, 41, 13), DefaultLook(false, 1, 1, 1)},
        {"NVNV 3: girl-girl", true, DefaultLook(true, 0, 0, 0), DefaultLook(true, 14, 15, 32)},
        {"NVNAN 4: girl-boy", true, DefaultLook(true, 0, 0, 0), DefaultLook(false, 1, 1, 1)}};
    const double k = 0.5;
    const int w = int(720 * k), h = int(620 * k) + 30;
    auto s = NewSurface(w * 5, h);
    cairo_t* cr = cairo_create(s.get());
    Set(cr, kWhite);
    cairo_paint(cr);
    for (int m = 0; m < 5; ++m) {
        Set(cr, m % 2 ? Hex(0xfff4f8) : Hex(0xf1ecff));
        cairo_rectangle(cr, m * w, 0, w, h);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, m * w + w / 2.0, 170);
        cairo_scale(cr, 1, -1);
        if (modes[m].two) {
            fig::DrawFigure(cr, pack, modes[m].left, -130 * k, 0, k);
            fig::DrawFigure(cr, pack, modes[m].right, 130 * k, 0, k);
        } else {
            fig::DrawFigure(cr, pack, modes[m].left, 0, 0, k);
        }
        cairo_restore(cr);
        Label(cr, modes[m].name, m * w + w / 2.0, h - 14, 14, kInk, true);
    }
    cairo_destroy(cr);
    return WritePng(s.get(), file);
}

}  // namespace

bool WriteContactSheets(const Pack& pack, const fs::path& dir) {
    bool ok = true;
    for (const auto& info : items::AllCategories()) {
        if (info.category == ItemCategory::ColorHairBack) continue;  // same palette as front hair
        // The &= operator does not short-circuit, so a failed sheet still lets the rest be written
        // and only turns the final result false.
        ok &= Sheet(pack, info.category,
                    dir / (std::string("Data") + info.letter + "_" + std::string(info.name) + ".png"));
    }
    ok &= LineUps(pack, dir / "LineUps.png");
    return ok;
}

}  // namespace assetgen
