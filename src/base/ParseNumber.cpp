#include "base/ParseNumber.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace base {

bool ParseDouble(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
#else
    return detail::ParseDoubleWithStrtod(text, out);
#endif
}

namespace detail {

bool ParseDoubleWithStrtod(std::string_view text, double& out) {
    // strtod reads the same numbers once what it accepts beyond them (spaces, '+', hexadecimal) is turned
    // away. The game keeps the "C" locale, so the decimal point is '.'.
    if (text.empty() || text.front() == '+' || text.find_first_of(" \t\n\r\f\vxX") != std::string_view::npos)
        return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

}  // namespace detail

}  // namespace base
