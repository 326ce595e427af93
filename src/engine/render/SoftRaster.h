// Private to render/: the CPU compositor that draws every frame. Pixels are premultiplied ARGB words; sprites
// are sampled nearest (mirrored by reading their rectangle backwards), blended source-over, with the fast
// cases (opaque, transparent, untinted) kept apart; scaled copies are bilinear with clamped edges, as a GPU
// blit with linear filtering.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// A rectangle of target pixels: columns x0 ≤ x < x1, rows y0 ≤ y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    bool operator==(const PixelRect&) const = default;
    PixelRect Intersect(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// Where drawing goes: a picture of premultiplied words, and the part of it that drawing may change (masks
// narrow it; by default the whole picture).
struct PixelTarget {
    uint32_t* pixels;
    int width, height;
    PixelRect clip{0, 0, width, height};
    // The clip within the picture.
    PixelRect Bounds() const { return clip.Intersect({0, 0, width, height}); }
};

struct PixelSource {
    const uint32_t* pixels;
    int width, height;    // of the whole picture
    bool opaque = false;  // every pixel has alpha 255: rows are plain copies
};

struct Rgba8 {
    uint8_t r, g, b, a;
    bool White() const { return r == 255 && g == 255 && b == 255; }
    bool operator==(const Rgba8&) const = default;
};

// Premultiplied ARGB word from straight RGBA bytes, and back.
uint32_t Premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
void Unpremultiply(uint32_t argb, uint8_t out[4]);

// How the source pixels of a row are found: Straight, base is the source pixel of destination pixel 0;
// Mirrored, base is the rightmost source pixel, read backwards; Gathered, base is the source row and cols
// the column of each destination pixel.
enum class RowSource { Straight, Mirrored, Gathered };

// The row operations every drawing path is made of (n destination pixels from drow on):
// source-over, optionally tinted by factors (alpha, red, green, blue, 0..255, from TintFactors);
void BlendRow(RowSource kind, const uint32_t* base, const int* cols, uint32_t* drow, int n,
              const uint32_t* tint);
// a copy of source pixels known to be opaque and untinted;
void CopyRow(RowSource kind, const uint32_t* base, const int* cols, uint32_t* drow, int n);
// a colour filled in (copied when opaque, else blended over);
void FillRow(uint32_t* drow, int n, uint32_t word);
// source pixels tinted (as BlendRow tints them) into dst.
void TintRow(const uint32_t* src, uint32_t* dst, int n, const uint32_t* tint);
void TintFactors(Rgba8 tint, uint32_t out[4]);

// The straightforward compositor: each call draws at once into the whole target, row after row. The
// banded compositor (Compositor.h) must give exactly its pictures; tests check it against this one.
class SoftRaster {
public:
    // Draws the source rectangle (sx, sy, sw, sh pixels of the picture, may be fractional) into the
    // destination rectangle (pixels, rounded edges), clipped to the target's clip.
    void Blit(PixelTarget dst, PixelSource src, float sx, float sy, float sw, float sh, float dx, float dy,
              float dw, float dh, bool flipX, bool flipY, Rgba8 tint);
    void Fill(PixelTarget dst, float dx, float dy, float dw, float dh, Rgba8 color);
    void Clear(PixelTarget dst, Rgba8 color);
    void ScaleBilinear(PixelSource src, PixelTarget dst);

    // Wide rows where the processor has them (on by default): eight pixels at a time with AVX2, four in
    // WebAssembly SIMD in the page; every path gives identical pictures. Tests switch them off to check the
    // four-pixel rows on machines that have AVX2.
    static bool WideRowsAvailable();
    static void SetWideRows(bool wide);
    static bool WideRows();

private:
    std::vector<int> columns_;  // reused across draws: no allocation per frame
    std::vector<int> x0_, x1_, fx_, y0_, y1_, fy_;
};

}  // namespace engine
