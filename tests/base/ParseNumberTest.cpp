// Decimal numbers read the same way with and without a floating-point from_chars: the browser build reads
// script numbers over strtod, and must accept and refuse exactly what the native build does.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/ParseNumber.h"

namespace {

struct Case {
    const char* text;
    bool accepted;
};

const Case kCases[] = {
    {"0", true},    {"-0.25", true}, {"1.5", true},       {"1e3", true},           {"2.5E-2", true},
    {".5", true},   {"5.", true},    {"123456789", true}, {"inf", true},           {"nan", true},
    {"", false},    {"-", false},    {"+1", false},       {" 1", false},           {"1 ", false},
    {"\t2", false}, {"0x10", false}, {"1.5x", false},     {"abc", false},          {"1e400", false},
    {"1,5", false}, {"--1", false},  {"1e", false},       {"\xEF\xBC\x91", false},
};

TEST(ParseNumber, TheStrtodPathAcceptsAndReadsWhatFromCharsDoes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        double native = -7, portable = -7;
        EXPECT_EQ(base::ParseDouble(c.text, native), c.accepted);
        EXPECT_EQ(base::detail::ParseDoubleWithStrtod(c.text, portable), c.accepted);
        if (!c.accepted) continue;
        if (std::isnan(native))
            EXPECT_TRUE(std::isnan(portable));
        else
            EXPECT_EQ(native, portable);
    }
}

TEST(ParseNumber, ARefusedTextLeavesTheOutputAlone) {
    double out = 42;
    EXPECT_FALSE(base::detail::ParseDoubleWithStrtod("1.5x", out));
    EXPECT_FALSE(base::detail::ParseDoubleWithStrtod("1e400", out));
    EXPECT_EQ(out, 42);
}

}  // namespace
