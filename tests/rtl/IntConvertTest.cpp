/*
 * Checks conversion of text to 32-bit and 64-bit integers and back, including the limits of both
 * ranges.
 */
#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"

namespace {

TEST(IntConvert, AcceptedTexts)
{
    // Eight hexadecimal digits may fill the whole 32-bit pattern, so "$FFFFFFFF" is -1, although
    // decimal 2147483648 is out of range. Leading zeros do not count towards that limit.
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"0", 0},           {"42", 42},           {"  42", 42},          {"+7", 7},
        {"-7", -7},         {"$ff", 255},         {"$FF", 255},          {"0x1A", 26},
        {"0X1a", 26},       {"-$10", -16},        {"$FFFFFFFF", -1},     {"$000000001", 1},
        {"2147483647", INT32_MAX},                {"-2147483648", INT32_MIN},
        {"007", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::StrToInt(c.text), c.value) << c.text;
}

TEST(IntConvert, RejectedTextsRaiseWithTheText)
{
    // Leading spaces are skipped, but a tab or a trailing space is an error. A single sign is
    // allowed, and it must come before the hexadecimal prefix.
    for (const char* text : {"", "   ", "+", "-", "$", "0x", "12 ", "1.5", "\t1", "1e3", "2147483648",
                             "-2147483649", "$100000000", "x10", "--1", "+-1", "1,000", "0x-1"}) {
        try {
            rtl::StrToInt(text);
            ADD_FAILURE() << "'" << text << "' converted";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
        // A failed TryStrToInt has to leave the caller's variable as it was.
        int32_t untouched = 99;
        EXPECT_FALSE(rtl::TryStrToInt(text, untouched));
        EXPECT_EQ(untouched, 99);
    }
}

TEST(IntConvert, SixtyFourBitRangeAndText)
{
    EXPECT_EQ(rtl::StrToInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(rtl::StrToInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(rtl::StrToInt64("2147483648"), 2147483648LL);
    EXPECT_THROW(rtl::StrToInt64("9223372036854775808"), rtl::EConvertError);
    EXPECT_EQ(rtl::IntToStr(-12), "-12");
    // This value has no positive counterpart in 64 bits, so simply negating it would overflow.
    EXPECT_EQ(rtl::IntToStr(INT64_MIN), "-9223372036854775808");
}

}  // namespace
