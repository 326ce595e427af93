#include "engine/render/LineBreak.h"

#include <algorithm>
#include <initializer_list>

namespace engine {
namespace {

bool IsSpace(char32_t c) {
    return c == ' ' || c == 0x3000;  // the ideographic space breaks as a space does
}

bool OneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

// Characters no line may start with: closing brackets and quotes, stops and commas, question and
// exclamation marks, colons, the middle dot, the long-vowel mark, iteration marks and small kana.
bool NoLineStart(char32_t c) {
    return OneOf(c,
                 U"!),.:;?]}%'\u00BB\u2019\u201D\u2026\u2025\u203C\u2047\u2048\u2049\u30FB\u30FC"
                 U"\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B\u301E\u301F"
                 U"\u303B\u309D\u309E\u30FD\u30FE\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085"
                 U"\u3087\u308E\u3095\u3096\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7"
                 U"\u30EE\u30F5\u30F6\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60"
                 U"\uFF61\uFF63\uFF64");
}

// Characters no line may end with: opening brackets and quotes.
bool NoLineEnd(char32_t c) {
    return OneOf(c,
                 U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D"
                 U"\uFF08\uFF3B\uFF5B\uFF5F\uFF62");
}

// Pieces that belong to the character before them: joiners, variation selectors, combining marks, emoji
// skin tones and tags.
bool Attaches(char32_t c) {
    return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x0300 && c <= 0x036F) ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) || c == 0x20E3;
}

// Characters between which a line may break without a space: CJK ideographs, kana and CJK punctuation,
// full-width forms and emoji. Hangul is not among them: Korean words are kept whole and break at spaces.
bool BreaksAround(char32_t c) {
    return (c >= 0x2E80 && c <= 0x312F) || (c >= 0x3190 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0x2600 && c <= 0x27BF) ||
           (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Whether a line may end between text[i - 1] and text[i] (0 < i < size).
bool MayBreakBefore(std::u32string_view text, size_t i) {
    const char32_t next = text[i];
    if (IsSpace(next) || NoLineStart(next) || Attaches(next)) return false;
    if (text[i - 1] == 0x200D) return false;
    // An opening bracket keeps what follows it, spaces in between included.
    size_t k = i;
    while (k > 0 && IsSpace(text[k - 1])) --k;
    if (k > 0 && NoLineEnd(text[k - 1])) return false;
    if (k < i) return true;  // after spaces
    return BreaksAround(text[i - 1]) || BreaksAround(next);
}

std::vector<LineRange> Greedy(std::u32string_view text, const std::vector<bool>& breakable, int width,
                              const std::vector<int>& advances) {
    std::vector<LineRange> lines;
    const size_t n = text.size();
    size_t start = 0;
    while (true) {
        // The longest run from start that fits; spaces at its end hang past the width.
        int used = 0;
        size_t i = start, lastBreak = 0;
        while (i < n) {
            if (i > start && breakable[i]) lastBreak = i;
            if (!IsSpace(text[i]) && used + advances[i] > width && i > start) break;
            used += advances[i];
            ++i;
        }
        if (i >= n) {
            lines.push_back({start, n});
            break;
        }
        size_t cut = lastBreak > start ? lastBreak : i;
        if (cut == i) {
            // No break opportunity: cut the word where it overflows, but keep closing punctuation and
            // attached pieces with the character before them.
            while (cut > start + 1 &&
                   (NoLineStart(text[cut]) || Attaches(text[cut]) || text[cut - 1] == 0x200D))
                --cut;
        }
        lines.push_back({start, cut});
        start = cut;
        while (start < n && IsSpace(text[start])) ++start;
        if (start >= n) break;
    }
    for (LineRange& l : lines)
        while (l.end > l.begin && IsSpace(text[l.end - 1])) --l.end;
    return lines;
}

// A last line with a single character on it, besides spaces and punctuation.
bool EndsInWidow(std::u32string_view text, const std::vector<LineRange>& lines) {
    if (lines.size() < 2) return false;
    int letters = 0;
    for (size_t k = lines.back().begin; k < lines.back().end; ++k) {
        const char32_t c = text[k];
        if (!IsSpace(c) && !NoLineStart(c) && !NoLineEnd(c) && !Attaches(c)) ++letters;
    }
    return letters <= 1;
}

}  // namespace

std::vector<LineRange> BreakLines(std::u32string_view text, int width,
                                  const std::function<int(char32_t)>& advance) {
    if (text.empty()) return {LineRange{}};
    std::vector<int> advances(text.size());
    std::vector<bool> breakable(text.size(), false);
    for (size_t i = 0; i < text.size(); ++i) {
        advances[i] = advance(text[i]);
        if (i > 0) breakable[i] = MayBreakBefore(text, i);
    }
    std::vector<LineRange> lines = Greedy(text, breakable, width, advances);
    if (!EndsInWidow(text, lines)) return lines;
    // Balance: the narrowest width that still needs no more lines spreads the text evenly over them.
    int low = 1, high = width;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (Greedy(text, breakable, mid, advances).size() <= lines.size())
            high = mid;
        else
            low = mid + 1;
    }
    std::vector<LineRange> balanced = Greedy(text, breakable, high, advances);
    return balanced.size() == lines.size() ? balanced : lines;
}

}  // namespace engine
