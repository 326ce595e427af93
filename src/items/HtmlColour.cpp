/*
 * Converts between colour text and four 8-bit channels; parsing reports failure through the
 * result's error and leaves its colour unset, while writing cannot fail on any channel value.
 */
#include "items/HtmlColour.h"

namespace items {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

ColourResult ParseHtmlColour(std::string_view text) {
    ColourResult result;
    // The empty check must precede text[0], and the two lengths guarantee that each digit read
    // below has a partner.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
        result.error = "malformed colour \"" + std::string(text) + "\": expected #RRGGBB or #RRGGBBAA";
        return result;
    }
    // Alpha stays 255 when the text has only six digits.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 1; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            result.error = "malformed colour \"" + std::string(text) +
                           "\": not a hexadecimal digit at position " + std::to_string(hi < 0 ? i : i + 1);
            return result;
        }
        // Positions 1, 3, 5 and 7 map to channels 0 to 3; "C8" gives 12 * 16 + 8 = 200.
        channels[(i - 1) / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    result.colour = {channels[0], channels[1], channels[2], channels[3]};
    return result;
}

std::string ToHtmlColour(Rgba c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s = "#";
    for (uint8_t v : {c.r, c.g, c.b, c.a}) {
        s += kHex[v >> 4];
        s += kHex[v & 15];
    }
    return s;
}

}  // namespace items
