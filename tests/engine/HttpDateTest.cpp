// HTTP dates in their three forms, and what is not one.
#include <gtest/gtest.h>

#include "engine/net/HttpDate.h"

namespace {

using namespace std::chrono;

sys_seconds At(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    return sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss};
}

const sys_seconds kNow = At(2024, 6, 11, 12, 0, 0);

struct Good {
    const char* text;
    sys_seconds instant;
};

TEST(HttpDate, ReadsTheThreeForms) {
    const Good cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", At(1994, 11, 6, 8, 49, 37)},
        {"Sunday, 06-Nov-94 08:49:37 GMT", At(1994, 11, 6, 8, 49, 37)},
        {"Sun Nov  6 08:49:37 1994", At(1994, 11, 6, 8, 49, 37)},
        {"Sun Nov 16 08:49:37 1994", At(1994, 11, 16, 8, 49, 37)},
        {"Thu, 29 Feb 2024 23:59:59 GMT", At(2024, 2, 29, 23, 59, 59)},
        // Around the header value the field may carry blanks.
        {"  Tue, 11 Jun 2024 08:30:00 GMT \t", At(2024, 6, 11, 8, 30, 0)},
        // A leap second is the first second of the next minute.
        {"Sat, 31 Dec 2016 23:59:60 GMT", At(2017, 1, 1, 0, 0, 0)},
        // Two-digit years: at most 50 years ahead of now, otherwise the century before.
        {"Tuesday, 11-Jun-24 08:30:00 GMT", At(2024, 6, 11, 8, 30, 0)},
        {"Friday, 11-Jun-74 08:30:00 GMT", At(2074, 6, 11, 8, 30, 0)},
        {"Monday, 11-Jun-75 08:30:00 GMT", At(1975, 6, 11, 8, 30, 0)},
    };
    for (const Good& c : cases) {
        const auto parsed = engine::ParseHttpDate(c.text, kNow);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.instant) << c.text;
    }
}

TEST(HttpDate, ATwoDigitYearNearTheEndOfACenturyLooksAhead) {
    const auto parsed = engine::ParseHttpDate("Tuesday, 01-Jan-01 00:00:00 GMT", At(2099, 6, 1, 0, 0, 0));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, At(2101, 1, 1, 0, 0, 0));
}

TEST(HttpDate, RefusesWhatIsNotAnHttpDate) {
    for (const char* text : {
             "",
             "yesterday",
             "Sun, 06 Nov 1994 08:49:37",      // no zone
             "Sun, 06 Nov 1994 08:49:37 UTC",  // another zone name
             "Sun, 6 Nov 1994 08:49:37 GMT",   // a one-digit day in the preferred form
             "Sun, 06 nov 1994 08:49:37 GMT",  // names are case-sensitive
             "Sun, 31 Nov 1994 08:49:37 GMT",  // a day November lacks
             "Thu, 29 Feb 2023 08:49:37 GMT",  // not a leap year
             "Sun, 06 Nov 1994 24:00:00 GMT",  // hour out of range
             "Sun, 06 Nov 1994 08:60:00 GMT",  // minute out of range
             "Sun, 06 Nov 1994 08:49:61 GMT",  // second out of range
             "Xyz, 06 Nov 1994 08:49:37 GMT",  // no such day
             "Sun, 06 Nov 1994 08:49:37 GMT x",
             "Sun, 06-Nov-94 08:49:37 GMT",  // the short day name in the obsolete form
             "Sun Nov 6 08:49:37 1994",      // the C form pads a one-digit day with a space
             "1718094600",
         })
        EXPECT_FALSE(engine::ParseHttpDate(text, kNow)) << '"' << text << '"';
}

TEST(HttpDate, FormatsForTheLog) {
    EXPECT_EQ(engine::FormatUtc(At(2024, 6, 1, 8, 5, 9)), "2024-06-01 08:05:09 UTC");
}

}  // namespace
