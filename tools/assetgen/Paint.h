// Cairo drawing helpers shared by every part of the generator: colours, shapes, shaded fills, PNG output.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "items/PeloraData.h"

namespace assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
};

Rgb Hex(uint32_t rrggbb, double alpha = 1);
Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb Darker(Rgb c, double t = 0.18) {
    return Mix(c, {0.18, 0.1, 0.16, c.a}, t);
}
inline Rgb Lighter(Rgb c, double t = 0.5) {
    return Mix(c, {1, 1, 1, c.a}, t);
}
inline Rgb WithAlpha(Rgb c, double a) {
    return {c.r, c.g, c.b, a};
}
void Set(cairo_t* cr, Rgb c);

// The outline colour of coloured items, and of the body.
inline const Rgb kInk = {0.29, 0.2, 0.26, 1};
inline const Rgb kWhite = {1, 1, 1, 1};

using PathFn = std::function<void(cairo_t*)>;

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Heart(cairo_t* cr, double cx, double cy, double size);  // y grows upward: point at the bottom
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5, double rot = 0);

// Flat fill with a soft shade on the lower right, a small sheen and a clean outline.
// (dx, dy) is how far the lit copy is shifted towards the upper left.
void Shaded(cairo_t* cr, const PathFn& path, Rgb fill, Rgb line = kInk, double lineWidth = 3, double dx = 5,
            double dy = 5, bool sheen = true);
void FillStroke(cairo_t* cr, const PathFn& path, Rgb fill, Rgb line = kInk, double lineWidth = 3);
void Stroke(cairo_t* cr, const PathFn& path, Rgb line = kInk, double lineWidth = 3);

// A surface whose user space is the figure's (or an item's local) space: y grows upward, (cx, cy) at the
// surface's centre.
struct Canvas {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int width = 0, height = 0;
    Canvas(int w, int h, double cx = 0, double cy = 0);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
};

using SurfacePtr = std::shared_ptr<cairo_surface_t>;
SurfacePtr Keep(cairo_surface_t* s);  // takes a reference
SurfacePtr NewSurface(int w, int h);

// Writes the PNG, creating folders. Returns false on failure.
bool WritePng(cairo_surface_t* s, const std::filesystem::path& file);
bool WriteText(const std::filesystem::path& file, const std::string& text);

// Draws `s` with its centre at (x, y) of the current user space (y up), size w × h, multiplied by `tint`.
void DrawSurface(cairo_t* cr, cairo_surface_t* s, double x, double y, double w, double h, double flipX = 1);
// A copy of `s` with every colour channel multiplied by the tint (the engine's image tint).
SurfacePtr Tinted(cairo_surface_t* s, Rgb tint);

// Text helper for contact sheets and tutorial pictures (surface space, y down).
void Label(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb colour,
           bool bold = false, bool centred = true);

}  // namespace assetgen

namespace assetgen {
// Label in a y-up user space (the text itself reads upright).
void LabelUp(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb colour,
             bool bold = false);
// Builds an item row: code, size, position; the collider covers the picture unless given.
items::Contents MakeRow(const std::string& code, int w, int h, int x, int y, int cw = -1, int ch = -1,
                        int ox = 0, int oy = 0);
// A three-digit identity: Id(7) == "007".
std::string Id(int n);
}  // namespace assetgen
