// Standard Base64 (RFC 4648, alphabet A-Z a-z 0-9 + /, '=' padding), the text form of a persisted record.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/record/DecodeError.h"

namespace storage {

std::string EncodeBase64(std::span<const uint8_t> bytes);

// As .NET's Convert.FromBase64String reads it: spaces, tabs and line breaks anywhere are ignored; of the rest
// the length must be a multiple of 4, only the alphabet is allowed, and '=' only as the last one or two
// characters. Errors carry the offset of the offending character in the whole text. Unused low bits of the
// last group are ignored, as common decoders do.
Result<std::vector<uint8_t>> DecodeBase64(std::string_view text);

}  // namespace storage
