/*
 * Checks how POSIX date and time patterns become the run-time's own format strings, and how
 * FormatSettings is filled from the locale.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/rtl/LocaleFormats.h"
#include "platform/rtl/SysUtils.h"

namespace {

TEST(LocaleFormats, DateFormats)
{
    // "%e" becomes a single "d" because it has no leading zero, and the "O" and "E" modifiers are
    // dropped.
    const struct {
        const char* posix;
        const char* format;
        char separator;
    } cases[] = {
        {"%d.%m.%Y", "dd.mm.yyyy", '.'},   // de_DE, cs_CZ
        {"%m/%d/%y", "mm/dd/yy", '/'},     // en_US, C
        {"%Y-%m-%d", "yyyy-mm-dd", '-'},   // sv_SE
        {"%F", "yyyy-mm-dd", '-'},
        {"%e. %m. %Y", "d. mm. yyyy", '.'},
        {"%Od/%Om/%EY", "dd/mm/yyyy", '/'},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a separator found earlier cannot pass for this one.
        char separator = 0;
        EXPECT_EQ(rtl::DateFormatFromPosix(c.posix, separator), c.format) << c.posix;
        EXPECT_EQ(separator, c.separator) << c.posix;
    }
    char separator = 0;
    // Weekday and month names alone give no numeric date format, hence the empty result.
    EXPECT_EQ(rtl::DateFormatFromPosix("%A %B", separator), "");
}

TEST(LocaleFormats, TimeFormats)
{
    const struct {
        const char* posix;
        const char* longFormat;
        const char* shortFormat;
    } cases[] = {
        {"%H:%M:%S", "hh:nn:ss", "hh:nn"},
        {"%T", "hh:nn:ss", "hh:nn"},
        {"%I:%M:%S %p", "hh:nn:ss ampm", "hh:nn ampm"},
        {"%r", "hh:nn:ss ampm", "hh:nn ampm"},
        {"%k.%M", "h.nn", "h.nn"},
    };
    for (const auto& c : cases) {
        char separator = 0;
        // Minutes become "nn" because "mm" is the month. The short form loses the seconds and the
        // separator before them but keeps "ampm".
        const std::string format = rtl::TimeFormatFromPosix(c.posix, separator);
        EXPECT_EQ(format, c.longFormat) << c.posix;
        EXPECT_EQ(rtl::ShortTimeFormatOf(format), c.shortFormat) << c.posix;
    }
}

}  // namespace

namespace {

TEST(LocaleFormats, CLocaleGivesTheIsoDefaults)
{
    const rtl::TFormatSettings saved = rtl::FormatSettings();
    const char* oldLcAll = std::getenv("LC_ALL");
    // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer only
    // tells whether the variable was set.
    const std::string savedLcAll = oldLcAll ? oldLcAll : "";
    ::setenv("LC_ALL", "C", 1);
    // A value no locale gives, so the check below cannot pass on an old setting.
    rtl::FormatSettings().ShortDateFormat = "changed";
    rtl::InitFormatSettingsFromLocale();
    const rtl::TFormatSettings& fs = rtl::FormatSettings();
    // The C locale's own pattern is month first, as in the table above, yet the ISO form is
    // expected here.
    EXPECT_EQ(fs.ShortDateFormat, "yyyy-mm-dd");
    EXPECT_EQ(fs.DateSeparator, '-');
    EXPECT_EQ(fs.LongTimeFormat, "hh:nn:ss");
    EXPECT_EQ(fs.DecimalSeparator, '.');
    rtl::FormatSettings() = saved;
    if (oldLcAll)
        ::setenv("LC_ALL", savedLcAll.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

}  // namespace
