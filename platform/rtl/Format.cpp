/*
 * Expands placeholders in a format text. The Format overloads pack their arguments into a vector,
 * and FormatArgs walks the text, copying plain characters and taking one argument, left to right,
 * for each complete placeholder. ReadPlaceholder parses, FormatInteger or FormatText makes the
 * text, and Pad brings it to its width. A wrong or absent argument raises EConvertError, whose
 * message is itself made by Format.
 */
#include "platform/rtl/Format.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

using FormatArg = std::variant<int32_t, std::string>;

constexpr int kMaxPrecision = 16;
// Widths and precisions beyond this are read as this: a wider field is no use,
// and the number must not overflow.
constexpr int kMaxFieldSize = 1 << 24;
constexpr std::string::size_type kMaxPlaceholderInMessage = 31;

// One placeholder: %[-][width][.precision]letter.
struct Placeholder {
    bool leftAlign = false;
    int width = 0;
    int precision = -1;  // -1: none
    char letter = 0;     // 0: the text ended inside the placeholder
};

[[noreturn]] void RaiseFormatError(const char* message, const std::string& placeholder)
{
    // The placeholder goes in as an argument, so its own "%" is not parsed again. The message must
    // hold exactly one %s.
    throw EConvertError(Format(message, placeholder.substr(0, kMaxPlaceholderInMessage)));
}

int ReadNumber(const std::string& fmt, std::string::size_type& pos)
{
    int value = 0;
    while (pos < fmt.size() && fmt[pos] >= '0' && fmt[pos] <= '9') {
        // Clamping after each digit keeps the product in range: at most 16777216 * 10 + 9, which
        // fits an int.
        value = std::min(value * 10 + (fmt[pos] - '0'), kMaxFieldSize);
        ++pos;
    }
    return value;
}

// Reads the placeholder that begins at the "%" at pos; pos ends past its letter.
Placeholder ReadPlaceholder(const std::string& fmt, std::string::size_type& pos)
{
    Placeholder p;
    ++pos;
    if (pos < fmt.size() && fmt[pos] == '-') {
        p.leftAlign = true;
        ++pos;
    }
    p.width = ReadNumber(fmt, pos);
    if (pos < fmt.size() && fmt[pos] == '.') {
        ++pos;
        p.precision = ReadNumber(fmt, pos);
        // A precision above 16 is dropped, not cut to 16: "%.20s" copies the whole text.
        if (p.precision > kMaxPrecision)
            p.precision = -1;
    }
    if (pos < fmt.size())
        p.letter = fmt[pos++];
    return p;
}

std::string Digits(uint32_t magnitude, bool hex)
{
    const char* digitChars = "0123456789ABCDEF";
    const uint32_t base = hex ? 16 : 10;
    std::string digits;
    // The body runs at least once, so zero gives "0" and not an empty text.
    do {
        digits.insert(digits.begin(), digitChars[magnitude % base]);
        magnitude /= base;
    } while (magnitude != 0);
    return digits;
}

std::string FormatInteger(int32_t value, const Placeholder& p)
{
    // Setting bit 0x20 makes an ASCII letter lower case, so %D and %X work like %d and %x.
    const char letter = static_cast<char>(p.letter | 0x20);
    const bool negative = letter == 'd' && value < 0;
    const uint32_t bits = static_cast<uint32_t>(value);
    // Negating as unsigned also works for the lowest int32_t, giving 2147483648. Only %d shows a
    // sign: -1 gives "4294967295" with %u and "FFFFFFFF" with %x.
    std::string digits = Digits(negative ? 0u - bits : bits, letter == 'x');
    // Precision counts digits without the sign: "%.3d" with -5 gives "-005".
    if (p.precision > static_cast<int>(digits.size()))
        digits.insert(0, static_cast<std::string::size_type>(p.precision) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string FormatText(const std::string& value, const Placeholder& p)
{
    // Precision is the greatest number of chars to keep; 0, as in "%.s", gives an empty text.
    return p.precision >= 0 ? value.substr(0, static_cast<std::string::size_type>(p.precision))
                            : value;
}

bool IsIntegerLetter(char letter)
{
    const char lower = static_cast<char>(letter | 0x20);
    return lower == 'd' || lower == 'u' || lower == 'x';
}

std::string Pad(const std::string& text, const Placeholder& p)
{
    // Width is a minimum counted in chars, so longer text is never cut here.
    const auto width = static_cast<std::string::size_type>(p.width);
    if (text.size() >= width)
        return text;
    const std::string blanks(width - text.size(), ' ');
    return p.leftAlign ? text + blanks : blanks + text;
}

std::string FormatArgs(const std::string& fmt, const std::vector<FormatArg>& args)
{
    std::string result;
    std::size_t nextArg = 0;
    std::string::size_type pos = 0;
    while (pos < fmt.size()) {
        if (fmt[pos] != '%') {
            result += fmt[pos++];
            continue;
        }
        if (pos + 1 < fmt.size() && fmt[pos + 1] == '%') {
            result += '%';
            pos += 2;
            continue;
        }
        const auto start = pos;
        const Placeholder p = ReadPlaceholder(fmt, pos);
        // An unfinished placeholder is dropped without an error and takes no argument: "50%" gives
        // "50".
        if (p.letter == 0)
            break;  // the text ends inside the placeholder
        const std::string placeholder = fmt.substr(start, pos - start);
        if (nextArg >= args.size())
            RaiseFormatError("No argument for format '%s'", placeholder);
        // Arguments left over at the end are ignored.
        const FormatArg& arg = args[nextArg++];
        std::string text;
        if (IsIntegerLetter(p.letter) && std::holds_alternative<int32_t>(arg))
            text = FormatInteger(std::get<int32_t>(arg), p);
        else if ((p.letter | 0x20) == 's' && std::holds_alternative<std::string>(arg))
            text = FormatText(std::get<std::string>(arg), p);
        else
            RaiseFormatError("Format '%s' invalid or incompatible with argument", placeholder);
        result += Pad(text, p);
    }
    return result;
}

}  // namespace

std::string Format(const std::string& fmt, const std::string& arg)
{
    return FormatArgs(fmt, {arg});
}

std::string Format(const std::string& fmt, int32_t arg)
{
    return FormatArgs(fmt, {arg});
}

std::string Format(const std::string& fmt, const std::string& a, const std::string& b)
{
    return FormatArgs(fmt, {a, b});
}

}  // namespace rtl
