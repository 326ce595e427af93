#include "base/Utf8.h"

#include <cstdint>
#include <cstring>

namespace base::utf8 {
namespace {

inline bool IsContinuation(uint8_t c) {
    return (c & 0xC0) == 0x80;
}

// The allowed range of the second byte for a lead byte (the first bytes that avoid overlong forms,
// surrogates and values above U+10FFFF), or false for a byte that cannot start a sequence.
inline bool SecondByteRange(uint8_t lead, uint8_t& lo, uint8_t& hi, size_t& length) {
    lo = 0x80;
    hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return false;
    }
    return true;
}

// Bytes of the valid prefix of a sequence starting at text[0] (at least 1): the maximal subpart.
size_t MaximalSubpart(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text[0]);
    uint8_t lo, hi;
    size_t length;
    if (!SecondByteRange(lead, lo, hi, length)) return 1;
    size_t n = 1;
    if (n < text.size()) {
        const auto c = static_cast<uint8_t>(text[n]);
        if (c < lo || c > hi) return n;
        ++n;
    }
    while (n < length && n < text.size() && IsContinuation(static_cast<uint8_t>(text[n]))) ++n;
    return n;
}

}  // namespace

size_t SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80) return 1;
    uint8_t lo, hi;
    size_t length;
    if (!SecondByteRange(lead, lo, hi, length) || text.size() < length) return 0;
    const auto second = static_cast<uint8_t>(text[1]);
    if (second < lo || second > hi) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<uint8_t>(text[i]))) return 0;
    }
    return length;
}

namespace {

// True when the bytes [from, n) are all ASCII; reads them in at most two overlapping words.
inline bool AsciiTail(const uint8_t* p, size_t from, size_t n) {
    const size_t left = n - from;
    if (left >= 8) {
        uint64_t a, b;
        std::memcpy(&a, p + from, 8);
        std::memcpy(&b, p + n - 8, 8);
        return left <= 16 && ((a | b) & 0x8080808080808080ull) == 0;
    }
    if (left >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p + from, 4);
        std::memcpy(&b, p + n - 4, 4);
        return ((a | b) & 0x80808080u) == 0;
    }
    uint8_t any = 0;
    for (size_t k = from; k < n; ++k) any |= p[k];
    return any < 0x80;
}

}  // namespace

bool IsValid(std::string_view text) {
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        // Plain ASCII, eight bytes at a time: the usual item code or text.
        if (n - i > 16) {
            uint64_t block;
            std::memcpy(&block, p + i, 8);
            if ((block & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        } else if (AsciiTail(p, i, n)) {
            return true;
        }
        const uint8_t lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        uint8_t lo, hi;
        size_t length;
        if (!SecondByteRange(lead, lo, hi, length) || n - i < length) return false;
        if (p[i + 1] < lo || p[i + 1] > hi) return false;
        for (size_t k = 2; k < length; ++k) {
            if (!IsContinuation(p[i + k])) return false;
        }
        i += length;
    }
    return true;
}

std::string ToValid(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    size_t i = 0;
    while (i < text.size()) {
        const size_t n = SequenceLength(text.substr(i));
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out.append("\xEF\xBF\xBD");
            i += MaximalSubpart(text.substr(i));
        }
    }
    return out;
}

std::string_view Prefix(std::string_view text, size_t limit) {
    size_t i = 0;
    for (size_t count = 0; count < limit && i < text.size(); ++count) {
        const size_t n = SequenceLength(text.substr(i));
        i += n > 0 ? n : 1;
    }
    return text.substr(0, i);
}

}  // namespace base::utf8
