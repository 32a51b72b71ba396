// Names of Firebird character sets in the form iconv knows them.
#pragma once

#include <string>

namespace rtl {

// "WIN1250" gives "CP1250", "ISO8859_2" "ISO-8859-2", "UTF8" "UTF-8"; NONE and
// OCTETS give ISO-8859-1, which keeps every byte. Letter case is ignored;
// a name not known here is passed on as it stands.
std::string IconvNameOfCharset(const std::string& charsetName);

}  // namespace rtl
