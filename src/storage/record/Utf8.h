// UTF-8 checks for the strings of the persisted record: the stream stores them as UTF-8 byte runs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace storage {

// Length of the well-formed UTF-8 sequence at the start of `text` (1 to 4), or 0 when it is not one
// (overlong forms, surrogates and code points above U+10FFFF are not well formed).
size_t Utf8SequenceLength(std::string_view text);

bool IsValidUtf8(std::string_view text);

// The text with every ill-formed part replaced by U+FFFD, one per maximal ill-formed subpart.
std::string ToValidUtf8(std::string_view text);

}  // namespace storage
