/*
 * Converts bytes to padded Base64 and back through tables built at compile time. EncodeBase64
 * turns a 3-byte group into four characters with two 12-bit lookups. DecodeBase64 strips
 * whitespace when there is any and passes the rest to DecodeCompact, which decodes the full groups
 * in a fast loop, handles a padded last group apart and returns the first fault it meets. Offsets
 * there count characters of the stripped text, so DecodeBase64 maps them back to the text it was
 * given.
 */
#include "storage/record/Base64.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace storage {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Two output characters per 12 input bits: one lookup per half of a 3-byte group.
struct PairTable {
    std::array<uint16_t, 4096> pairs{};
    constexpr PairTable() {
        for (int i = 0; i < 4096; ++i) {
            const auto hi = static_cast<uint8_t>(kAlphabet[i >> 6]);
            const auto lo = static_cast<uint8_t>(kAlphabet[i & 63]);
            // For i = 1 the pair is "AB": 'A' (0x41) in the low byte and 'B' (0x42) in the high
            // one, giving 0x4241.
            pairs[i] = static_cast<uint16_t>(hi | (lo << 8));  // little-endian byte order in memory
        }
    }
};
constexpr PairTable kPairs;

constexpr uint32_t kInvalid = 0xFFFFFFFFu;

// Per character and position in its group, the decoded bits already shifted into place; invalid marks
// characters outside the alphabet.
struct DecodeTable {
    std::array<std::array<uint32_t, 256>, 4> shifted{};
    constexpr DecodeTable() {
        for (auto& row : shifted) row.fill(kInvalid);
        for (uint32_t v = 0; v < 64; ++v) {
            const auto c = static_cast<uint8_t>(kAlphabet[v]);
            shifted[0][c] = v << 18;
            shifted[1][c] = v << 12;
            shifted[2][c] = v << 6;
            shifted[3][c] = v;
        }
    }
};
constexpr DecodeTable kDecode;

DecodeError BadCharacter(std::string_view text, size_t offset) {
    return {"invalid Base64 character " + std::to_string(static_cast<unsigned char>(text[offset])), offset};
}

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    char* dst = out.data();
    const uint8_t* src = bytes.data();
    size_t n = bytes.size();
    for (; n >= 3; n -= 3, src += 3, dst += 4) {
        uint32_t group;
        // The 4-byte load needs a fourth byte inside the input, so a final group of exactly three
        // is read bytewise. The swap puts the first byte on top and the shift drops the fourth.
        if (std::endian::native == std::endian::little && n >= 4) {
            uint32_t word;  // one load; the fourth byte belongs to the next group
            std::memcpy(&word, src, 4);
            group = __builtin_bswap32(word) >> 8;
        } else {
            group = (uint32_t{src[0]} << 16) | (uint32_t{src[1]} << 8) | src[2];
        }
        // The bytes of "Man" make the group 0x4D616E, whose halves 0x4D6 and 0x16E look up "TW"
        // and "Fu".
        const uint32_t chars =
            uint32_t{kPairs.pairs[group >> 12]} | (uint32_t{kPairs.pairs[group & 0xFFF]} << 16);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(dst, &chars, 4);
        } else {
            for (int k = 0; k < 4; ++k) dst[k] = static_cast<char>(chars >> (8 * k));
        }
    }
    if (n > 0) {
        // One or two bytes are left over, and the missing ones count as zero bits: a single 0xFF
        // becomes "/w==".
        const uint32_t group = (uint32_t{src[0]} << 16) | (n == 2 ? uint32_t{src[1]} << 8 : 0);
        dst[0] = kAlphabet[(group >> 18) & 63];
        dst[1] = kAlphabet[(group >> 12) & 63];
        dst[2] = n == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        dst[3] = '=';
    }
    return out;
}

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

Result<std::vector<uint8_t>> DecodeCompact(std::string_view text) {
    if (text.size() % 4 != 0) {
        return DecodeError{"Base64 text length " + std::to_string(text.size()) + " is not a multiple of 4",
                           text.size()};
    }
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    std::vector<uint8_t> out(text.size() / 4 * 3 - padding);
    const auto* src = reinterpret_cast<const uint8_t*>(text.data());
    uint8_t* dst = out.data();
    const size_t fullGroups = text.size() / 4 - (padding > 0 ? 1 : 0);
    for (size_t g = 0; g < fullGroups; ++g, src += 4, dst += 3) {
        const uint32_t a = kDecode.shifted[0][src[0]], b = kDecode.shifted[1][src[1]],
                       c = kDecode.shifted[2][src[2]], d = kDecode.shifted[3][src[3]];
        // Valid entries fit in 24 bits and kInvalid sets the top byte, so one test covers all four
        // characters. '=' is outside the alphabet, so padding inside a full group is caught here
        // too.
        if (((a | b | c | d) & 0xFF000000u) != 0) {  // some character is outside the alphabet
            const size_t base = g * 4;
            for (size_t k = 0; k < 4; ++k) {
                if (kDecode.shifted[0][static_cast<uint8_t>(text[base + k])] == kInvalid) {
                    return BadCharacter(text, base + k);
                }
            }
        }
        const uint32_t group = a | b | c | d;
        // The last full group is written bytewise, because a 4-byte store there could run past the
        // end of `out`.
        if (std::endian::native == std::endian::little && g + 1 < fullGroups) {
            // One 4-byte store in output order; its spare byte is overwritten by the next group.
            const uint32_t word = __builtin_bswap32(group << 8);
            std::memcpy(dst, &word, 4);
        } else {
            dst[0] = static_cast<uint8_t>(group >> 16);
            dst[1] = static_cast<uint8_t>(group >> 8);
            dst[2] = static_cast<uint8_t>(group);
        }
    }
    if (padding > 0) {
        const size_t base = text.size() - 4;
        // Two data characters carry one byte, three carry two.
        const size_t dataChars = 4 - padding;
        uint32_t group = 0;
        for (size_t k = 0; k < dataChars; ++k) {
            const uint32_t v = kDecode.shifted[k][static_cast<uint8_t>(text[base + k])];
            if (v == kInvalid) return BadCharacter(text, base + k);
            group |= v;
        }
        dst[0] = static_cast<uint8_t>(group >> 16);
        if (padding == 1) dst[1] = static_cast<uint8_t>(group >> 8);
    }
    return out;
}

}  // namespace

Result<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    if (std::none_of(text.begin(), text.end(), IsSpace)) return DecodeCompact(text);
    // Spaces and line breaks are dropped first; a fault's offset still counts characters of the whole text.
    std::string compact;
    // Original index of each kept character: in "AB *D" the fault at stripped offset 2 is reported
    // at 3. A wrong length reports the stripped size, which has no entry here and so maps to the
    // end of the text.
    std::vector<size_t> where;
    compact.reserve(text.size());
    where.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsSpace(text[i])) continue;
        compact.push_back(text[i]);
        where.push_back(i);
    }
    Result<std::vector<uint8_t>> decoded = DecodeCompact(compact);
    if (decoded) return decoded;
    DecodeError error = decoded.Error();
    error.offset = error.offset < where.size() ? where[error.offset] : text.size();
    return error;
}

}  // namespace storage
