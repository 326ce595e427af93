#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Decodes the well-formed UTF-8 text into code points, dropping every malformed, overlong or surrogate
// sequence (typed text comes from outside and is never trusted).
std::vector<char32_t> Decode(std::string_view text);
void Append(std::string& out, char32_t cp);
size_t CodePointCount(std::string_view text);

// Byte offset of the start of the editing unit before pos: one code point, or for emoji a whole sequence
// (base with variation selectors, skin tones, keycaps and tags, pieces joined by zero-width joiners, and flag
// pairs). text must be well-formed and pos on a code point boundary.
size_t PreviousBoundary(std::string_view text, size_t pos);
// Byte offset of the end of the editing unit that starts at pos.
size_t NextBoundary(std::string_view text, size_t pos);

}  // namespace engine::utf8
