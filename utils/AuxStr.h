// Byte-wise string routines: only the ASCII letters change case and only the
// blank (0x20) is trimmed, whatever the locale or code page.
#pragma once

#include <string>

std::string UpCaseStr(std::string S);
std::string LoCaseStr(std::string S);
std::string LTrimStr(const std::string& S);
std::string RTrimStr(const std::string& S);
std::string TrimStr(const std::string& S);
// N blanks; empty when N is 0 or negative.
std::string SpaceStr(int N);
// Exactly N characters: the end of S when it is longer, S padded with blanks on
// the left when it is shorter; empty when N is 0 or negative.
std::string RightAlignStr(const std::string& S, int N);
