// The message window's sentences, in all three languages, broken into lines with the game's font at the
// window's width and at narrower ones: Korean only at spaces, no closing punctuation at the start of a line,
// no opening bracket at its end, and no last line with a single character on it (a lone "。" or "ん。").
#include <string>
#include <string_view>
#include <vector>

#include "GameSceneFixture.h"
#include "base/Utf8.h"
#include "dialogs/InfoTexts.h"
#include "engine/render/Renderer.h"

namespace game_test {
namespace {

using pelora::Wordings;
namespace texts = pelora::info_texts;

bool Among(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}
constexpr std::u32string_view kClosing = U"。，、！？」』）!?.,:;";
constexpr std::u32string_view kOpening = U"「『（(";

bool IsHangul(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7AF;
}

std::vector<std::string> Paragraphs(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        out.emplace_back(text.substr(start, end - start));
    out.emplace_back(text.substr(start));
    return out;
}

using MessageLinesTest = GameSceneTest;

TEST_F(MessageLinesTest, EveryMessageBreaksAsItsReadersExpect) {
    Boot();
    std::vector<const Wordings*> messages = {
        &texts::kSaveOverwrite,     &texts::kDeleteSave,      &texts::kLoadEmpty,     &texts::kLoadDamaged,
        &texts::kFailedSearch,      &texts::kWarningReset,    &texts::kWarningExit,   &texts::kFailDelete,
        &texts::kLimitItemMaxcount, &texts::kCompletePicture, &texts::kCompleteMovie, &texts::kMovieFail};
    for (int kind = 0; kind < 5; ++kind) messages.push_back(texts::DeleteAllItems(kind));
    engine::Renderer& renderer = H().Host().Renderer();
    int broken = 0;
    // The widest Korean word of the messages takes about 240 pixels, so none has to be cut.
    for (const Wordings* words : messages) {
        for (int language : {2, 1, 0}) {
            for (const std::string& paragraph : Paragraphs(words->For(language))) {
                for (float width : {520.0f, 380.0f, 260.0f}) {
                    const std::vector<std::string> lines = renderer.TextLines(paragraph, 30, width);
                    SCOPED_TRACE(paragraph + " at " + std::to_string(static_cast<int>(width)));
                    ASSERT_FALSE(lines.empty());
                    broken += lines.size() > 1;
                    const std::vector<char32_t> all = base::utf8::Decode(paragraph);
                    const bool korean = std::any_of(all.begin(), all.end(), IsHangul);
                    std::string joined;
                    for (size_t i = 0; i < lines.size(); ++i) {
                        const std::vector<char32_t> cps = base::utf8::Decode(lines[i]);
                        if (cps.empty()) continue;
                        EXPECT_FALSE(i > 0 && Among(cps.front(), kClosing))
                            << "line " << i << ": " << lines[i];
                        EXPECT_FALSE(i + 1 < lines.size() && Among(cps.back(), kOpening))
                            << "line " << i << ": " << lines[i];
                        if (korean) joined += (i ? " " : "") + lines[i];
                    }
                    // Korean lines end only where the sentence has a space (its words stay whole).
                    EXPECT_TRUE(!korean || joined == paragraph) << joined;
                    if (lines.size() > 1) {
                        int letters = 0;
                        for (char32_t c : base::utf8::Decode(lines.back()))
                            letters += c != ' ' && !Among(c, kClosing);
                        EXPECT_GE(letters, 2) << "the last line is " << lines.back();
                    }
                }
            }
        }
    }
    EXPECT_GT(broken, 40) << "the narrow widths break most sentences";
}

}  // namespace
}  // namespace game_test
