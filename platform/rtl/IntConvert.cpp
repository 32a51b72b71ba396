/*
 * Turns text into 32-bit or 64-bit integers and integers back into decimal text. One parser serves
 * both widths and reports failure by its result. The Try functions hand that result on, while
 * StrToInt and StrToInt64 call them and turn a failure into EConvertError carrying the original
 * text.
 */
#include <limits>

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

// Serves both bases: a letter comes back as 10 to 15, and the caller refuses it in a decimal
// number because it is not below the base.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Leading blanks, an optional sign, then decimal digits or hex digits behind "$"
// or "0x"; nothing may follow. A decimal value must fit the signed range of
// `bits`; a hex value may use all of them (it is taken as two's complement).
bool ParseInteger(const std::string& s, unsigned bits, int64_t& value)
{
    std::string::size_type pos = s.find_first_not_of(' ');
    if (pos == std::string::npos)
        return false;
    bool negative = false;
    if (s[pos] == '+' || s[pos] == '-') {
        negative = s[pos] == '-';
        ++pos;
    }
    bool hex = false;
    if (pos < s.size() && s[pos] == '$') {
        hex = true;
        pos += 1;
    } else if (pos + 1 < s.size() && s[pos] == '0' && (s[pos + 1] == 'x' || s[pos + 1] == 'X')) {
        hex = true;
        pos += 2;
    }
    // A sign or a prefix with no digit behind it, such as "-", "$" or "0x", is refused here.
    if (pos >= s.size())
        return false;
    const uint64_t hexLimit = bits == 64 ? std::numeric_limits<uint64_t>::max()
                                         : (uint64_t{1} << bits) - 1;
    // The negative side reaches one further: for 32 bits the limit is 2147483647, but 2147483648
    // behind a minus.
    const uint64_t decimalLimit = (uint64_t{1} << (bits - 1)) - (negative ? 0 : 1);
    const uint64_t limit = hex ? hexLimit : decimalLimit;
    const int base = hex ? 16 : 10;
    uint64_t magnitude = 0;
    for (; pos < s.size(); ++pos) {
        const int digit = HexDigitValue(s[pos]);
        if (digit < 0 || digit >= base)
            return false;
        // Tested before multiplying, so magnitude cannot wrap. With the limit 2147483647 and
        // 214748364 read so far, a 7 passes (2147483640 / 10 = 214748364) and an 8 fails
        // (2147483639 / 10 = 214748363).
        if (magnitude > (limit - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base))
            return false;
        magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    }
    if (hex && bits == 32)
        magnitude = static_cast<uint32_t>(magnitude);  // $FFFFFFFF is -1
    // Negating in unsigned arithmetic keeps the lowest 64-bit value defined. The sign counts for
    // hex too, so "-$1" gives -1.
    const uint64_t bitsValue = negative ? 0 - magnitude : magnitude;
    value = bits == 32 ? static_cast<int32_t>(static_cast<uint32_t>(bitsValue))
                       : static_cast<int64_t>(bitsValue);
    return true;
}

[[noreturn]] void RaiseInvalidInteger(const std::string& s)
{
    throw EConvertError(Format("'%s' is not a valid integer value", s));
}

}  // namespace

bool TryStrToInt(const std::string& s, int32_t& value)
{
    int64_t parsed = 0;
    if (!ParseInteger(s, 32, parsed))
        return false;
    // Nothing is lost here, as the parser has already narrowed to 32 bits; on failure the caller's
    // value stays untouched.
    value = static_cast<int32_t>(parsed);
    return true;
}

int32_t StrToInt(const std::string& s)
{
    int32_t value = 0;
    if (!TryStrToInt(s, value))
        RaiseInvalidInteger(s);
    return value;
}

bool TryStrToInt64(const std::string& s, int64_t& value)
{
    return ParseInteger(s, 64, value);
}

int64_t StrToInt64(const std::string& s)
{
    int64_t value = 0;
    if (!TryStrToInt64(s, value))
        RaiseInvalidInteger(s);
    return value;
}

std::string IntToStr(int64_t value)
{
    return std::to_string(value);
}

}  // namespace rtl
