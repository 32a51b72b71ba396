/*
 * Maps a character set name to iconv's spelling by trying a table of exceptions first, then the
 * numbered families by prefix, and finally passing the upper-cased name through.
 */
#include "platform/rtl/CharsetNames.h"

#include <map>

#include "platform/rtl/AsciiCase.h"

namespace rtl {

namespace {

bool StartsWith(const std::string& s, const std::string& prefix)
{
    // The name must be longer than the prefix: a bare "WIN" has no number to carry over and would
    // otherwise become "CP".
    return s.rfind(prefix, 0) == 0 && s.size() > prefix.size();
}

}  // namespace

std::string IconvNameOfCharset(const std::string& charsetName)
{
    static const std::map<std::string, std::string> special = {
        {"NONE", "ISO-8859-1"},     {"OCTETS", "ISO-8859-1"}, {"ASCII", "ASCII"},
        {"UTF8", "UTF-8"},          {"UNICODE_FSS", "UTF-8"}, {"KOI8R", "KOI8-R"},
        {"KOI8U", "KOI8-U"},        {"SJIS_0208", "SHIFT_JIS"}, {"EUCJ_0208", "EUC-JP"},
        {"BIG_5", "BIG5"},          {"GB_2312", "GB2312"},    {"KSC_5601", "EUC-KR"},
        {"CP943C", "CP932"},        {"TIS620", "TIS-620"},
    };
    const std::string name = AsciiUpperCase(charsetName);
    if (const auto it = special.find(name); it != special.end())
        return it->second;
    if (StartsWith(name, "WIN"))
        return "CP" + name.substr(3);
    // "DOS852" gives "CP852", the same form as the WIN family.
    if (StartsWith(name, "DOS"))
        return "CP" + name.substr(3);
    if (StartsWith(name, "ISO8859_"))
        return "ISO-8859-" + name.substr(8);
    return name;
}

}  // namespace rtl
