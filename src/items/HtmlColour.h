// HTML-style colour strings "#RRGGBB" and "#RRGGBBAA" (palettes, background rows, bubble text colours).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace items {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

struct ColourResult {
    Rgba colour;
    std::string error;  // empty when the string parsed
    bool Ok() const { return error.empty(); }
};

// Parses "#" + six or eight hexadecimal digits (red, green, blue, optional alpha; either case).
ColourResult ParseHtmlColour(std::string_view text);
// "#RRGGBBAA" in upper case.
std::string ToHtmlColour(Rgba colour);

}  // namespace items
