/*
 * Holds one argument list for the process and finds switches in it by prefix. FindSwitch leaves
 * the position of its match in SwitchIndex, and GetSwitchValue cuts the value out of the argument
 * there. A search with swContinue looks at SwitchIndex itself first, so the caller must advance it
 * to get past the last match.
 */
#include "utils/CmdLine.h"

#include <algorithm>

#include "utils/AuxStr.h"

int32_t SwitchIndex = 0;

namespace {

std::vector<std::string>& Arguments()
{
    // Position 0 always exists, so a continued search from 0 has something to look at.
    static std::vector<std::string> arguments{std::string()};
    return arguments;
}

int32_t ArgumentCount()
{
    return static_cast<int32_t>(Arguments().size()) - 1;
}

bool IsSwitchLead(char c)
{
    return c == '-' || c == '/';
}

bool Matches(const std::string& argument, const std::string& name, bool caseSensitive)
{
    // Position 0 (the program's path) may be examined by a continued search and
    // is the only argument that can be empty.
    if (argument.empty() || !IsSwitchLead(argument[0]))
        return name.empty();
    if (name.empty())
        return false;
    // Only as many characters as the name has are compared, so "-p:x" matches "p:". A shorter
    // argument gives a shorter head and cannot match.
    std::string head = argument.substr(1, name.size());
    if (!caseSensitive)
        head = UpCaseStr(head);
    return head == name;
}

}  // namespace

void SetCommandLine(std::vector<std::string> argv)
{
    // The erase below starts at begin() + 1, which needs an element 0.
    if (argv.empty())
        argv.emplace_back();
    argv.erase(std::remove(argv.begin() + 1, argv.end(), std::string()), argv.end());
    Arguments() = std::move(argv);
}

bool FindSwitch(const std::string& Switch, uint16_t Options)
{
    const bool caseSensitive = (Options & swCaseSensitive) != 0;
    if ((Options & swContinue) == 0)
        SwitchIndex = 1;
    const std::string name = caseSensitive ? Switch : UpCaseStr(Switch);
    while (SwitchIndex <= ArgumentCount()) {
        if (SwitchIndex >= 0 && Matches(Arguments()[SwitchIndex], name, caseSensitive))
            return true;
        ++SwitchIndex;
    }
    return false;
}

bool GetSwitchValue(const std::string& Switch, uint16_t Options, std::string& Value)
{
    if (!FindSwitch(Switch, Options))
        return false;
    Value = Arguments()[SwitchIndex];
    // Lead character plus name: "/p:abc" with "p:" loses 3 characters and leaves "abc".
    if (!Switch.empty())
        Value.erase(0, Switch.size() + 1);
    if (Options & swUpperValue)
        Value = UpCaseStr(Value);
    else if (Options & swLowerValue)
        Value = LoCaseStr(Value);
    return true;
}
