// The painted and the noisy movie of SyntheticMovie.h.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "SyntheticColor.h"
#include "SyntheticMovie.h"

namespace synthetic {

namespace {

// A soft round light or shadow: 1 at the centre, falling off smoothly over `radius`.
float Glow(float x, float y, float cx, float cy, float radius) {
    // Distances are measured in radii, so the result is about 0.37 at one radius and 0.02 at two.
    // The glow has no hard edge.
    const float dx = (x - cx) / radius;
    const float dy = (y - cy) / radius;
    return std::exp(-(dx * dx + dy * dy));
}

// Shifts and odd multipliers can each be undone in 32 bits, so different inputs give different
// results, while neighbouring pixel numbers get unrelated bits. Zero stays zero.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

}  // namespace

capture::GifFrame MakePaintedFrame(int32_t width, int32_t height, int32_t index) {
    capture::GifFrame frame;
    frame.Width = width;
    frame.Height = height;
    frame.Data.resize(static_cast<size_t>(width) * height * 4);

    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // All movement comes from the frame number, so the same index gives the same picture. At index
    // 44 t is 5.28, and the warm light has drifted from 0.3 to about 0.83 of the width.
    const float t = static_cast<float>(index) * 0.12f;
    const Color topLeft{70, 110, 190}, topRight{210, 120, 170}, bottomLeft{240, 200, 120},
        bottomRight{60, 150, 110};
    const Color warm{255, 190, 120}, cool{40, 60, 140}, ball{200, 70, 90};
    const float ballX = w * (0.5f + 0.2f * std::sin(t)), ballY = h * (0.45f + 0.1f * std::cos(t * 0.7f));
    const float ballR = w * 0.22f;

    for (int32_t y = 0; y < height; ++y) {
        const float py = static_cast<float>(y) + 0.5f;  // from the top
        // Painting counts y from the top but the frame stores its bottom row first, so y = 0 lands
        // in the last row of the data.
        uint8_t* row = frame.Data.data() + static_cast<size_t>(height - 1 - y) * width * 4;
        for (int32_t x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            Color c = Mix(Mix(topLeft, topRight, px / w), Mix(bottomLeft, bottomRight, px / w), py / h);
            // Slow brush-stroke waves, each channel its own way.
            c.r += 22.0f * std::sin(px / w * 9.0f + py / h * 4.0f + t);
            c.g += 26.0f * std::sin(py / h * 13.0f - px / w * 5.0f - t * 0.8f);
            c.b += 24.0f * std::cos((px / w - py / h) * 8.0f + t * 0.5f);
            // A warm light drifting across and a cool shade in the opposite corner.
            c = Mix(c, warm, 0.55f * Glow(px, py, w * (0.3f + 0.1f * t), h * 0.25f, w * 0.5f));
            c = Mix(c, cool, 0.45f * Glow(px, py, w * 0.85f, h * (0.8f - 0.02f * t), w * 0.6f));
            // A shaded ball over its soft shadow on the floor.
            c = Mix(c, Color{20, 20, 40}, 0.5f * Glow(px, py, ballX + ballR * 0.4f, h * 0.8f, ballR * 1.1f));
            const float nx = (px - ballX) / ballR, ny = (py - ballY) / ballR;
            // On a unit sphere this is the square of the height towards the viewer: 1 at the
            // ball's centre, 0 at its rim and negative outside, where no root may be taken.
            const float inside = 1.0f - (nx * nx + ny * ny);
            if (inside > 0) {
                const float nz = std::sqrt(inside);
                // The surface normal against a light of nearly unit length from the upper left
                // front; ny grows downwards, hence its minus sign. The centre of the ball gets
                // 0.62.
                const float light = std::clamp(-0.5f * nx - 0.6f * ny + 0.62f * nz, 0.0f, 1.0f);
                const Color shaded = Mix(Color{40, 10, 30}, ball, 0.25f + 0.75f * light);
                // The twelfth power keeps the highlight small: light 0.62 adds about 0.003 of it,
                // 0.95 about 0.54. The last factor fades the ball into the background where inside
                // is below 1/8, roughly the outer 6% of the radius, which softens the rim.
                c = Mix(c, Mix(shaded, Color{255, 240, 240}, std::pow(light, 12.0f)),
                        std::min(1.0f, inside * 8));
            }
            StorePixel(row + 4 * static_cast<size_t>(x), c);
        }
    }
    return frame;
}

std::vector<capture::GifFrame> MakePaintedMovie(int32_t width, int32_t height, int32_t count) {
    return MakeMovie(MakePaintedFrame, width, height, count);
}

capture::GifFrame MakeNoisyFrame(int32_t width, int32_t height, int32_t index) {
    capture::GifFrame frame = MakeFigureFrame(width, height, index);
    constexpr int32_t kGrain = 18;  // each channel moves by up to this much, independently per pixel
    for (size_t i = 0; i < frame.Data.size(); i += 4) {
        // The pixel number and the frame index seed the grain, so it changes from frame to frame
        // yet repeats exactly on the next run.
        const uint32_t bits = Hash(static_cast<uint32_t>(i / 4) * 2654435761u + static_cast<uint32_t>(index));
        for (int c = 0; c < 3; ++c) {
            // Each channel takes its own byte of the hash: 200 % 37 is 15, which gives an offset
            // of -3. Alpha is left alone.
            const int32_t offset = static_cast<int32_t>((bits >> (8 * c)) & 0xFF) % (2 * kGrain + 1) - kGrain;
            // The sum is an int, so 5 - 18 is -13 and clamps to 0 instead of wrapping round to a
            // bright value.
            frame.Data[i + c] = static_cast<uint8_t>(std::clamp(frame.Data[i + c] + offset, 0, 255));
        }
    }
    return frame;
}

std::vector<capture::GifFrame> MakeNoisyMovie(int32_t width, int32_t height, int32_t count) {
    return MakeMovie(MakeNoisyFrame, width, height, count);
}

int32_t CountColors(const capture::GifFrame& frame) {
    std::unordered_set<uint32_t> colors;
    // Alpha does not count towards a colour. An incomplete last pixel is skipped, and an empty
    // frame gives 0.
    for (size_t i = 0; i + 3 < frame.Data.size(); i += 4) {
        colors.insert(static_cast<uint32_t>(frame.Data[i]) | static_cast<uint32_t>(frame.Data[i + 1]) << 8 |
                      static_cast<uint32_t>(frame.Data[i + 2]) << 16);
    }
    return static_cast<int32_t>(colors.size());
}

}  // namespace synthetic
