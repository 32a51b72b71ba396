// Date-time values as text by the locale's formats. A format is read into
// tokens once and kept: an export or a grid formats many values with the
// same two or three formats.
#include <cctype>
#include <charconv>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

// Tokens: d dd m mm yy yyyy h hh n nn s ss z zzz ampm am/pm; "m" right after an
// hour token means minutes; "/" and ":" stand for the locale's separators;
// quoted text is copied.
enum class Part { Text, Day, Year, Month, Minute, Hour, Second, MSec, AmPm, DateSeparator, TimeSeparator };

struct Token {
    Part What = Part::Text;
    std::size_t Run = 1;  // how many times the letter stands
    std::string Text;     // Part::Text only
};

struct CompiledFormat {
    std::string Source;
    std::vector<Token> Tokens;
    bool TwelveHour = false;
};

struct DateTimeParts {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, MSec = 0;
};

bool StartsWithNoCase(const std::string& s, std::size_t pos, const std::string& prefix)
{
    if (pos + prefix.size() > s.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[pos + i])) != prefix[i])
            return false;
    return true;
}

bool UsesAmPm(const std::string& format)
{
    for (std::size_t i = 0; i < format.size(); ++i)
        if (StartsWithNoCase(format, i, "ampm") || StartsWithNoCase(format, i, "am/pm"))
            return true;
    return false;
}

Part PartOf(char lower, bool afterHour)
{
    switch (lower) {
    case 'd': return Part::Day;
    case 'y': return Part::Year;
    case 'm': return afterHour ? Part::Minute : Part::Month;
    case 'h': return Part::Hour;
    case 'n': return Part::Minute;
    case 's': return Part::Second;
    case 'z': return Part::MSec;
    case '/': return Part::DateSeparator;
    case ':': return Part::TimeSeparator;
    default: return Part::Text;
    }
}

CompiledFormat Compile(const std::string& format)
{
    CompiledFormat compiled{format, {}, UsesAmPm(format)};
    bool afterHour = false;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '\'' || c == '"') {
            const auto close = format.find(c, i + 1);
            const auto end = close == std::string::npos ? format.size() : close;
            compiled.Tokens.push_back({Part::Text, 1, format.substr(i + 1, end - i - 1)});
            i = end + 1;
            continue;
        }
        if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "ampm")) {
            compiled.Tokens.push_back({Part::AmPm, 1, {}});
            i += StartsWithNoCase(format, i, "ampm") ? 4 : 5;
            continue;
        }
        std::size_t run = 1;
        while (i + run < format.size() &&
               std::tolower(static_cast<unsigned char>(format[i + run])) == lower)
            ++run;
        const Part part = PartOf(lower, afterHour);
        compiled.Tokens.push_back({part, run, part == Part::Text ? format.substr(i, run) : std::string()});
        if (lower == 'h')
            afterHour = true;
        else if (std::isalpha(static_cast<unsigned char>(lower)))
            afterHour = false;
        i += run;
    }
    return compiled;
}

// The program formats on its one user-interface thread.
const CompiledFormat& Compiled(const std::string& format)
{
    static std::vector<CompiledFormat> cache;
    for (const CompiledFormat& known : cache)
        if (known.Source == format)
            return known;
    constexpr std::size_t kKept = 8;  // the locale's few formats; tests change them
    if (cache.size() == kKept)
        cache.clear();
    cache.push_back(Compile(format));
    return cache.back();
}

void AppendNumber(std::string& out, int value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void AppendTwoDigits(std::string& out, int value)
{
    if (value < 10)
        out += '0';
    AppendNumber(out, value);
}

void AppendPadded(std::string& out, int value, std::size_t width)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    if (length < width)
        out.append(width - length, '0');
    out.append(digits, end);
}

void AppendPart(std::string& out, const Token& token, const DateTimeParts& at, int shownHour)
{
    const TFormatSettings& fs = FormatSettings();
    const auto shortOrTwo = [&](int value) {
        token.Run == 1 ? AppendNumber(out, value) : AppendTwoDigits(out, value);
    };
    switch (token.What) {
    case Part::Text: out += token.Text; break;
    case Part::Day: shortOrTwo(at.Day); break;
    case Part::Year: token.Run <= 2 ? AppendTwoDigits(out, at.Year % 100) : AppendPadded(out, at.Year, 4); break;
    case Part::Month: shortOrTwo(at.Month); break;
    case Part::Minute: shortOrTwo(at.Minute); break;
    case Part::Hour: shortOrTwo(shownHour); break;
    case Part::Second: shortOrTwo(at.Second); break;
    case Part::MSec: token.Run == 1 ? AppendNumber(out, at.MSec) : AppendPadded(out, at.MSec, 3); break;
    case Part::AmPm: out += at.Hour < 12 ? "AM" : "PM"; break;
    case Part::DateSeparator: out.append(token.Run, fs.DateSeparator); break;
    case Part::TimeSeparator: out.append(token.Run, fs.TimeSeparator); break;
    }
}

void AppendFormatted(std::string& out, const std::string& format, const DateTimeParts& at)
{
    const CompiledFormat& compiled = Compiled(format);
    const int shownHour = compiled.TwelveHour ? (at.Hour % 12 == 0 ? 12 : at.Hour % 12) : at.Hour;
    for (const Token& token : compiled.Tokens)
        AppendPart(out, token, at, shownHour);
}

DateTimeParts Decoded(TDateTime dt)
{
    DateTimeParts at;
    DecodeDate(dt, at.Year, at.Month, at.Day);
    DecodeTime(dt, at.Hour, at.Minute, at.Second, at.MSec);
    return at;
}

}  // namespace

std::string DateToStr(TDateTime dt)
{
    std::string out;
    AppendFormatted(out, FormatSettings().ShortDateFormat, Decoded(dt));
    return out;
}

std::string TimeToStr(TDateTime dt)
{
    std::string out;
    AppendFormatted(out, FormatSettings().LongTimeFormat, Decoded(dt));
    return out;
}

std::string DateTimeToStr(TDateTime dt)
{
    const DateTimeParts at = Decoded(dt);
    std::string out;
    AppendFormatted(out, FormatSettings().ShortDateFormat, at);
    if (at.Hour == 0 && at.Minute == 0 && at.Second == 0 && at.MSec == 0)
        return out;
    out += ' ';
    AppendFormatted(out, FormatSettings().LongTimeFormat, at);
    return out;
}

}  // namespace rtl
