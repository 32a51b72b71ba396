#include <array>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <locale.h>
#include <memory>
#include <string_view>

#include "platform/rtl/CharsetNames.h"
#include "platform/rtl/Iconv.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

constexpr const char* kDefaultCodePage = "WIN1250";
// Byte-preserving stand-in when iconv does not know the code page.
constexpr const char* kFallbackIconvName = "ISO-8859-1";
constexpr const char* kUtf8Replacement = "\xEF\xBF\xBD";

// The converters of the current code page, to and from wide characters and UTF-8.
struct CodePageConverters {
    explicit CodePageConverters(std::string charsetName) : Name(std::move(charsetName))
    {
        std::string iconvName = IconvNameOfCharset(Name);
        if (!IconvConverter("WCHAR_T", iconvName).Valid())
            iconvName = kFallbackIconvName;
        ToWide = IconvConverter("WCHAR_T", iconvName);
        FromWide = IconvConverter(iconvName, "WCHAR_T");
        ToUtf8 = IconvConverter("UTF-8", iconvName);
        FromUtf8 = IconvConverter(iconvName, "UTF-8");
        SingleByte = EveryCharacterIsOneByte();
    }
    std::string Name;
    IconvConverter ToWide, FromWide, ToUtf8, FromUtf8;
    // In a code page of one byte a character, upper case goes byte by byte
    // through a table made at its first use: a find upper-cases every value.
    bool SingleByte = false;
    bool UpperTableMade = false;
    std::array<char, 256> UpperOfByte{};

private:
    // In a code page of several bytes a character, some lead byte takes the
    // bytes 0xA1 after it into its character.
    bool EveryCharacterIsOneByte() const
    {
        for (int b = 0x80; b < 256; ++b) {
            const char probe[] = {static_cast<char>(b), '\xA1', '\xA1', '\xA1'};
            std::string wide;
            if (ToWide.ConvertOne(probe, sizeof probe, sizeof(wchar_t), wide) > 1)
                return false;
        }
        return true;
    }
};

std::unique_ptr<CodePageConverters>& Current()
{
    static std::unique_ptr<CodePageConverters> current =
        std::make_unique<CodePageConverters>(kDefaultCodePage);
    return current;
}

// Case mapping of all Unicode letters, whatever locale the process runs in.
locale_t UnicodeCtype()
{
    static const locale_t locale = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
            if (locale_t l = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr)))
                return l;
        return static_cast<locale_t>(nullptr);
    }();
    return locale;
}

wchar_t UpperWide(wchar_t c)
{
    const locale_t locale = UnicodeCtype();
    return static_cast<wchar_t>(locale ? towupper_l(static_cast<wint_t>(c), locale)
                                       : towupper(static_cast<wint_t>(c)));
}

// Calls visit(wide character, its bytes in s, valid) for each character of s;
// a byte that starts no character of the code page is visited alone, not
// valid, as the character of its own value.
template <typename Visit>
void ForEachCharacter(const std::string& s, Visit visit)
{
    const IconvConverter& toWide = Current()->ToWide;
    const std::string_view text(s);
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::string wide;
        std::size_t used = toWide.ConvertOne(s.data() + pos, s.size() - pos, sizeof(wchar_t), wide);
        wchar_t c = static_cast<unsigned char>(s[pos]);
        const bool valid = used != 0 && wide.size() == sizeof(wchar_t);
        if (valid)
            std::memcpy(&c, wide.data(), sizeof c);
        else
            used = 1;
        visit(c, text.substr(pos, used), valid);
        pos += used;
    }
}

std::size_t OneByte(const char*, std::size_t)
{
    return 1;
}

// Length of the UTF-8 sequence that begins here (1 for a stray byte).
std::size_t Utf8SequenceLength(const char* in, std::size_t size)
{
    const auto lead = static_cast<unsigned char>(in[0]);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    for (std::size_t i = 1; i < length; ++i)
        if (i >= size || (static_cast<unsigned char>(in[i]) & 0xC0) != 0x80)
            return i;
    return length;
}

// Collation of the user's locale; code point order where it has none.
locale_t CollationLocale()
{
    static const locale_t locale = [] {
        if (locale_t l = newlocale(LC_COLLATE_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr)))
            return l;
        return newlocale(LC_COLLATE_MASK | LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
    }();
    return locale;
}

std::wstring UpperWideText(const std::string& s)
{
    std::wstring wide;
    ForEachCharacter(s, [&](wchar_t c, std::string_view, bool) { wide += UpperWide(c); });
    return wide;
}

// A letter whose capital the code page cannot hold stays as it is.
std::string UpperCaseByCharacter(const std::string& s)
{
    std::string result;
    result.reserve(s.size());
    const IconvConverter& fromWide = Current()->FromWide;
    ForEachCharacter(s, [&](wchar_t c, std::string_view bytes, bool valid) {
        const wchar_t upper = valid ? UpperWide(c) : c;
        if (upper == c ||
            fromWide.ConvertOne(reinterpret_cast<const char*>(&upper), sizeof upper, 16, result) == 0)
            result += bytes;
    });
    return result;
}

void MakeUpperTable(CodePageConverters& page)
{
    for (int b = 0; b < 256; ++b) {
        const std::string upper = UpperCaseByCharacter(std::string(1, static_cast<char>(b)));
        page.UpperOfByte[b] = upper.size() == 1 ? upper[0] : static_cast<char>(b);
    }
    page.UpperTableMade = true;
}

}  // namespace

void SetCodePage(const std::string& charsetName)
{
    if (charsetName != Current()->Name)
        Current() = std::make_unique<CodePageConverters>(charsetName);
}

const std::string& CodePage()
{
    return Current()->Name;
}

std::string AnsiUpperCase(const std::string& s)
{
    CodePageConverters& page = *Current();
    if (!page.SingleByte)
        return UpperCaseByCharacter(s);
    if (!page.UpperTableMade)
        MakeUpperTable(page);
    std::string result(s);
    for (char& c : result)
        c = page.UpperOfByte[static_cast<unsigned char>(c)];
    return result;
}

bool AnsiSameText(const std::string& a, const std::string& b)
{
    return UpperWideText(a) == UpperWideText(b);
}

int AnsiCompareText(const std::string& a, const std::string& b)
{
    const std::wstring wa = UpperWideText(a);
    const std::wstring wb = UpperWideText(b);
    const int order = wcscoll_l(wa.c_str(), wb.c_str(), CollationLocale());
    if (order != 0 || wa == wb)
        return order;
    // Texts the collation holds equal, or that differ behind a NUL, still differ.
    return wa < wb ? -1 : 1;
}

std::string CodePageToUtf8(const std::string& s)
{
    return Current()->ToUtf8.ConvertAll(s, kUtf8Replacement, OneByte);
}

std::string Utf8ToCodePage(const std::string& s)
{
    return Current()->FromUtf8.ConvertAll(s, "?", Utf8SequenceLength);
}

}  // namespace rtl
