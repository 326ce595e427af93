/*
 * Turns the text of an HTTP date into a UTC instant by trying three fixed layouts in turn, and
 * writes an instant back as text. A small reader eats the text from the left and remembers a
 * failure, so each layout lists its steps unchecked and asks once at the end whether everything
 * matched. The fields then pass one shared range check that builds the instant. Malformed text
 * gives an empty result.
 */
#include "engine/net/HttpDate.h"

#include <array>
#include <cstdio>

namespace engine {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kLongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};
// The order matters: index plus one is the month number, so "Nov" at index 10 gives 11.
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads the text from left to right; every step fails for good once one has failed.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool Literal(std::string_view word) {
        // substr stops at the end of the text, so a rest shorter than the word just compares
        // unequal.
        if (!ok_ || rest_.substr(0, word.size()) != word) return ok_ = false;
        rest_.remove_prefix(word.size());
        return true;
    }
    // One of the names; returns its index.
    template <size_t N>
    int OneOf(const std::array<std::string_view, N>& names) {
        for (size_t i = 0; i < N && ok_; ++i)
            if (rest_.substr(0, names[i].size()) == names[i]) {
                rest_.remove_prefix(names[i].size());
                return static_cast<int>(i);
            }
        // An earlier failure skips the loop and lands here too. The -1 makes a month of 0, which
        // is not used because the layouts test Done() before building an instant.
        ok_ = false;
        return -1;
    }
    // Exactly `count` digits.
    int Digits(size_t count) {
        int value = 0;
        for (size_t i = 0; i < count && ok_; ++i) {
            // A failure returns 0 and drops the digits read so far.
            if (rest_.empty() || rest_[0] < '0' || rest_[0] > '9') return ok_ = false;
            value = value * 10 + (rest_[0] - '0');
            rest_.remove_prefix(1);
        }
        return value;
    }
    // Leftover characters count as a mismatch, so a valid date with text after it is refused.
    bool Done() const { return ok_ && rest_.empty(); }
    bool Ok() const { return ok_; }
    // The next character, without taking it.
    char Peek() const { return rest_.empty() ? '\0' : rest_[0]; }

private:
    std::string_view rest_;
    bool ok_ = true;
};

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

void TimeOfDay(Reader& r, Fields& f) {
    f.hour = r.Digits(2);
    r.Literal(":");
    f.minute = r.Digits(2);
    r.Literal(":");
    f.second = r.Digits(2);
}

std::optional<sys_seconds> Instant(const Fields& f) {
    // year_month_day can hold a day that does not exist, such as 30 February; ok() below finds it.
    const year_month_day date{year{f.year}, month{static_cast<unsigned>(f.month)},
                              day{static_cast<unsigned>(f.day)}};
    // A leap second (60) is allowed by the grammar; it reads as the first second of the next minute.
    if (!date.ok() || f.hour > 23 || f.minute > 59 || f.second > 60) return std::nullopt;
    // Plain addition carries a second of 60 over: 23:59:60 becomes 00:00:00 of the next day.
    return sys_days{date} + hours{f.hour} + minutes{f.minute} + seconds{f.second};
}

// "Sun, 06 Nov 1994 08:49:37 GMT"
std::optional<sys_seconds> FixDate(std::string_view text) {
    Reader r(text);
    Fields f;
    // The weekday has to be a known name, but its index is not used.
    r.OneOf(kDays);
    r.Literal(", ");
    f.day = r.Digits(2);
    r.Literal(" ");
    f.month = r.OneOf(kMonths) + 1;
    r.Literal(" ");
    f.year = r.Digits(4);
    r.Literal(" ");
    TimeOfDay(r, f);
    r.Literal(" GMT");
    return r.Done() ? Instant(f) : std::nullopt;
}

// "Sunday, 06-Nov-94 08:49:37 GMT"
std::optional<sys_seconds> Rfc850Date(std::string_view text, sys_seconds now) {
    Reader r(text);
    Fields f;
    r.OneOf(kLongDays);
    r.Literal(", ");
    f.day = r.Digits(2);
    r.Literal("-");
    f.month = r.OneOf(kMonths) + 1;
    r.Literal("-");
    const int twoDigits = r.Digits(2);
    r.Literal(" ");
    TimeOfDay(r, f);
    r.Literal(" GMT");
    if (!r.Done()) return std::nullopt;
    // The year with these last two digits that is at most 50 years ahead of now.
    const int nowYear = static_cast<int>(year_month_day{floor<days>(now)}.year());
    // With now in 2024, "94" starts as 2094, which is past 2074, and drops to 1994. With now in
    // 2080, "10" starts as 2010 and rises to 2110, still within 2130.
    f.year = nowYear - nowYear % 100 + twoDigits;
    if (f.year > nowYear + 50) f.year -= 100;
    if (f.year + 100 <= nowYear + 50) f.year += 100;
    return Instant(f);
}

// "Sun Nov  6 08:49:37 1994" (a one-digit day is led by a space)
std::optional<sys_seconds> AscTimeDate(std::string_view text) {
    Reader r(text);
    Fields f;
    r.OneOf(kDays);
    r.Literal(" ");
    f.month = r.OneOf(kMonths) + 1;
    r.Literal(" ");
    // One space was taken above; a second one here means a one-digit day.
    if (r.Peek() == ' ') {
        r.Literal(" ");
        f.day = r.Digits(1);
    } else {
        f.day = r.Digits(2);
    }
    r.Literal(" ");
    TimeOfDay(r, f);
    r.Literal(" ");
    f.year = r.Digits(4);
    return r.Done() ? Instant(f) : std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<sys_seconds> ParseHttpDate(std::string_view text, sys_seconds now) {
    text = Trimmed(text);
    // The order does not change the result: what follows the weekday's first three letters (a
    // comma, more letters or a space) fits one layout at most.
    if (auto instant = FixDate(text)) return instant;
    if (auto instant = Rfc850Date(text, now)) return instant;
    return AscTimeDate(text);
}

std::string FormatUtc(sys_seconds instant) {
    // floor rounds towards the past, so the time of day is not negative before 1970 either: one
    // second before the epoch gives 1969-12-31 23:59:59.
    const auto dayStart = floor<days>(instant);
    const year_month_day date{dayStart};
    const hh_mm_ss time{instant - dayStart};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d UTC", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace engine
