// A decimal number that must fill the whole text: digits with an optional '-', fraction and exponent, as
// std::from_chars reads them (no leading '+', no spaces, no hexadecimal).
#pragma once

#include <string_view>

namespace base {

bool ParseDouble(std::string_view text, double& out);

namespace detail {
// The same over strtod, for standard libraries without a floating-point from_chars (the browser build's);
// public so that native tests hold it to the same cases.
bool ParseDoubleWithStrtod(std::string_view text, double& out);
}  // namespace detail

}  // namespace base
