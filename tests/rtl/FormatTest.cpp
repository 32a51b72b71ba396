/*
 * Checks Format, which fills placeholders made of a percent sign, an optional minus, width and
 * precision, and a type letter. Tables pair masks with the expected text, and failing masks must
 * raise EConvertError quoting the placeholder at fault.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace {

using rtl::Format;

TEST(Format, IntegerPlaceholders)
{
    // Precision pads the digits with zeros before width pads the whole with blanks: -42 in "%7.4d"
    // becomes "-0042", then two blanks go in front. A zero that starts the width does not ask for
    // zero padding. A mask that ends inside a placeholder drops it, and a surplus argument is no
    // error.
    const struct {
        const char* mask;
        int32_t value;
        const char* expected;
    } cases[] = {
        {"No. %d", 42, "No. 42"},
        {"%d", -7, "-7"},
        {"%D", 5, "5"},
        {"%u", -1, "4294967295"},
        {"%x", 255, "FF"},
        {"%X", -1, "FFFFFFFF"},
        {"[%6d]", 42, "[    42]"},
        {"[%-6d]", 42, "[42    ]"},
        {"[%06d]", 42, "[    42]"},
        {"%.4d", 42, "0042"},
        {"%.4d", -42, "-0042"},
        {"[%7.4d]", -42, "[  -0042]"},
        {"%.16d", 1, "0000000000000001"},
        {"%.17d", 1, "1"},
        {"%.2d", 12345, "12345"},
        {"%.4x", 10, "000A"},
        {"100%% %d", 3, "100% 3"},
        {"plain", 9, "plain"},
        {"abc%", 1, "abc"},
        {"abc %-5", 1, "abc "},
        {"%d%", 1, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.mask, c.value), c.expected) << c.mask;
}

// Passes the integer 1 as the sole argument, so a text or float placeholder mismatches and a
// second placeholder finds nothing.
void ExpectError(const std::string& mask, const std::string& message)
{
    try {
        Format(mask, 1);
        ADD_FAILURE() << mask << " raised nothing";
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), message) << mask;
    }
}

TEST(Format, ErrorsNameThePlaceholder)
{
    ExpectError("a %s b", "Format '%s' invalid or incompatible with argument");
    ExpectError("a %-8.3f b", "Format '%-8.3f' invalid or incompatible with argument");
    ExpectError("%d and %d", "No argument for format '%d'");
    ExpectError("%d %5x", "No argument for format '%5x'");
    // The quoted placeholder is cut to 31 characters: the percent sign and 30 of the 32 digits.
    ExpectError("%12345678901234567890123456789012f",
                "Format '%123456789012345678901234567890' invalid or incompatible with argument");
}

// A width is read in full up to the run-time's limit, and clamped to it beyond.
TEST(Format, WideFieldsKeepEveryDigit)
{
    // The last width is too large even for a 64-bit integer, so it has to be clamped while its
    // digits are read. The case with a bar counts 1234567 for the field plus 1.
    const struct {
        const char* mask;
        std::size_t size;
    } cases[] = {
        {"%999999d", 999999},
        {"%1000000d", 1000000},
        {"%-1234567d|", 1234568},
        {"%16777216d", 16777216},
        {"%16777217d", 16777216},
        {"%99999999999999999999d", 16777216},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.mask, 7).size(), c.size) << c.mask;
    EXPECT_EQ(Format("%-1234567d|", 7).substr(0, 2), "7 ");
    EXPECT_EQ(Format("%.1000000d", 7), "7");  // a precision above 16 is ignored, however long
}

TEST(Format, TextArguments)
{
    EXPECT_EQ(Format("'%s' is not a valid integer value", "x1"), "'x1' is not a valid integer value");
    EXPECT_EQ(Format("%s: %s", "Table", "Field 'A' not found"), "Table: Field 'A' not found");
    EXPECT_EQ(Format("[%4s|%-4s]", "ab", "cd"), "[  ab|cd  ]");
    // For text, precision is a maximum length and cuts the argument.
    EXPECT_EQ(Format("%.2s", "abc"), "ab");
    EXPECT_THROW(Format("%d", "text"), rtl::EConvertError);
    EXPECT_THROW(Format("%s %s %s", "a", "b"), rtl::EConvertError);
}

}  // namespace
