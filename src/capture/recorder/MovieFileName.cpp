/*
 * Formats a point in time as a 14-digit local time stamp, exact to the second.
 */
#include "capture/recorder/MovieFileName.h"

#include <cstdio>
#include <ctime>

namespace capture {

std::string MovieTimeStamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    // tm counts years from 1900 and months from 0, so 125 and 0 print as 202501.
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace capture
