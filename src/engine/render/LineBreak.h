// Line breaking for the game's texts, as readers of Korean, Japanese, Chinese and English expect it: Korean
// and English break at spaces, Japanese and Chinese between any two characters; no line starts with closing
// punctuation (。，、！？」』）! ? . , and the like, small kana and the long-vowel mark) and none ends with
// an opening bracket; emoji sequences stay whole; and a paragraph whose last line would hold a single
// character (a lone "。" or "ん。") is balanced into lines of even length instead.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// One line of a broken paragraph: code points [begin, end), without the spaces at either end of a wrapped
// line (the first line keeps its leading spaces).
struct LineRange {
    size_t begin = 0, end = 0;
    bool operator==(const LineRange&) const = default;
};

// Cuts one paragraph (no line feeds) into lines no wider than `width`, measuring each code point with
// `advance`. A word wider than a line is cut where it overflows.
std::vector<LineRange> BreakLines(std::u32string_view text, int width,
                                  const std::function<int(char32_t)>& advance);

}  // namespace engine
