/*
 * Checks how dates and times are encoded, parsed and printed. A TDateTime is a number of days
 * counted from 30 December 1899, with the time of day as its fraction. Parsing and printing follow
 * the global FormatSettings, so the fixture sets day-month-year formats before each test and puts
 * the saved settings back afterwards. Tests that need other formats change the same global object.
 */
#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"

namespace {

class DateTime : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& fs = rtl::FormatSettings();
        fs.ShortDateFormat = "dd.mm.yyyy";
        fs.DateSeparator = '.';
        fs.TimeSeparator = ':';
        fs.LongTimeFormat = "hh:nn:ss";
        fs.ShortTimeFormat = "hh:nn";
        fs.DecimalSeparator = ',';
    }
    void TearDown() override { rtl::FormatSettings() = FSaved; }

    // Builds expected values with the encoders, so the parsing tests depend on EncodeDate,
    // EncodeTime and CombineDateTime, which the first test checks against plain numbers.
    static rtl::TDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
    {
        return rtl::CombineDateTime(rtl::EncodeDate(y, mo, d), rtl::EncodeTime(h, mi, s, ms));
    }

    // Initialized while the fixture is constructed, which is before SetUp changes the settings.
    rtl::TFormatSettings FSaved = rtl::FormatSettings();
};

TEST_F(DateTime, EncodeAndDecodeAroundTheEpoch)
{
    EXPECT_EQ(rtl::EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(rtl::EncodeDate(1900, 1, 1), 2);
    // 1 January 2000 is day 36526, and 29 February comes 59 days later: 36585.
    EXPECT_EQ(rtl::EncodeDate(2000, 2, 29), 36585);
    EXPECT_EQ(rtl::EncodeDate(1899, 12, 29), -1);
    EXPECT_THROW(rtl::EncodeDate(2001, 2, 29), rtl::EConvertError);
    EXPECT_THROW(rtl::EncodeDate(0, 1, 1), rtl::EConvertError);
    EXPECT_THROW(rtl::EncodeTime(24, 0, 0, 0), rtl::EConvertError);

    // Before the epoch the time of day is a positive fraction behind a negative day.
    const rtl::TDateTime dt = At(1899, 12, 29, 6);
    // Six hours are 0.25 of a day, and the result is -1.25 rather than -0.75. Within a day before
    // the epoch a later time is thus a smaller number, so plain comparison does not order such
    // values by time.
    EXPECT_DOUBLE_EQ(dt, -1.25);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    rtl::DecodeDate(dt, y, mo, d);
    rtl::DecodeTime(dt, h, mi, s, ms);
    EXPECT_EQ(std::vector<int>({y, mo, d, h, mi, s, ms}), std::vector<int>({1899, 12, 29, 6, 0, 0, 0}));

    // The last millisecond of a day shows whether rounding the binary fraction loses a millisecond
    // or spills into the next day.
    rtl::DecodeTime(At(2024, 3, 5, 23, 59, 59, 999), h, mi, s, ms);
    EXPECT_EQ(std::vector<int>({h, mi, s, ms}), std::vector<int>({23, 59, 59, 999}));
}

TEST_F(DateTime, StrToDateTimeAcceptsDateDateTimeOrTime)
{
    // A time without a date falls on day 0, so "12:00 AM" is exactly 0. The comma before the
    // milliseconds matches the DecimalSeparator set by the fixture.
    const struct {
        const char* text;
        rtl::TDateTime value;
    } cases[] = {
        {"05.03.2024", At(2024, 3, 5)},
        {" 5.3.2024 ", At(2024, 3, 5)},
        {"05.03.2024 14:30", At(2024, 3, 5, 14, 30)},
        {"05.03.2024  14:30:15", At(2024, 3, 5, 14, 30, 15)},
        {"05.03.2024 14:30:15,250", At(2024, 3, 5, 14, 30, 15, 250)},
        {"14:30", At(1899, 12, 30, 14, 30)},
        {"2:30 pm", At(1899, 12, 30, 14, 30)},
        {"12:00 AM", 0},
        {"01.01.1800 12:00", At(1800, 1, 1, 12)},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rtl::StrToDateTime(c.text), c.value) << c.text;
}

TEST_F(DateTime, BadTextsRaiseTheirOwnMessages)
{
    // "14" has no separator and so is neither a date nor a time, "05-03-2024" uses the wrong
    // separator, and "13:00 pm" has an hour outside the 12-hour clock.
    for (const char* text : {"", "x", "31.02.2024", "05.03.2024x", "05.03.2024 25:00", "14", "14:",
                             "05-03-2024", "05.03.2024 14:30 xyz", "13:00 pm"}) {
        try {
            rtl::StrToDateTime(text);
            ADD_FAILURE() << "'" << text << "' converted";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid date and time");
        }
    }
    // The narrower functions do not fall back to the other kind of text, and each has a message of
    // its own.
    try {
        rtl::StrToDate("14:30");
        ADD_FAILURE();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'14:30' is not a valid date");
    }
    try {
        rtl::StrToTime("05.03.2024");
        ADD_FAILURE();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'05.03.2024' is not a valid time");
    }
}

TEST_F(DateTime, DateOrderFollowsTheShortDateFormat)
{
    auto& fs = rtl::FormatSettings();
    fs.ShortDateFormat = "mm/dd/yyyy";
    fs.DateSeparator = '/';
    // Read month first this is 5 March; read day first it would be 3 May.
    EXPECT_DOUBLE_EQ(rtl::StrToDate("03/05/2024"), At(2024, 3, 5));
    EXPECT_EQ(rtl::DateToStr(At(2024, 3, 5)), "03/05/2024");

    fs.ShortDateFormat = "yyyy-mm-dd";
    fs.DateSeparator = '-';
    EXPECT_DOUBLE_EQ(rtl::StrToDate("2024-03-05"), At(2024, 3, 5));
    EXPECT_EQ(rtl::DateTimeToStr(At(2024, 3, 5, 7, 8, 9)), "2024-03-05 07:08:09");
}

TEST_F(DateTime, TwoPartsTakeTheCurrentYearAndTwoDigitYearsAWindow)
{
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(rtl::Now(), year, month, day);
    EXPECT_DOUBLE_EQ(rtl::StrToDate("5.3"), At(year, 3, 5));
    int parsedYear = 0;
    rtl::DecodeDate(rtl::StrToDate("5.3.24"), parsedYear, month, day);
    EXPECT_EQ(parsedYear % 100, 24);
    // Together with the remainder check this fixes one year, since a span of 100 years holds a
    // single one ending in 24. In 2030 the span is 1980 to 2079, which gives 2024.
    EXPECT_GE(parsedYear, year - 50);
    EXPECT_LT(parsedYear, year + 50);
}

TEST_F(DateTime, TextForms)
{
    EXPECT_EQ(rtl::DateToStr(At(2024, 3, 5)), "05.03.2024");
    EXPECT_EQ(rtl::TimeToStr(At(2024, 3, 5, 9, 5, 7)), "09:05:07");
    // A value at exactly midnight prints without its time; one second later the time appears.
    EXPECT_EQ(rtl::DateTimeToStr(At(2024, 3, 5)), "05.03.2024");
    EXPECT_EQ(rtl::DateTimeToStr(At(2024, 3, 5, 0, 0, 1)), "05.03.2024 00:00:01");

    auto& fs = rtl::FormatSettings();
    // With "ampm" the hours follow the 12-hour clock: 14 becomes 2, and 0 becomes 12.
    fs.LongTimeFormat = "h:nn:ss ampm";
    EXPECT_EQ(rtl::TimeToStr(At(2024, 3, 5, 14, 5, 7)), "2:05:07 PM");
    EXPECT_EQ(rtl::TimeToStr(At(2024, 3, 5, 0, 5, 7)), "12:05:07 AM");
    // After the hours "mm" means minutes, not the month: the text shows 05, where the month would
    // give 03.
    fs.LongTimeFormat = "hh:mm:ss.zzz";
    EXPECT_EQ(rtl::TimeToStr(At(2024, 3, 5, 14, 5, 7, 30)), "14:05:07.030");
    // Single letters print without a leading zero, and "/" stands for DateSeparator, still "."
    // here.
    fs.ShortDateFormat = "d/m/yy";
    EXPECT_EQ(rtl::DateToStr(At(2024, 3, 5)), "5.3.24");
}

TEST_F(DateTime, TextRoundTrip)
{
    const rtl::TDateTime dt = At(1999, 12, 31, 23, 59, 58);
    EXPECT_DOUBLE_EQ(rtl::StrToDateTime(rtl::DateTimeToStr(dt)), dt);
    const rtl::TDateTime now = rtl::Now();
    // The text drops the milliseconds of Now(), so the values may differ by up to one second,
    // 1/86400 of a day.
    EXPECT_NEAR(rtl::StrToDateTime(rtl::DateTimeToStr(now)), now, 1.0 / 86400);
}

}  // namespace
