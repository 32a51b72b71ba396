// Format: the run-time library's formatting of a text with one argument.
#pragma once

#include <cstdint>
#include <string>

namespace rtl {

// %s with a text argument.
std::string Format(const std::string& fmt, const std::string& arg);
// %d %u %x with an integer argument: width, "-" alignment, precision up to 16, %%.
// Raises EConvertError "Format '%s' invalid or incompatible with argument" or
// "No argument for format '%s'" (the placeholder, cut to 31 characters).
std::string Format(const std::string& fmt, int32_t arg);
// Two %s arguments, for messages such as "%s: %s".
std::string Format(const std::string& fmt, const std::string& a, const std::string& b);

}  // namespace rtl
