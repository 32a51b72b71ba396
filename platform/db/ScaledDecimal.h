// Exact text form of a scaled NUMERIC/DECIMAL value (an integer with `scale`
// digits after the point), with the locale's decimal separator.
#pragma once

#include <cstdint>
#include <string>

namespace db {

// Trailing zeros of the fraction are dropped, and the separator with them.
std::string ScaledToText(int64_t value, int scale);
// Rounds half away from zero to `scale` digits; false when the text is no number
// or does not fit.
bool TryTextToScaled(const std::string& text, int scale, int64_t& value);

}  // namespace db
