// Private to render/: the CPU compositor that draws every frame. Pixels are premultiplied ARGB words; sprites
// are sampled nearest (mirrored by reading their rectangle backwards), blended source-over, with the fast
// cases (opaque, transparent, untinted) kept apart; scaled copies are bilinear with clamped edges, as a GPU
// blit with linear filtering.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct PixelTarget {
    uint32_t* pixels;
    int width, height;
};

struct PixelSource {
    const uint32_t* pixels;
    int width, height;    // of the whole picture
    bool opaque = false;  // every pixel has alpha 255: rows are plain copies
};

struct Rgba8 {
    uint8_t r, g, b, a;
    bool White() const { return r == 255 && g == 255 && b == 255; }
};

// Premultiplied ARGB word from straight RGBA bytes, and back.
uint32_t Premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
void Unpremultiply(uint32_t argb, uint8_t out[4]);

class SoftRaster {
public:
    // Draws the source rectangle (sx, sy, sw, sh pixels of the picture, may be fractional) into the
    // destination rectangle (pixels, rounded edges), clipped to the target.
    void Blit(PixelTarget dst, PixelSource src, float sx, float sy, float sw, float sh, float dx, float dy,
              float dw, float dh, bool flipX, bool flipY, Rgba8 tint);
    void Fill(PixelTarget dst, float dx, float dy, float dw, float dh, Rgba8 color);
    void Clear(PixelTarget dst, Rgba8 color);
    void ScaleBilinear(PixelSource src, PixelTarget dst);

    // Eight pixels at a time where the processor has AVX2 (on by default); both give identical pictures.
    // Tests switch it off to check the four-pixel rows on machines that have AVX2.
    static bool WideRowsAvailable();
    static void SetWideRows(bool wide);
    static bool WideRows();

private:
    std::vector<int> columns_;  // reused across draws: no allocation per frame
    std::vector<int> x0_, x1_, fx_, y0_, y1_, fy_;
};

}  // namespace engine
