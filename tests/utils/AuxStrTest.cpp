/*
 * Runs the string helpers over tables of inputs and expected results: case conversion, trimming,
 * blanks and right alignment. Strings count as bytes with a length, so the tables include NUL
 * bytes and bytes above the ASCII range.
 */
#include <gtest/gtest.h>

#include "utils/AuxStr.h"

namespace {

using namespace std::string_literals;

struct CaseCase {
    std::string input;
    std::string upper;
    std::string lower;
};

TEST(AuxStr, CaseConversionTouchesOnlyAsciiLetters)
{
    // The s suffix keeps an embedded NUL: "a\0b"s has three bytes, where the plain literal would
    // end after "a".
    const CaseCase cases[] = {
        {"abc-xyz 09", "ABC-XYZ 09", "abc-xyz 09"},
        {"MiXeD 42", "MIXED 42", "mixed 42"},
        {"", "", ""},
        {"`{@[", "`{@[", "`{@["},          // neighbours of the letter ranges
        {"\xE9\xC9", "\xE9\xC9", "\xE9\xC9"},  // e-acute and its capital in WIN1250
        {"a\0b"s, "A\0B"s, "a\0b"s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UpCaseStr(c.input), c.upper) << c.input;
        EXPECT_EQ(LoCaseStr(c.input), c.lower) << c.input;
    }
    EXPECT_EQ(LoCaseStr("AZ\xC9"), "az\xC9");
}

struct TrimCase {
    std::string input;
    std::string left;
    std::string right;
    std::string both;
};

TEST(AuxStr, TrimRemovesOnlyBlanks)
{
    // A tab, a line feed or a NUL stops the trimming, even with blanks on its other side: " \tx\n
    // " becomes "\tx\n".
    const TrimCase cases[] = {
        {"  a b  ", "a b  ", "  a b", "a b"},
        {" \tx\n ", "\tx\n ", " \tx\n", "\tx\n"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {" \0 "s, "\0 "s, " \0"s, "\0"s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LTrimStr(c.input), c.left);
        EXPECT_EQ(RTrimStr(c.input), c.right);
        EXPECT_EQ(TrimStr(c.input), c.both);
    }
}

TEST(AuxStr, SpaceStrGivesBlanksForPositiveWidthsOnly)
{
    EXPECT_EQ(SpaceStr(3), "   ");
    EXPECT_EQ(SpaceStr(0), "");
    EXPECT_EQ(SpaceStr(-5), "");
}

TEST(AuxStr, RightAlignStrCutsOnTheLeftOrPadsOnTheLeft)
{
    // Width 3 keeps the last three bytes of "abcdef", and width 4 puts two blanks before "ab".
    // Trailing blanks count as text, and a width of zero or less gives an empty string.
    const struct {
        std::string input;
        int width;
        std::string expected;
    } cases[] = {
        {"abcdef", 3, "def"},  {"ab", 4, "  ab"}, {"abc", 3, "abc"}, {"", 2, "  "},
        {"abc", 0, ""},        {"abc", -1, ""},   {"ab ", 2, "b "},  {"a\0"s, 3, " a\0"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RightAlignStr(c.input, c.width), c.expected) << c.input << " to " << c.width;
}

}  // namespace
