/*
 * Converts between double and text with the locale's decimal separator. Reading goes through
 * ToCanonicalNumber, which checks the whole text and rewrites it in C form for from_chars. Writing
 * lets snprintf round to scientific notation, then takes that text apart into digits and exponent
 * and lays them out again.
 */
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

constexpr int kSignificantDigits = 15;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Blanks around, a sign, digits with at most one locale decimal separator, an
// optional exponent. Returns the number in C form ("." as the separator), or
// empty when the text is no number.
std::string ToCanonicalNumber(const std::string& s, char separator)
{
    // Only spaces are trimmed; a tab makes the text no number.
    std::string::size_type pos = s.find_first_not_of(' ');
    std::string::size_type end = s.find_last_not_of(' ');
    if (pos == std::string::npos)
        return {};
    ++end;
    std::string out;
    if (s[pos] == '+' || s[pos] == '-')
        out += s[pos++];
    int digits = 0;
    for (; pos < end && IsDigit(s[pos]); ++pos, ++digits)
        out += s[pos];
    if (pos < end && s[pos] == separator) {
        out += '.';
        for (++pos; pos < end && IsDigit(s[pos]); ++pos, ++digits)
            out += s[pos];
    }
    // Digits on both sides of the separator count together, so with "." as separator ".5" and "5."
    // pass, but "." alone does not.
    if (digits == 0)
        return {};
    if (pos < end && (s[pos] == 'e' || s[pos] == 'E')) {
        out += 'e';
        ++pos;
        if (pos < end && (s[pos] == '+' || s[pos] == '-'))
            out += s[pos++];
        int exponentDigits = 0;
        for (; pos < end && IsDigit(s[pos]); ++pos, ++exponentDigits)
            out += s[pos];
        if (exponentDigits == 0)
            return {};
    }
    // Anything left over, such as a second separator or a blank inside, refuses the whole text.
    return pos == end ? out : std::string();
}

}  // namespace

bool TryStrToFloat(const std::string& s, double& value)
{
    const std::string number = ToCanonicalNumber(s, FormatSettings().DecimalSeparator);
    if (number.empty())
        return false;
    const char* first = number.c_str();
    if (*first == '+')
        ++first;  // from_chars takes no plus sign
    double parsed = 0;
    const auto [ptr, ec] = std::from_chars(first, number.c_str() + number.size(), parsed);
    // A number outside the range of double, such as 1e999, is refused here. The caller's value is
    // written only on success.
    if (ec != std::errc() || ptr != number.c_str() + number.size())
        return false;
    value = parsed;
    return true;
}

double StrToFloat(const std::string& s)
{
    double value = 0;
    if (!TryStrToFloat(s, value))
        throw EConvertError(Format("'%s' is not a valid floating point value", s));
    return value;
}

// General form with 15 significant digits: plain notation while the exponent
// lies in -4..14, otherwise mantissa, "E" and the exponent; no trailing zeros.
std::string FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // Zero must leave early: stripping its trailing zeros below would leave no digits at all.
    // Negative zero also gives "0".
    if (value == 0)
        return "0";
    char buffer[40];
    // One digit stands before the point, hence one less after it. The exponent is read after
    // rounding, so 999999999999999.9 becomes 1.00000000000000e+15 and is shown as "1E15".
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, value);
    const std::string scientific = buffer;  // [-]d.dddddddddddddde[+-]xx
    const auto ePos = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::string::size_type i = negative ? 1 : 0; i < ePos; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    digits.erase(digits.find_last_not_of('0') + 1);

    const char separator = FormatSettings().DecimalSeparator;
    std::string result = negative ? "-" : "";
    if (exponent < -4 || exponent >= kSignificantDigits) {
        result += digits[0];
        if (digits.size() > 1)
            result += separator + digits.substr(1);
        return result + "E" + std::to_string(exponent);
    }
    // For 0.00012 the exponent is -4 and the digits are "12": three zeros go after the separator.
    if (exponent < 0)
        return result + "0" + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') +
               digits;
    // 1234.5 has exponent 3, so four of the digits "12345" stand before the separator. 1200 leaves
    // only "12", which is filled up with two zeros.
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits)
        return result + digits + std::string(integerDigits - digits.size(), '0');
    return result + digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
}

}  // namespace rtl
