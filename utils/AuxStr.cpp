/*
 * Changes case, trims blanks and pads text byte by byte, returning a new string and leaving the
 * caller's as it was.
 */
#include "utils/AuxStr.h"

std::string UpCaseStr(std::string S)
{
    // Bytes above 0x7F are outside the range and pass through unchanged.
    for (char& c : S)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return S;
}

std::string LoCaseStr(std::string S)
{
    for (char& c : S)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return S;
}

std::string LTrimStr(const std::string& S)
{
    std::string::size_type first = 0;
    while (first < S.size() && S[first] == ' ')
        ++first;
    return S.substr(first);
}

std::string RTrimStr(const std::string& S)
{
    std::string::size_type end = S.size();
    // Text of blanks only runs down to 0 and gives an empty string.
    while (end > 0 && S[end - 1] == ' ')
        --end;
    return S.substr(0, end);
}

std::string TrimStr(const std::string& S)
{
    return LTrimStr(RTrimStr(S));
}

std::string SpaceStr(int N)
{
    return N > 0 ? std::string(static_cast<std::string::size_type>(N), ' ') : std::string();
}

std::string RightAlignStr(const std::string& S, int N)
{
    if (N <= 0)
        return {};
    const auto width = static_cast<std::string::size_type>(N);
    // For N = 3, "12345" gives "345" and "7" gives two blanks and "7".
    if (S.size() >= width)
        return S.substr(S.size() - width);
    return SpaceStr(static_cast<int>(width - S.size())) + S;
}
