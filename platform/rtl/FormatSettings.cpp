#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

#include "platform/rtl/LocaleFormats.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

// The locale that the environment chooses for a category, as setlocale(..., "") would.
std::string EnvironmentLocale(const char* category)
{
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

// The C locale's formats are the US ones with a two-digit year; the ISO defaults
// of TFormatSettings serve a database tool better.
bool IsCLocale(const std::string& name)
{
    return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

}  // namespace

TFormatSettings& FormatSettings()
{
    static TFormatSettings settings;
    return settings;
}

void InitFormatSettingsFromLocale()
{
    TFormatSettings settings;
    locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        FormatSettings() = settings;
        return;
    }
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    if (radix != nullptr && std::strlen(radix) == 1)
        settings.DecimalSeparator = radix[0];
    if (!IsCLocale(EnvironmentLocale("LC_TIME"))) {
        char separator = 0;
        const std::string date = DateFormatFromPosix(nl_langinfo_l(D_FMT, locale), separator);
        if (!date.empty()) {
            settings.ShortDateFormat = date;
            settings.DateSeparator = separator;
        }
        const std::string time = TimeFormatFromPosix(nl_langinfo_l(T_FMT, locale), separator);
        if (!time.empty()) {
            settings.LongTimeFormat = time;
            settings.ShortTimeFormat = ShortTimeFormatOf(time);
            settings.TimeSeparator = separator;
        }
    }
    freelocale(locale);
    FormatSettings() = settings;
}

}  // namespace rtl
