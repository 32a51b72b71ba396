// Upper case of the ASCII letters alone, byte by byte: for names and keywords
// that are ASCII whatever the locale or code page.
#pragma once

#include <string>

namespace rtl {

inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string AsciiUpperCase(std::string text) {
    for (char& c : text) c = AsciiUpper(c);
    return text;
}

}  // namespace rtl
