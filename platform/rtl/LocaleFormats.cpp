/*
 * Rewrites POSIX date and time formats as the run-time library's own tokens and finds the
 * separator on the way. Translate makes one pass over the text; the date and time functions then
 * accept its result only if the needed letters and a separator turned up. On refusal they return
 * an empty string, though separator may already have been set. ShortTimeFormatOf works on a format
 * that is already translated.
 */
#include "platform/rtl/LocaleFormats.h"

namespace rtl {

namespace {

// The tokens of one conversion, or nullptr for one that has no numeric form.
const char* TokensOf(char conversion)
{
    switch (conversion) {
    case 'd': return "dd";
    case 'e': return "d";
    case 'm': return "mm";
    case 'y': return "yy";
    case 'Y': return "yyyy";
    case 'F': return "yyyy-mm-dd";
    case 'D': return "mm/dd/yy";
    case 'H': case 'I': return "hh";
    case 'k': case 'l': return "h";
    case 'M': return "nn";
    case 'S': return "ss";
    case 'p': case 'P': return "ampm";
    case 'T': return "hh:nn:ss";
    case 'R': return "hh:nn";
    case 'r': return "hh:nn:ss ampm";
    default: return nullptr;
    }
}

// Expands the conversions; the first literal character other than a blank that
// stands between two of them becomes the separator.
std::string Translate(const std::string& posix, char& separator)
{
    std::string out;
    separator = 0;
    for (std::size_t i = 0; i < posix.size(); ++i) {
        if (posix[i] != '%') {
            // A literal ahead of all output is copied but cannot become the separator.
            if (separator == 0 && posix[i] != ' ' && !out.empty())
                separator = posix[i];
            out += posix[i];
            continue;
        }
        if (++i < posix.size() && (posix[i] == 'E' || posix[i] == 'O'))
            ++i;  // alternative-digit modifiers change nothing here
        // A '%' at the very end, with or without a modifier, is dropped.
        if (i >= posix.size())
            break;
        // An unknown conversion adds nothing, but the literals around it stay: "%a %d.%m.%Y" gives
        // " dd.mm.yyyy" with its leading blank.
        if (const char* tokens = TokensOf(posix[i])) {
            const std::string expanded = tokens;
            // A conversion that expands to several fields brings its own separator, so "%T" alone
            // yields ':'.
            if (separator == 0 && expanded.find_first_of("-/:") != std::string::npos)
                separator = expanded[expanded.find_first_of("-/:")];
            out += expanded;
        }
    }
    return out;
}

bool HasAll(const std::string& format, const char* letters)
{
    for (const char* l = letters; *l; ++l)
        if (format.find(*l) == std::string::npos)
            return false;
    return true;
}

}  // namespace

std::string DateFormatFromPosix(const std::string& posix, char& separator)
{
    const std::string format = Translate(posix, separator);
    return HasAll(format, "dmy") && separator != 0 ? format : std::string();
}

std::string TimeFormatFromPosix(const std::string& posix, char& separator)
{
    const std::string format = Translate(posix, separator);
    // Minutes are 'n' in these tokens; 'm' stands for the month.
    return HasAll(format, "hn") && separator != 0 ? format : std::string();
}

std::string ShortTimeFormatOf(const std::string& longTimeFormat)
{
    const auto seconds = longTimeFormat.find('s');
    // At position 0 there is no character in front to remove, and seconds - 1 would wrap round.
    if (seconds == std::string::npos || seconds == 0)
        return longTimeFormat;
    auto end = seconds;
    while (end < longTimeFormat.size() && longTimeFormat[end] == 's')
        ++end;
    // The character before the seconds goes with them: in "hh:nn:ss" they start at 6, so the first
    // 5 characters remain, "hh:nn".
    return longTimeFormat.substr(0, seconds - 1) + longTimeFormat.substr(end);
}

}  // namespace rtl
