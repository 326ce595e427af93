// HTTP dates, as the "Date" response header carries them: the preferred form "Sun, 06 Nov 1994 08:49:37 GMT"
// and the two obsolete forms every recipient must still accept, "Sunday, 06-Nov-94 08:49:37 GMT" and the C
// library's "Sun Nov  6 08:49:37 1994". All three are in UTC.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The instant a header value names, or nothing when it is not an HTTP date (a wrong name or separator, a day
// that the month does not have, a time out of range). A two-digit year is read as the year with those last
// digits that lies at most 50 years after `now`, as the HTTP rules say.
std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text, std::chrono::sys_seconds now);

// "2024-06-11 08:30:00 UTC", for the log.
std::string FormatUtc(std::chrono::sys_seconds instant);

}  // namespace engine
