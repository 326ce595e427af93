// Time-stamp names of recorded movies: local date and time as "yyyyMMddHHmmss".
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace capture {

using WallClock = std::function<std::chrono::system_clock::time_point()>;

// Four-digit year, then month, day, hour (24-hour clock), minutes and seconds, two digits each, local time.
std::string MovieTimeStamp(std::chrono::system_clock::time_point when);

}  // namespace capture
