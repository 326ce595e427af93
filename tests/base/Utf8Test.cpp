// The UTF-8 checks that keep broken text out of records (reader) and repair it on the way in (writer).
#include <gtest/gtest.h>

#include "base/Utf8.h"

namespace base::utf8 {
namespace {

TEST(Utf8, WellFormedAndIllFormedSequences) {
    struct Case {
        std::string text;
        bool valid;
    };
    for (const Case& c : {
             Case{"", true},
             Case{"plain ascii", true},
             Case{"\xC3\xA4", true},           // ä
             Case{"\xE2\x82\xAC", true},       // €
             Case{"\xF0\x9F\x98\x80", true},   // 😀
             Case{"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
             Case{"\xC0\xAF", false},          // overlong '/'
             Case{"\xE0\x80\xAF", false},      // overlong
             Case{"\xED\xA0\x80", false},      // surrogate U+D800
             Case{"\xF4\x90\x80\x80", false},  // above U+10FFFF
             Case{"\xF5\x80\x80\x80", false},
             Case{"\x80", false},      // lone continuation
             Case{"\xE2\x82", false},  // cut short
             Case{"\xFF", false},
         }) {
        EXPECT_EQ(IsValid(c.text), c.valid) << testing::PrintToString(c.text);
    }
}

// The ASCII fast paths read words; a bad byte must be found at every position of strings around word sizes.
TEST(Utf8, BadByteFoundAtEveryPosition) {
    for (size_t length = 1; length <= 40; ++length) {
        for (size_t at = 0; at < length; ++at) {
            std::string text(length, 'a');
            text[at] = '\x80';
            EXPECT_FALSE(IsValid(text)) << length << " " << at;
            text[at] = 'b';
            EXPECT_TRUE(IsValid(text));
        }
    }
}

TEST(Utf8, RepairReplacesEachIllFormedPartOnce) {
    EXPECT_EQ(ToValid("ok"), "ok");
    EXPECT_EQ(ToValid("a\xE2\x82z"), "a\xEF\xBF\xBDz") << "a cut sequence is one replacement";
    EXPECT_EQ(ToValid("\xFF\xFE"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(ToValid("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD") << "surrogates byte by byte";
    EXPECT_TRUE(IsValid(ToValid("x\xC0\xAF\xF0\x9F\x98")));
}

}  // namespace
}  // namespace base::utf8
