// Private to the synthetic movies: colours in float while painting, stored as RGBA bytes at the end.
#pragma once

#include <algorithm>
#include <cstdint>

namespace synthetic {

struct Color {
    float r, g, b;
};

inline Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Writes the colour as an opaque RGBA pixel, each channel clamped to 0..255 and truncated.
inline void StorePixel(uint8_t* p, Color c) {
    p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 255.0f));
    p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 255.0f));
    p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 255.0f));
    p[3] = 255;
}

}  // namespace synthetic
