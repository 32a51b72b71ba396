// Date-time values as text by the locale's formats. A format is read into
// tokens once and kept: an export or a grid formats many values with the
// same two or three formats.
#include <algorithm>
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
    std::size_t MaxLength = 0;  // of the text it can make
};

// Digits and sign of any int.
constexpr std::size_t kMaxNumberLength = 12;

std::size_t MaxLengthOf(const Token& token)
{
    switch (token.What) {
    case Part::Text: return token.Text.size();
    case Part::AmPm: return 2;
    case Part::DateSeparator:
    case Part::TimeSeparator: return token.Run;
    case Part::Year: return kMaxNumberLength;
    default: return 3;  // a day, month, time part or millisecond
    }
}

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
    for (const Token& token : compiled.Tokens)
        compiled.MaxLength += MaxLengthOf(token);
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

// The parts are written through a cursor into room made once for the whole
// format, which costs far less than growing the text piece by piece.
char* PutNumber(char* out, int value)
{
    return std::to_chars(out, out + kMaxNumberLength, value).ptr;
}

char* PutTwoDigits(char* out, int value)
{
    if (value < 10)
        *out++ = '0';
    return PutNumber(out, value);
}

char* PutPadded(char* out, int value, std::size_t width)
{
    char digits[kMaxNumberLength];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    if (length < width)
        out = std::fill_n(out, width - length, '0');
    return std::copy(digits, end, out);
}

char* PutPart(char* out, const Token& token, const DateTimeParts& at, int shownHour, const TFormatSettings& fs)
{
    const auto shortOrTwo = [&](int value) {
        return token.Run == 1 ? PutNumber(out, value) : PutTwoDigits(out, value);
    };
    switch (token.What) {
    case Part::Text: return std::copy(token.Text.begin(), token.Text.end(), out);
    case Part::Day: return shortOrTwo(at.Day);
    case Part::Year: return token.Run <= 2 ? PutTwoDigits(out, at.Year % 100) : PutPadded(out, at.Year, 4);
    case Part::Month: return shortOrTwo(at.Month);
    case Part::Minute: return shortOrTwo(at.Minute);
    case Part::Hour: return shortOrTwo(shownHour);
    case Part::Second: return shortOrTwo(at.Second);
    case Part::MSec: return token.Run == 1 ? PutNumber(out, at.MSec) : PutPadded(out, at.MSec, 3);
    case Part::AmPm: return std::copy_n(at.Hour < 12 ? "AM" : "PM", 2, out);
    case Part::DateSeparator: return std::fill_n(out, token.Run, fs.DateSeparator);
    case Part::TimeSeparator: return std::fill_n(out, token.Run, fs.TimeSeparator);
    }
    return out;
}

void AppendFormatted(std::string& out, const std::string& format, const DateTimeParts& at)
{
    const CompiledFormat& compiled = Compiled(format);
    const int shownHour = compiled.TwelveHour ? (at.Hour % 12 == 0 ? 12 : at.Hour % 12) : at.Hour;
    const TFormatSettings& fs = FormatSettings();
    const std::size_t start = out.size();
    out.resize(start + compiled.MaxLength);
    char* cursor = out.data() + start;
    for (const Token& token : compiled.Tokens)
        cursor = PutPart(cursor, token, at, shownHour, fs);
    out.resize(static_cast<std::size_t>(cursor - out.data()));
}

DateTimeParts Decoded(TDateTime dt)
{
    DateTimeParts at;
    DecodeDate(dt, at.Year, at.Month, at.Day);
    DecodeTime(dt, at.Hour, at.Minute, at.Second, at.MSec);
    return at;
}

// Room for a date and a time in the common formats, so that the text grows once.
constexpr std::size_t kTypicalLength = 48;

}  // namespace

std::string DateToStr(TDateTime dt)
{
    std::string out;
    out.reserve(kTypicalLength);
    AppendFormatted(out, FormatSettings().ShortDateFormat, Decoded(dt));
    return out;
}

std::string TimeToStr(TDateTime dt)
{
    std::string out;
    out.reserve(kTypicalLength);
    AppendFormatted(out, FormatSettings().LongTimeFormat, Decoded(dt));
    return out;
}

std::string DateTimeToStr(TDateTime dt)
{
    const DateTimeParts at = Decoded(dt);
    std::string out;
    out.reserve(kTypicalLength);
    AppendFormatted(out, FormatSettings().ShortDateFormat, at);
    if (at.Hour == 0 && at.Minute == 0 && at.Second == 0 && at.MSec == 0)
        return out;
    out += ' ';
    AppendFormatted(out, FormatSettings().LongTimeFormat, at);
    return out;
}

}  // namespace rtl
