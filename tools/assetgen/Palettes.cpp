// Backgrounds (colours and seamless tiles), skin colours and hair colour pairs.
#include <cmath>

#include "Style.h"

namespace assetgen {
using items::ItemCategory;

namespace {

// Used both for the drawing and for the row's picture size, so the two stay equal.
constexpr int kTile = 240;

// Paints an opaque ground and then the motif of pattern k. k must be 0 to 7, because it indexes
// the eight ground colours before the switch is reached. The square is centred on the origin,
// which matches the canvas Render makes for a local item.
void Tile(cairo_t* cr, int k) {
    const double h = kTile / 2.0;
    const Rgb bg[8] = {Hex(0xffeef4), Hex(0xeaf6ff), Hex(0xfff8e0), Hex(0xf0ecff),
                       Hex(0xe8fbf2), Hex(0xfff0e6), Hex(0xdff0ff), Hex(0xfdeef8)};
    Set(cr, bg[k]);
    cairo_rectangle(cr, -h, -h, kTile, kTile);
    cairo_fill(cr);
    // Motifs repeat on a 60-unit grid and are drawn wrapped, so the tile joins seamlessly.
    auto each = [&](double step, double stagger, const std::function<void(double, double, int)>& fn) {
        int n = 0;
        // Runs on to the far edge, so a motif cut off at -120 is completed by its copy at 120.
        // With step 60 the rows lie at -120, -60, 0, 60 and 120; row 4 is even like row 0, so the
        // two edges carry the same unshifted motifs.
        for (double y = -h; y < h + step; y += step, ++n)
            for (double x = -h + (n % 2) * stagger; x < h + step; x += step) fn(x, y, n);
    };
    switch (k) {
        case 0:
            each(40, 20, [&](double x, double y, int) {
                Set(cr, Hex(0xffc4d8));
                Ellipse(cr, x, y, 7, 7);
                cairo_fill(cr);
            });
            break;
        case 1:
            each(60, 30, [&](double x, double y, int) {
                // Three overlapping ellipses in one path fill as a single cloud. Line width 0
                // makes FillStroke skip the outline.
                FillStroke(
                    cr,
                    [=](cairo_t* c) {
                        Ellipse(c, x, y, 16, 10);
                        Ellipse(c, x - 10, y - 3, 10, 7);
                        Ellipse(c, x + 10, y - 3, 10, 7);
                    },
                    kWhite, kWhite, 0);
            });
            break;
        case 2:
            each(60, 30, [&](double x, double y, int n) {
                // n is the row number, so the star colour changes from row to row.
                Set(cr, n % 2 ? Hex(0xffd86a) : Hex(0xffc0a0));
                Star(cr, x, y, 11, 5);
                cairo_fill(cr);
            });
            break;
        case 3:
            each(48, 24, [&](double x, double y, int) {
                Set(cr, Hex(0xd4c8ff));
                Heart(cr, x, y, 9);
                cairo_fill(cr);
            });
            break;
        case 4:
            Set(cr, Hex(0xc8f0dc));
            // Stripes 20 wide every 40 fill the tile six times over. The last ends at 100, leaving
            // a gap of 20 before the first stripe of the neighbouring tile.
            for (double x = -h; x < h; x += 40) {
                cairo_rectangle(cr, x, -h, 20, kTile);
                cairo_fill(cr);
            }
            break;
        case 5:
            // The two sets of bands are filled separately with a see-through colour, so crossings
            // come out stronger: 1 - 0.3 x 0.3 = 0.91 cover against 0.7 elsewhere.
            Set(cr, Hex(0xffd8c4, 0.7));
            for (double x = -h; x < h; x += 60) {
                cairo_rectangle(cr, x, -h, 30, kTile);
                cairo_fill(cr);
            }
            for (double y = -h; y < h; y += 60) {
                cairo_rectangle(cr, -h, y, kTile, 30);
                cairo_fill(cr);
            }
            break;
        case 6:
            each(60, 30, [&](double x, double y, int n) {
                for (int i = 0; i < 5; ++i) {
                    // Petals sit 72 degrees apart. Their centres are about 8 apart at radius 6, so
                    // they overlap into one flower, and the yellow middle is painted last to lie
                    // on top.
                    const double a = i * 2 * M_PI / 5;
                    Set(cr, n % 2 ? Hex(0xffffff) : Hex(0xffe4f0));
                    Ellipse(cr, x + 7 * std::cos(a), y + 7 * std::sin(a), 6, 6);
                    cairo_fill(cr);
                }
                Set(cr, Hex(0xffd86a));
                Ellipse(cr, x, y, 4, 4);
                cairo_fill(cr);
            });
            break;
        default:
            Set(cr, Hex(0xf8d4ec));
            // A stripe moves 240 sideways over the height of 240. As 240 is a multiple of the
            // spacing 40, one leaving at the top meets another at the bottom of the next tile. The
            // range starts far to the left so that slanted stripes also reach the upper left
            // corner.
            for (double d = -2 * kTile; d < 2 * kTile; d += 40) {
                cairo_move_to(cr, d, -h);
                cairo_line_to(cr, d + kTile, h);
                cairo_line_to(cr, d + kTile + 14, h);
                cairo_line_to(cr, d + 14, -h);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
            break;
    }
}

}  // namespace

// Builds the background category, then skin, then the two hair colour categories. A colour row has
// the colour text as its code and no draw function, so WriteItems lists it in the table without
// making a picture.
std::vector<Category> Palettes() {
    std::vector<Category> out;
    {
        Category c{ItemCategory::Background, {}};
        const char* colours[8] = {"#FFF4F8FF", "#EAF4FFFF", "#FFF9E6FF", "#F1ECFFFF",
                                  "#E9FAF1FF", "#FFE9DDFF", "#3D3A5CFF", "#FFFFFFFF"};
        for (const char* col : colours) {
            ItemArt a;
            // The collider is given as 0 explicitly; left out, MakeRow would derive 576 x 1024
            // from this size.
            a.row = MakeRow(col, 720, 1280, 0, 0, 0, 0);
            c.items.push_back(a);
        }
        for (int i = 0; i < 8; ++i) {
            ItemArt a;
            // Codes carry on after the eight colours: i = 0 gives "W0090" and i = 7 gives "W0160".
            a.row = MakeRow("W" + Id(i + 9) + "0", kTile, kTile, 0, 0, 0, 0);
            a.local = true;
            // i is captured by value because the function runs later, from Render, when the loop
            // is over.
            a.draw = [i](cairo_t* cr, char, int) { Tile(cr, i); };
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    {
        Category c{ItemCategory::ColorSkin, {}};
        for (const char* col : {"#FFE9DEFF", "#FFDCC8FF", "#F7CDB0FF", "#F0C09AFF", "#E0A97FFF", "#C98C63FF",
                                "#A8714DFF", "#85563AFF", "#FFF1F1FF", "#D8E8FFFF"}) {
            ItemArt a;
            a.row = MakeRow(col, 0, 0, 0, 0, 0, 0);
            c.items.push_back(a);
        }
        out.push_back(std::move(c));
    }
    // Hair: base colour (the lit tone; the drawn shade darkens it) and line colour per pair.
    const char* hair[14][2] = {
        {"#8A5A44FF", "#4A2E24FF"}, {"#4A3F4FFF", "#201A24FF"}, {"#F4D27AFF", "#A8783AFF"},
        {"#FF9EC0FF", "#C04A78FF"}, {"#9CC8FFFF", "#3F6AB0FF"}, {"#C8A8F4FF", "#6A4AA8FF"},
        {"#E86A5AFF", "#8A2E2AFF"}, {"#F4F0F0FF", "#9A8A94FF"}, {"#A8E4C4FF", "#3A8A64FF"},
        {"#C08A5AFF", "#6A4428FF"}, {"#FFC48AFF", "#B06A3AFF"}, {"#6A6A7AFF", "#2A2A34FF"},
        {"#FFE8A8FF", "#B8944AFF"}, {"#B0E8FFFF", "#4A90B8FF"}};
    // Front and back hair get the same list, so a row index means the same colour in both.
    for (auto cat : {ItemCategory::ColorHairFront, ItemCategory::ColorHairBack}) {
        Category c{cat, {}};
        for (auto& pair : hair)
            for (const char* col : pair) {
                // Pairs are flattened, base colour first: pair p takes rows 2p and 2p + 1, so pair
                // 3 is rows 6 and 7, and the 14 pairs give 28 rows.
                ItemArt a;
                a.row = MakeRow(col, 0, 0, 0, 0, 0, 0);
                c.items.push_back(a);
            }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace assetgen
