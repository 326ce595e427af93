/*
 * Wraps cairo for the generator. The shape functions add an outline to the current path without
 * painting it, while Shaded, FillStroke and Stroke take the outline as a callable, so that they
 * can start from a clean path and replay it. Canvas turns the y axis upward, and DrawSurface and
 * LabelUp turn it back for pictures and text, which would otherwise come out upside down. Surfaces
 * are shared through cairo's own reference count, which SurfacePtr releases.
 */
#include "Paint.h"

#include <cmath>
#include <fstream>

namespace assetgen {

// Hex(0xffc4d8) gives 255/255, 196/255 and 216/255. Bits above the lowest 24 are ignored; opacity
// comes from alpha alone.
Rgb Hex(uint32_t v, double alpha) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, alpha};
}

// t is not clamped: 0 gives a, 1 gives b. Alpha is mixed too, which is why Darker and Lighter pass
// the colour's own alpha as the target.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Set(cairo_t* cr, Rgb c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Scales a unit circle, then restores the matrix before anyone strokes, so the line keeps an even
// width; the path itself survives the restore. Both radii must be nonzero, since a zero scale puts
// the context into an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corners overlap. At exactly half, as
    // with 360 x 136 and radius 68, the result is a pill.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // cairo_arc joins the current point to the start of the arc, so the four corner arcs also
    // supply the straight sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    // Starts at the tip, curves up one side to the dent at cy + 0.45 s and comes back mirrored.
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx - s * 1.25, cy - s * 0.1, cx - s * 1.0, cy + s * 0.95, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx + s * 1.0, cy + s * 0.95, cx + s * 1.25, cy - s * 0.1, cx, cy - s);
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and inner corners alternate, the first tip pointing along +y. Five points make ten
        // corners, 36 degrees apart.
        const double a = M_PI / 2 + rot + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Fills the shape with the darker tone, then paints a shifted copy in the lit tone over it, so a
// strip of shade stays visible at the lower right. The path callable runs up to three times and
// must give the same outline each time.
void Shaded(cairo_t* cr, const PathFn& path, Rgb fill, Rgb line, double lw, double dx, double dy,
            bool sheen) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    Set(cr, Darker(fill, 0.2));
    cairo_fill_preserve(cr);
    // The clip stays where it was set when the matrix moves below, so the shifted copy cannot
    // spill over the edge.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_translate(cr, -dx, dy);
    path(cr);
    Set(cr, fill);
    cairo_fill(cr);
    if (sheen) {
        // A soft sheen near the upper left, clipped to the shape.
        double x1, y1, x2, y2;
        // In device space y runs down, so the gradient starts at the top of the clipped area
        // whatever the caller's matrix, and fades out over 60% of its height.
        cairo_identity_matrix(cr);
        cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
        cairo_pattern_t* g = cairo_pattern_create_linear(x1, y1, x1, y1 + (y2 - y1) * 0.6);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    // Drops both the clip and the shift, so the outline is drawn in place at full width.
    cairo_restore(cr);
    if (lw > 0) Stroke(cr, path, line, lw);
}

void FillStroke(cairo_t* cr, const PathFn& path, Rgb fill, Rgb line, double lw) {
    cairo_new_path(cr);
    path(cr);
    Set(cr, fill);
    if (lw > 0) {
        cairo_fill_preserve(cr);
        Set(cr, line);
        cairo_set_line_width(cr, lw);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void Stroke(cairo_t* cr, const PathFn& path, Rgb line, double lw) {
    cairo_new_path(cr);
    path(cr);
    Set(cr, line);
    cairo_set_line_width(cr, lw);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Puts (cx, cy) at the middle of the surface. The shift comes before the flip, hence + cy: with h
// 80 and cy 20, a point at y 20 lands at 40 + 20 - 20 = 40.
Canvas::Canvas(int w, int h, double cx, double cy) : width(w), height(h) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
    cairo_translate(cr, w / 2.0 - cx, h / 2.0 + cy);
    cairo_scale(cr, 1, -1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// For a surface that someone else owns and will release. NewSurface instead takes over the
// reference that creation returns.
SurfacePtr Keep(cairo_surface_t* s) {
    cairo_surface_reference(s);
    return SurfacePtr(s, cairo_surface_destroy);
}

SurfacePtr NewSurface(int w, int h) {
    return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
}

bool WritePng(cairo_surface_t* s, const std::filesystem::path& file) {
    // A folder error is not reported here; it shows up when the file cannot be written.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    cairo_surface_flush(s);
    return cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

void DrawSurface(cairo_t* cr, cairo_surface_t* s, double x, double y, double w, double h, double flipX) {
    const int sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A flipX of -1 mirrors the picture left to right.
    cairo_scale(cr, flipX * w / sw, -h / sh);  // surfaces are stored y down
    cairo_set_source_surface(cr, s, -sw / 2.0, -sh / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

SurfacePtr Tinted(cairo_surface_t* s, Rgb t) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    auto out = NewSurface(w, h);
    cairo_surface_flush(s);
    const int ss = cairo_image_surface_get_stride(s), ds = cairo_image_surface_get_stride(out.get());
    const unsigned char* src = cairo_image_surface_get_data(s);
    unsigned char* dst = cairo_image_surface_get_data(out.get());
    const double m[4] = {t.b, t.g, t.r, t.a};  // little-endian ARGB32: B, G, R, A
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                dst[y * ds + x * 4 + c] = static_cast<unsigned char>(src[y * ss + x * 4 + c] * m[c] + 0.5);
    // Tells cairo that the pixels were changed directly, as the flush above made pending drawing
    // readable.
    cairo_surface_mark_dirty(out.get());
    return out;
}

void Label(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb colour, bool bold,
           bool centred) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    Set(cr, colour);
    // Centres the inked box rather than the advance: width 40 and bearing 2 start the text at x -
    // 22, so the ink runs from x - 20 to x + 20.
    const double ox = centred ? x - (e.width / 2 + e.x_bearing) : x;
    cairo_move_to(cr, ox, y - (e.height / 2 + e.y_bearing));
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

}  // namespace assetgen

namespace assetgen {

void LabelUp(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb colour, bool bold) {
    cairo_save(cr);
    cairo_scale(cr, 1, -1);
    Label(cr, text, x, -y, size, colour, bold);
    cairo_restore(cr);
}

items::Contents MakeRow(const std::string& code, int w, int h, int x, int y, int cw, int ch, int ox, int oy) {
    items::Contents c;
    c.sCode = code;
    c.iWidth = w;
    c.iHeight = h;
    // A negative size asks for four fifths of the picture in whole numbers, so 240 gives 192; an
    // explicit 0 stays 0.
    c.iWidthCollider = cw < 0 ? w * 4 / 5 : cw;
    c.iHeightCollider = ch < 0 ? h * 4 / 5 : ch;
    c.iOffsetX = ox;
    c.iOffsetY = oy;
    c.iXPosition = x;
    c.iYPosition = y;
    return c;
}

std::string Id(int n) {
    char buf[8];
    // Pads to three digits but does not cut longer numbers: 1000 stays "1000".
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

}  // namespace assetgen
