/*
 * Checks how switches and plain arguments are found on the command line and how their values are
 * cut out. The argument list and SwitchIndex are global: each test sets the list first, and a
 * lookup leaves in SwitchIndex the position of its match, or one past the last argument when it
 * finds nothing. A search starts at the first argument unless swContinue tells it to start at
 * SwitchIndex.
 */
#include <gtest/gtest.h>

#include "utils/CmdLine.h"

namespace {

// The program path takes index 0, so the first argument given here has index 1.
void Args(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "/usr/bin/korvane");
    SetCommandLine(std::move(arguments));
}

TEST(CmdLine, StartUpLookups)
{
    Args({"x.gdb", "-p:user_name=A", "/RO"});
    EXPECT_TRUE(FindSwitch("RO", swUpperValue));
    EXPECT_EQ(SwitchIndex, 3);

    std::string value;
    // An empty name asks for the first argument without a lead. The three lookups match at 3, 1
    // and 2, so each one starts afresh.
    EXPECT_TRUE(GetSwitchValue("", swUpperValue, value));
    EXPECT_EQ(value, "X.GDB");
    EXPECT_EQ(SwitchIndex, 1);

    value.clear();
    EXPECT_TRUE(GetSwitchValue("p:", swCaseSensitive, value));
    EXPECT_EQ(value, "user_name=A");
    EXPECT_EQ(SwitchIndex, 2);
}

struct MatchCase {
    std::string argument;
    std::string name;
    uint16_t options;
    bool found;
};

TEST(CmdLine, SwitchNameIsAPrefixOfTheTextAfterTheLead)
{
    // The lead is a single character: "--RO" leaves "-RO", which does not begin with "RO". The
    // text may be longer than the name, as in "-ROX", but not shorter.
    const MatchCase cases[] = {
        {"-ROX", "RO", 0, true},
        {"-R", "RO", 0, false},
        {"--RO", "RO", 0, false},
        {"-", "RO", 0, false},
        {"/ro", "RO", 0, true},
        {"-Ro", "RO", 0, true},
        {"/ro", "RO", swCaseSensitive, false},
        {"-Ro", "RO", swCaseSensitive, false},
        {"-P:x", "p:", swCaseSensitive, false},
        {"-P:x", "p:", 0, true},
        {"-\xC9x", "\xE9", 0, false},  // only ASCII letters fold
        {"-\xC9x", "\xE9", swCaseSensitive, false},
    };
    for (const auto& c : cases) {
        Args({c.argument});
        EXPECT_EQ(FindSwitch(c.name, c.options), c.found) << c.argument << " / " << c.name;
    }
}

TEST(CmdLine, FirstPlainArgument)
{
    std::string value;
    // A slash is a lead too, so "/data/x.gdb" counts as a switch and the first plain argument is
    // "a.gdb" at index 3.
    Args({"-", "/data/x.gdb", "a.gdb", "b.gdb"});
    EXPECT_TRUE(GetSwitchValue("", 0, value));
    EXPECT_EQ(value, "a.gdb");
    EXPECT_EQ(SwitchIndex, 3);

    Args({"-a", "/b"});
    value = "kept";
    EXPECT_FALSE(GetSwitchValue("", 0, value));
    EXPECT_EQ(value, "kept");
    EXPECT_EQ(SwitchIndex, 3);
}

TEST(CmdLine, NoArgumentsFindsNothing)
{
    Args({});
    EXPECT_FALSE(FindSwitch("", 0));
    EXPECT_EQ(SwitchIndex, 1);
    EXPECT_FALSE(FindSwitch("RO", 0));
    EXPECT_EQ(SwitchIndex, 1);
}

TEST(CmdLine, EmptyArgumentsAreDropped)
{
    // Empty arguments go before the numbering, so "-RO" gets index 1 and "db" index 2.
    Args({"", "-RO", "", "db"});
    EXPECT_TRUE(FindSwitch("RO", 0));
    EXPECT_EQ(SwitchIndex, 1);
    EXPECT_TRUE(FindSwitch("", 0));
    EXPECT_EQ(SwitchIndex, 2);
}

TEST(CmdLine, Values)
{
    // The value is what follows the name, so "-ROX" gives "X". The first of two matches wins, and
    // with both case options set the upper case wins.
    const struct {
        std::vector<std::string> arguments;
        std::string name;
        uint16_t options;
        std::string value;
    } cases[] = {
        {{"-p:a", "-p:b"}, "p:", swCaseSensitive, "a"},
        {{"-p:"}, "p:", swCaseSensitive, ""},
        {{"-ROX"}, "RO", 0, "X"},
        {{"/Ro:MiXed"}, "RO", 0, ":MiXed"},  // case kept though the name folded
        {{"/Ro:MiXed"}, "RO", swUpperValue, ":MIXED"},
        {{"/Ro:MiXed"}, "RO", swLowerValue, ":mixed"},
        {{"/Ro:MiXed"}, "RO", swUpperValue | swLowerValue, ":MIXED"},
        {{"MiXed.gdb"}, "", swLowerValue, "mixed.gdb"},
    };
    for (const auto& c : cases) {
        Args(c.arguments);
        // The filler shows that a match with nothing after the name, as in "-p:", still overwrites
        // the caller's string with an empty one.
        std::string value = "before";
        EXPECT_TRUE(GetSwitchValue(c.name, c.options, value)) << c.arguments[0];
        EXPECT_EQ(value, c.value) << c.arguments[0];
    }
}

TEST(CmdLine, MissingNameLeavesTheValueAlone)
{
    Args({"x.gdb", "-RO"});
    std::string value = "caller's";
    EXPECT_FALSE(GetSwitchValue("p:", swCaseSensitive, value));
    EXPECT_EQ(value, "caller's");
    EXPECT_EQ(SwitchIndex, 3);
}

TEST(CmdLine, ContinuedSearchStartsAtSwitchIndexItself)
{
    Args({"-p:a", "x", "-p:b"});
    std::string value;
    ASSERT_TRUE(GetSwitchValue("p:", 0, value));
    ASSERT_EQ(SwitchIndex, 1);
    // The match at index 1 is examined again, so the same value comes back. A caller that wants
    // the next match has to step SwitchIndex on first, as below.
    EXPECT_TRUE(GetSwitchValue("p:", swContinue, value));
    EXPECT_EQ(value, "a");
    EXPECT_EQ(SwitchIndex, 1);

    ++SwitchIndex;
    EXPECT_TRUE(GetSwitchValue("p:", swContinue, value));
    EXPECT_EQ(value, "b");
    EXPECT_EQ(SwitchIndex, 3);

    SwitchIndex = 4;  // beyond the last argument
    EXPECT_FALSE(FindSwitch("p:", swContinue));
    EXPECT_EQ(SwitchIndex, 4);
}

TEST(CmdLine, ContinuedSearchFromZeroExaminesTheProgramPath)
{
    // Set directly, because Args would put its own program path at index 0. A search from index 1
    // would find "-p:x" and give ":x" instead of "rog".
    SetCommandLine({"-prog", "-p:x"});
    SwitchIndex = 0;
    std::string value;
    EXPECT_TRUE(GetSwitchValue("p", swContinue, value));
    EXPECT_EQ(SwitchIndex, 0);
    EXPECT_EQ(value, "rog");
}

}  // namespace
