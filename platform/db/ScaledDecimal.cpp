/*
 * Turns a scaled integer into decimal text and back, without floating point wherever the text is
 * plain digits. Reading first tries an exact digit parser; only text it refuses goes to a
 * conversion through double, which takes more forms but holds fewer digits exactly. Writing works
 * on the digit string alone. Both directions take the decimal separator from the current format
 * settings.
 */
#include "platform/db/ScaledDecimal.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/rtl/SysUtils.h"

namespace db {

namespace {

bool TryPowerOfTen(int exponent, int64_t& power) {
    power = 1;
    for (int i = 0; i < exponent; ++i) {
        // Tested before multiplying, so the product cannot overflow: 10^18 is the largest power
        // that fits, and an exponent of 19 gives false.
        if (power > std::numeric_limits<int64_t>::max() / 10) return false;
        power *= 10;
    }
    return true;
}

// Plain decimal text: blanks, sign, digits, separator, digits, blanks.
// Read digit by digit so that 18-digit values stay exact.
bool TryPlainDecimal(const std::string& text, int scale, int64_t& value) {
    const char separator = rtl::FormatSettings().DecimalSeparator;
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';

    uint64_t magnitude = 0;
    int digits = 0, fractionDigits = 0;
    bool inFraction = false, roundUp = false;
    for (; i < text.size() && text[i] != ' '; ++i) {
        const char c = text[i];
        if (c == separator && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        ++digits;
        if (inFraction && fractionDigits >= scale) {  // beyond the scale: only rounds
            // The first digit past the scale alone decides: at scale 2, 1.005 gives 100 and rounds
            // up to 101, while 1.0049 stays 100.
            if (fractionDigits == scale) roundUp = c >= '5';
            ++fractionDigits;
            continue;
        }
        // Leaves room for a digit of 9 after the multiplication, so the unsigned sum cannot wrap.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - 9) / 10) return false;
        magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        if (inFraction) ++fractionDigits;
    }
    if (text.find_first_not_of(' ', i) != std::string::npos || digits == 0) return false;

    for (int f = fractionDigits; f < scale; ++f) {
        if (magnitude > std::numeric_limits<uint64_t>::max() / 10) return false;
        magnitude *= 10;
    }
    if (roundUp) ++magnitude;
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // A negative value may reach 2^63, one more than a positive one, and is negated while unsigned
    // because that magnitude has no positive int64_t.
    if (magnitude > limit + (negative ? 1 : 0)) return false;
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

}  // namespace

// Built in place: an export writes one for every NUMERIC value.
std::string ScaledToText(int64_t value, int scale) {
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char digits[24];
    const size_t count = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    std::string text;
    if (negative) text += '-';
    if (scale <= 0) return text.append(digits, count);

    const auto fractionDigits = static_cast<size_t>(scale);
    // The digits with zeros in front, so that at least one stands before the point.
    std::string padded(count <= fractionDigits ? fractionDigits + 1 - count : 0, '0');
    padded.append(digits, count);
    // Value 5 at scale 3 is padded to 0005 and gives 0.005; 1250 at scale 2 splits into 12 and 50
    // and gives 12.5.
    const size_t wholeDigits = padded.size() - fractionDigits;
    text.append(padded, 0, wholeDigits);
    size_t fractionEnd = padded.size();
    while (fractionEnd > wholeDigits && padded[fractionEnd - 1] == '0') --fractionEnd;
    if (fractionEnd > wholeDigits) {
        text += rtl::FormatSettings().DecimalSeparator;
        text.append(padded, wholeDigits, fractionEnd - wholeDigits);
    }
    return text;
}

bool TryTextToScaled(const std::string& text, int scale, int64_t& value) {
    if (TryPlainDecimal(text, scale, value)) return true;
    // Other forms the float conversion takes (an exponent, say).
    double number = 0;
    int64_t power = 1;
    if (!rtl::TryStrToFloat(text, number) || !TryPowerOfTen(scale, power)) return false;
    const double scaled = std::round(number * static_cast<double>(power));
    // Written as a negation so that NaN is refused too; the bound lies below 2^63, which keeps the
    // cast defined.
    if (!(std::fabs(scaled) < 9.2e18)) return false;
    value = static_cast<int64_t>(scaled);
    return true;
}

}  // namespace db
