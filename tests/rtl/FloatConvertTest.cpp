/*
 * Checks conversion between text and double in both directions, using the decimal separator of the
 * global FormatSettings. Each test sets the separator it needs, and the fixture restores the saved
 * settings, so neither the locale nor the test order matters.
 */
#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"

namespace {

class FloatConvert : public ::testing::Test {
protected:
    void TearDown() override { rtl::FormatSettings() = FSaved; }
    rtl::TFormatSettings FSaved = rtl::FormatSettings();
};

TEST_F(FloatConvert, TextWithThePointAsSeparator)
{
    rtl::FormatSettings().DecimalSeparator = '.';
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5}, {" -3 ", -3}, {"+0.25", 0.25}, {".5", 0.5}, {"5.", 5}, {"1e3", 1000},
        {"2.5E-2", 0.025},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rtl::StrToFloat(c.text), c.value) << c.text;
    // Blanks are accepted around a number but not inside it. "NAN" and the overflowing "1e999" are
    // errors too, instead of giving a special value.
    for (const char* text : {"", "12,5", "1.2.3", "e5", "1e", "abc", "1 2", "NAN", "1e999"}) {
        try {
            rtl::StrToFloat(text);
            ADD_FAILURE() << "'" << text << "' converted";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

TEST_F(FloatConvert, CommaLocaleRejectsThePoint)
{
    rtl::FormatSettings().DecimalSeparator = ',';
    EXPECT_DOUBLE_EQ(rtl::StrToFloat("12,5"), 12.5);
    // The point is not accepted as a second choice when the separator is a comma.
    EXPECT_THROW(rtl::StrToFloat("12.5"), rtl::EConvertError);
    EXPECT_EQ(rtl::FloatToStr(12.5), "12,5");
}

TEST_F(FloatConvert, FloatToStrGeneralForm)
{
    rtl::FormatSettings().DecimalSeparator = '.';
    // Output keeps at most 15 significant digits, so a 16-digit whole number is rounded and takes
    // an exponent. Small values switch between 0.0001 and 0.00001, and negative zero loses its
    // sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.5, "12.5"},
        {0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {-2.25, "-2.25"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e20, "1E20"},
        {-1.5e-7, "-1.5E-7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::FloatToStr(c.value), c.text) << c.text;
}

}  // namespace
