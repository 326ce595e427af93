/*
 * Turns UTF-8 into code points and back, and finds where the cursor may stand in edited text.
 * Decode checks its input and drops what is malformed, while the boundary functions go through
 * DecodeAt, which relies on well-formed text. PreviousBoundary and NextBoundary walk over the same
 * extender, joiner and flag rules in opposite directions, so a change to one usually needs its
 * counterpart in the other.
 */
#include "base/Utf8.h"

namespace base::utf8 {

namespace {

// Decodes the code point that starts at pos of well-formed text and returns its length.
size_t DecodeAt(std::string_view s, size_t pos, char32_t& cp) {
    auto b = static_cast<unsigned char>(s[pos]);
    size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // Keeps the reads inside the text when the last sequence is cut short.
    if (pos + len > s.size()) len = s.size() - pos;
    cp = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
    for (size_t i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
    return len;
}

size_t PrevStart(std::string_view s, size_t pos) {
    if (pos == 0) return 0;
    size_t p = pos - 1;
    while (p > 0 && (static_cast<unsigned char>(s[p]) & 0xC0) == 0x80) --p;
    return p;
}

char32_t At(std::string_view s, size_t pos) {
    char32_t cp = 0;
    DecodeAt(s, pos, cp);
    return cp;
}

// Code points that attach to the one before them.
bool IsExtender(char32_t cp) {
    return (cp >= 0xFE00 && cp <= 0xFE0F) ||    // variation selectors
           (cp >= 0x1F3FB && cp <= 0x1F3FF) ||  // skin tones
           (cp >= 0xE0020 && cp <= 0xE007F) ||  // tag characters
           cp == 0x20E3 ||                      // combining keycap
           (cp >= 0x0300 && cp <= 0x036F);      // combining diacritics
}
bool IsRegionalIndicator(char32_t cp) {
    return cp >= 0x1F1E6 && cp <= 0x1F1FF;
}
constexpr char32_t kZeroWidthJoiner = 0x200D;

}  // namespace

std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        size_t len;
        char32_t cp, min;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            len = 2, cp = b & 0x1F, min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3, cp = b & 0x0F, min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4, cp = b & 0x07, min = 0x10000;
        } else {
            ++i;  // stray continuation byte or invalid lead
            continue;
        }
        // k counts the bytes accepted so far, the lead included.
        size_t k = 1;
        for (; k < len && i + k < s.size(); ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) break;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (k < len) {
            // The byte that broke the sequence is not consumed: E2 82 41 skips two bytes and still
            // yields 'A'.
            i += k;  // truncated sequence: skip what was read, resync on the next byte
            continue;
        }
        i += len;
        // The whole sequence is dropped, not just its lead: E0 80 80 gives 0, below the minimum
        // 0x800, and ED A0 80 gives the surrogate D800.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) continue;
        out.push_back(cp);
    }
    return out;
}

// Writes cp unchecked, so the caller must pass a valid code point. U+20AC takes the three-byte
// branch and becomes E2 82 AC.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Counts every byte that is not a continuation byte, without validating; it agrees with Decode's
// length on well-formed text.
size_t CodePointCount(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

size_t PreviousBoundary(std::string_view s, size_t pos) {
    if (pos == 0) return 0;
    size_t p = PrevStart(s, pos);
    char32_t cp = At(s, p);
    // Extenders and joiners belong to what comes before them.
    while (p > 0 && (IsExtender(cp) || cp == kZeroWidthJoiner)) {
        p = PrevStart(s, p);
        cp = At(s, p);
    }
    if (IsRegionalIndicator(cp) && p > 0) {
        // Flags are pairs: count the indicators before this one to find the pair it closes.
        size_t q = p, run = 0;
        while (q > 0) {
            size_t r = PrevStart(s, q);
            if (!IsRegionalIndicator(At(s, r))) break;
            q = r;
            ++run;
        }
        // An odd run means this indicator is the second of its pair. With four indicators (16
        // bytes) and pos 16, p is 12 and run 3, so the result is 8; with three and pos 12, run is
        // 2 and the last one stands alone at 8.
        if (run % 2 == 1) p = PrevStart(s, p);
        return p;
    }
    // A joiner before the base glues it to the emoji before that.
    while (p > 0) {
        size_t j = PrevStart(s, p);
        // Each turn steps over one joiner and the piece before it, extenders included. Two
        // four-byte emoji around a joiner take 11 bytes: from 11, p is 7, the joiner is at 4, and
        // the result is 0.
        if (At(s, j) != kZeroWidthJoiner || j == 0) break;
        p = PrevStart(s, j);
        cp = At(s, p);
        while (p > 0 && IsExtender(cp)) {
            p = PrevStart(s, p);
            cp = At(s, p);
        }
    }
    return p;
}

size_t NextBoundary(std::string_view s, size_t pos) {
    if (pos >= s.size()) return s.size();
    char32_t cp = 0;
    size_t p = pos + DecodeAt(s, pos, cp);
    if (IsRegionalIndicator(cp)) {
        char32_t next = 0;
        // At most one more indicator is taken, so pos must be at the start of a pair for flags to
        // stay whole.
        if (p < s.size() && (DecodeAt(s, p, next), IsRegionalIndicator(next))) p += DecodeAt(s, p, next);
        return p;
    }
    while (p < s.size()) {
        char32_t next = 0;
        size_t len = DecodeAt(s, p, next);
        if (IsExtender(next)) {
            p += len;
        } else if (next == kZeroWidthJoiner) {
            p += len;
            // Whatever follows a joiner is taken with it, and the loop goes on to that piece's own
            // extenders and joiners.
            if (p < s.size()) p += DecodeAt(s, p, next);
        } else {
            break;
        }
    }
    return p;
}

}  // namespace base::utf8
