// base/: small pieces every layer shares (UTF-8 helpers, the result type). Plain C++, no engine.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace base::utf8 {

// --- checking (Utf8Validity.cpp): texts that cross a boundary, such as the strings of a stored record ---

// Length of the well-formed UTF-8 sequence at the start of `text` (1 to 4), or 0 when it is not one
// (overlong forms, surrogates and code points above U+10FFFF are not well formed).
size_t SequenceLength(std::string_view text);

bool IsValid(std::string_view text);

// The text with every ill-formed part replaced by U+FFFD, one per maximal ill-formed subpart.
std::string ToValid(std::string_view text);

// The first `limit` code points of the text (an ill-formed byte counts as one), never cutting a sequence.
std::string_view Prefix(std::string_view text, size_t limit);

// --- decoding and editing (Utf8Editing.cpp): typed and drawn text ---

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

}  // namespace base::utf8
