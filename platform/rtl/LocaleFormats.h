// Translation of the C library's locale date and time formats (nl_langinfo
// D_FMT, T_FMT) into the tokens of TFormatSettings.
#pragma once

#include <string>

namespace rtl {

// "%d.%m.%Y" gives "dd.mm.yyyy" and the separator '.'; empty when the format
// does not hold a day, a month and a year.
std::string DateFormatFromPosix(const std::string& posix, char& separator);
// "%H:%M:%S" gives "hh:nn:ss" and ':'; "%I:%M:%S %p" gives "hh:nn:ss ampm";
// empty when the format holds no hour and minute.
std::string TimeFormatFromPosix(const std::string& posix, char& separator);
// The long time format less its seconds: "hh:nn:ss ampm" gives "hh:nn ampm".
std::string ShortTimeFormatOf(const std::string& longTimeFormat);

}  // namespace rtl
