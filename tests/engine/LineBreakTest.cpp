// Line breaking by the rules of the game's languages, with every character 10 units wide (spaces 5), so the
// cases read as character counts: Korean and English at spaces, Japanese and Chinese between characters,
// no closing punctuation at a line's start and no opening bracket at its end, emoji sequences whole, and no
// last line holding a single character.
#include "engine/render/LineBreak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Utf8.h"

namespace {

std::vector<std::string> Break(const std::string& text, int width) {
    const std::vector<char32_t> cps = base::utf8::Decode(text);
    const auto advance = [](char32_t c) { return c == ' ' ? 5 : c == 0x200D || c == 0xFE0F ? 0 : 10; };
    std::vector<std::string> lines;
    for (const engine::LineRange& r :
         engine::BreakLines(std::u32string_view(cps.data(), cps.size()), width, advance)) {
        std::string line;
        for (size_t k = r.begin; k < r.end; ++k) base::utf8::Append(line, cps[k]);
        lines.push_back(line);
    }
    return lines;
}

struct BreakCase {
    const char* name;
    const char* text;
    int width;
    std::vector<std::string> lines;
};

// Each case: {name, text, width, lines}.
const BreakCase kCases[] = {
    // Korean keeps its words whole: never "삭제됩니 / 다.".
    {"KoreanAtSpaces",
     "저장되지 않은 데이터는 모두 삭제됩니다.",
     170,
     {"저장되지 않은 데이터는 모두", "삭제됩니다."}},
    {"KoreanQuestion", "데이터를 삭제하겠습니까?", 100, {"데이터를", "삭제하겠습니까?"}},
    // A Korean word wider than the line is cut where it overflows; "다." alone is balanced away.
    {"KoreanLongWord", "아이템개수가최대입니다.", 50, {"아이템개", "수가최대", "입니다."}},
    {"EnglishAtSpaces", "Do you want to overwrite it?", 130, {"Do you want to", "overwrite it?"}},
    {"EnglishLongWord", "Supercalifragilistic", 100, {"Supercalif", "ragilistic"}},
    // Japanese breaks between characters, but "。" never starts a line, and "ん。" does not stand alone: the
    // two lines are balanced (and the long-vowel mark stays with its kana).
    {"JapaneseNoLoneStop",
     "セーブされているデータがありません。",
     175,
     {"セーブされているデー", "タがありません。"}},
    {"JapaneseStopNotAtLineStart", "データを削除しますか？", 100, {"データを削除", "しますか？"}},
    // Chinese: a question mark that would fall onto its own line takes characters along, evenly.
    {"ChineseNoLoneQuestionMark", "确定删除本套造型吗？", 95, {"确定删除本", "套造型吗？"}},
    {"ChineseCommas",
     "五官，头顶发，发色，背景不支持删除。",
     60,
     {"五官，头顶", "发，发色，", "背景不支持", "删除。"}},
    // An opening bracket goes down with the word it opens; closing ones and stops stay up.
    {"OpeningBracketNotAtLineEnd", "ボタン「はい」を押す", 40, {"ボタン", "「はい」", "を押す"}},
    {"ClosingBracketsAndStopsStayUp", "「はい」。「いいえ」。", 60, {"「はい」。", "「いいえ」。"}},
    // Numbers beside CJK characters break around them, not inside them.
    {"DigitsInJapanese",
     "1から200までの数字を入力してください。",
     100,
     {"1から200ま", "での数字を入力", "してください。"}},
    // An emoji sequence joined by zero-width joiners is one unit.
    {"EmojiSequenceWhole", "ab👩\u200D👩\u200D👧cd", 40, {"ab", "👩\u200D👩\u200D👧", "cd"}},
    // Spaces where a line wraps are dropped; a short text stays one line.
    {"SpacesAtTheBreakDropped", "one    two", 30, {"one", "two"}},
    {"FitsOnOneLine", "无保存造型。", 200, {"无保存造型。"}},
    {"Empty", "", 100, {""}},
};

class LineBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakTest, BreaksWhereReadersExpect) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(Break(c.text, c.width), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Languages, LineBreakTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
