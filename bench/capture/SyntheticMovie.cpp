/*
 * Paints a cartoon figure procedurally, pixel by pixel, and collects such frames into a movie. For
 * each pixel, signed distances to simple shapes become edge coverage, which blends the shape
 * colours over a float background; bytes are written once at the end. Shapes are painted back to
 * front, so the order of the calls decides what hides what. The picture depends only on size and
 * index, so equal arguments repeat the same drawing.
 */
#include "SyntheticMovie.h"

#include "SyntheticColor.h"

#include <algorithm>
#include <cmath>

namespace synthetic {

namespace {

// Coverage of a shape at signed distance d (negative inside) with a one-pixel soft edge.
float Coverage(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Scales the normalised radius by the shorter half-axis, which is exact for circles only. Five
// pixels beyond the long end of a 50 by 8 ellipse it gives (1.1 - 1) * 8 = 0.8, so soft edges
// spread wider there. Both radii must be nonzero.
float EllipseDistance(float x, float y, float cx, float cy, float rx, float ry) {
    const float nx = (x - cx) / rx;
    const float ny = (y - cy) / ry;
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
}

// hw and hh are half sizes that already include the rounded corners. The box is shrunk by the
// radius, measured, then grown back: with hw 7 and radius 4, a point 10 to the side at mid-height
// gives 7 - 4 = 3.
float BoxDistance(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    const float qx = std::abs(x - cx) - hw + radius;
    const float qy = std::abs(y - cy) - hh + radius;
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Paints a filled shape with a dark outline of `line` pixels.
void Paint(Color& pixel, float d, Color fill, float line) {
    static const Color kOutline{52, 36, 48};
    // The dark shape goes first, grown by `line`; the fill then covers all but a band reaching
    // `line` to either side of the edge.
    pixel = Mix(pixel, kOutline, Coverage(d - line));
    pixel = Mix(pixel, fill, Coverage(d + line));
}

}  // namespace

capture::GifFrame MakeFigureFrame(int32_t width, int32_t height, int32_t index) {
    capture::GifFrame frame;
    frame.Width = width;
    frame.Height = height;
    frame.Data.resize(static_cast<size_t>(width) * height * 4);

    // Vertical anchors use the height, so the feet meet the floor only near one proportion: at 256
    // x 448 the shoes end about 80.6 + 305 = 385.6 and the floor starts at 385.3.
    const float s = static_cast<float>(width) / 256.0f;  // shapes are laid out for 256 pixels across
    const float phase = static_cast<float>(index) * 0.35f;
    const float bob = std::sin(phase) * 2.0f * s;
    const float sway = std::sin(phase * 0.5f) * 3.0f * s;
    const float cx = width * 0.5f + sway;
    const float floorY = height * 0.86f;

    const Color skyTop{132, 190, 236}, skyBottom{250, 214, 226}, floor{176, 142, 118};
    const Color skin{250, 218, 196}, hair{96, 58, 40}, hairLight{168, 112, 72}, shirt{236, 96, 128},
        skirt{72, 92, 180}, shoe{40, 40, 56}, eye{36, 44, 92}, bubble{255, 255, 250};

    for (int32_t y = 0; y < height; ++y) {
        // Picture coordinates have y down; the frame stores the bottom row first.
        const float py = static_cast<float>(y) + 0.5f;
        uint8_t* row = frame.Data.data() + static_cast<size_t>(height - 1 - y) * width * 4;
        for (int32_t x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            Color c = py < floorY ? Mix(skyTop, skyBottom, py / floorY) : floor;
            if (py >= floorY)
                c = Mix(c, Color{140, 110, 92},
                        Coverage(EllipseDistance(px, py, cx, floorY + 6 * s, 50 * s, 8 * s)) * 0.6f);

            const float top = height * 0.18f + bob;
            // Legs and shoes.
            Paint(c, BoxDistance(px, py, cx - 14 * s, top + 250 * s, 7 * s, 45 * s, 4 * s), skin, 1.5f * s);
            Paint(c, BoxDistance(px, py, cx + 14 * s, top + 250 * s, 7 * s, 45 * s, 4 * s), skin, 1.5f * s);
            Paint(c, EllipseDistance(px, py, cx - 16 * s, top + 298 * s, 13 * s, 7 * s), shoe, 1.5f * s);
            Paint(c, EllipseDistance(px, py, cx + 16 * s, top + 298 * s, 13 * s, 7 * s), shoe, 1.5f * s);
            // Skirt with a soft shade across.
            const float shade = std::clamp((px - cx) / (60 * s), -1.0f, 1.0f);
            // The half-width grows by a quarter pixel per row downwards, flaring the skirt.
            Paint(
                c,
                BoxDistance(px, py, cx, top + 185 * s, 46 * s - (py - top - 160 * s) * -0.25f, 28 * s, 6 * s),
                Mix(skirt, Color{30, 40, 110}, 0.25f + 0.25f * shade), 2.0f * s);
            // Shirt and arms.
            Paint(c, BoxDistance(px, py, cx, top + 125 * s, 34 * s, 42 * s, 14 * s),
                  Mix(shirt, Color{180, 50, 90}, 0.2f + 0.3f * shade), 2.0f * s);
            Paint(c, BoxDistance(px, py, cx - 44 * s, top + 130 * s + bob, 8 * s, 36 * s, 7 * s), skin,
                  1.5f * s);
            // `top` already contains bob, so subtracting it keeps this arm at a fixed height while
            // the other moves twice as far.
            Paint(c, BoxDistance(px, py, cx + 44 * s, top + 130 * s - bob, 8 * s, 36 * s, 7 * s), skin,
                  1.5f * s);
            // Head, hair with a moving highlight, eyes.
            Paint(c, EllipseDistance(px, py, cx, top + 55 * s, 36 * s, 40 * s), skin, 2.0f * s);
            // The maximum with a negated distance cuts the lower ellipse out of the hair, leaving
            // the face uncovered.
            const float hairD = std::max(EllipseDistance(px, py, cx, top + 40 * s, 42 * s, 34 * s),
                                         -(EllipseDistance(px, py, cx, top + 70 * s, 40 * s, 26 * s)));
            // The sway inside cx cancels here, so the highlight stays put horizontally while the
            // head moves under it.
            const float glow = std::exp(-std::pow((px - cx - 12 * s + sway) / (14 * s), 2.0f) -
                                        std::pow((py - top - 22 * s) / (8 * s), 2.0f));
            Paint(c, hairD, Mix(hair, hairLight, glow), 2.0f * s);
            Paint(c, EllipseDistance(px, py, cx - 13 * s, top + 62 * s, 5 * s, 7 * s), eye, 1.0f * s);
            Paint(c, EllipseDistance(px, py, cx + 13 * s, top + 62 * s, 5 * s, 7 * s), eye, 1.0f * s);
            // A speech bubble drifting across the top.
            const float bx = width * 0.75f - static_cast<float>(index % 30) * 1.5f * s;
            Paint(c, EllipseDistance(px, py, bx, height * 0.08f, 36 * s, 18 * s), bubble, 1.5f * s);

            StorePixel(row + 4 * static_cast<size_t>(x), c);
        }
    }
    return frame;
}

// Indices run from 0 to count - 1; count must not be negative, since the cast would turn it into a
// huge reservation.
std::vector<capture::GifFrame> MakeMovie(FrameMaker make, int32_t width, int32_t height, int32_t count) {
    std::vector<capture::GifFrame> frames;
    frames.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) frames.push_back(make(width, height, i));
    return frames;
}

std::vector<capture::GifFrame> MakeFigureMovie(int32_t width, int32_t height, int32_t count) {
    return MakeMovie(MakeFigureFrame, width, height, count);
}

}  // namespace synthetic
