// Lookup of command-line switches: an argument that begins with "-" or "/" is a
// switch whose name follows that character; the text after the name is its value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr uint16_t swCaseSensitive = 1;  // compare the name byte for byte
constexpr uint16_t swUpperValue = 2;     // value through UpCaseStr
constexpr uint16_t swLowerValue = 4;     // value through LoCaseStr (unless swUpperValue)
constexpr uint16_t swContinue = 8;       // search from SwitchIndex instead of from 1

// Position where the last search stopped: the argument found, or one past the
// last argument when nothing was found.
extern int32_t SwitchIndex;

// The argument list to search: argv[0] is the program's path; empty arguments
// after it are dropped. main() passes the real argv, tests their own lists.
void SetCommandLine(std::vector<std::string> argv);

// The empty name finds the first plain (non-switch) argument.
bool FindSwitch(const std::string& Switch, uint16_t Options);
// On a match, Value becomes the argument less its lead character and the name;
// otherwise Value is left as it was.
bool GetSwitchValue(const std::string& Switch, uint16_t Options, std::string& Value);
