/*
 * Finds, strips and assigns the "&" marks of captions, with "&&" standing for a literal ampersand
 * throughout. InsertHotkeys goes over its list twice: it first gathers the letters already marked,
 * then marks the other captions, so an existing mark wins even over a caption that stands before
 * it.
 */
#include "platform/vcl/Hotkeys.h"

#include <cctype>

#include "platform/vcl/Menus.h"

namespace vcl {

namespace {

// toupper is undefined for negative values other than EOF, so the char is made unsigned first.
unsigned char Upper(char c) { return static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c))); }

// The accelerator character of a caption, 0 when it has none.
unsigned char HotkeyOf(const std::string& caption) {
    // Stops one short of the end, so a lone "&" in last place marks nothing.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return Upper(caption[i + 1]);
        ++i;  // "&&" is a plain "&"
    }
    return 0;
}

// Where the first free letter or digit stands, npos when none is free.
size_t FreeHotkeyPosition(const std::string& caption, const std::string& used) {
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            ++i;  // skips the second "&" of "&&"
            continue;
        }
        unsigned char c = static_cast<unsigned char>(caption[i]);
        if (std::isalnum(c) && used.find(static_cast<char>(Upper(caption[i]))) == std::string::npos)
            return i;
    }
    return std::string::npos;
}

}  // namespace

std::string StripHotkey(const std::string& caption) {
    std::string result;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            result += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            result += '&';
            ++i;
        }
    }
    return result;
}

void InsertHotkeys(std::vector<std::string>& captions) {
    std::string used;
    for (const std::string& caption : captions)
        if (unsigned char key = HotkeyOf(caption)) used += static_cast<char>(key);
    for (std::string& caption : captions) {
        if (caption == "-" || caption.empty() || HotkeyOf(caption) != 0) continue;
        size_t at = FreeHotkeyPosition(caption, used);
        // With all its letters and digits taken, a caption stays unmarked.
        if (at == std::string::npos) continue;
        used += static_cast<char>(Upper(caption[at]));
        // With "O" in use, "Open" becomes "O&pen" and "P" is taken for the captions that follow.
        caption = caption.substr(0, at) + "&" + caption.substr(at);
    }
}

}  // namespace vcl
