/*
 * Converts between calendar fields and TDateTime, a double that counts days from 1899-12-30 with
 * the time of day as its fraction. Encoding goes through DaysFromCivil, decoding through
 * SplitDateTime and CivilFromDays. Both day functions count from 1970-01-01, and kEpochOffset
 * shifts between the two origins.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

constexpr int64_t kMSecsPerDay = 86400000;

// Days from 1970-01-01 to a proleptic Gregorian date (Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d)
{
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // falls in era -1 as year 399 of it.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // The month term gives the days before a month counted from March: 0 for March, 31 for April,
    // 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01, era 4 and day 135080 add up to 719468,
    // so the result is 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing. Without them the era's last day, 146096,
    // would give year 400 instead of 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// 1899-12-30, day 0 of TDateTime, counted from 1970-01-01.
const int64_t kEpochOffset = DaysFromCivil(1899, 12, 30);

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The day number and the milliseconds of the day; a negative TDateTime holds
// its time of day as a positive fraction behind the negative day.
void SplitDateTime(TDateTime dt, int64_t& dayNumber, int64_t& msecOfDay)
{
    const double wholeDays = std::trunc(dt);
    dayNumber = static_cast<int64_t>(wholeDays);
    msecOfDay = std::llround(std::fabs(dt - wholeDays) * static_cast<double>(kMSecsPerDay));
    // Rounding can reach a full day: 1.9999999999 gives 86400000 ms and becomes day 2 at midnight,
    // where DecodeTime would otherwise report hour 24.
    if (msecOfDay >= kMSecsPerDay) {
        msecOfDay -= kMSecsPerDay;
        dayNumber += dt < 0 ? -1 : 1;
    }
}

}  // namespace

bool IsValidDate(int year, int month, int day)
{
    // The month is checked before DaysInMonth uses it as an array index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

bool IsValidTime(int hour, int minute, int second, int msec)
{
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           msec >= 0 && msec < 1000;
}

TDateTime EncodeDate(int year, int month, int day)
{
    if (!IsValidDate(year, month, day))
        throw EConvertError("Invalid argument to date encode");
    return static_cast<double>(DaysFromCivil(year, month, day) - kEpochOffset);
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    if (!IsValidTime(hour, minute, second, msec))
        throw EConvertError("Invalid argument to time encode");
    const int64_t ms = ((hour * 60 + minute) * 60 + second) * 1000 + msec;
    return static_cast<double>(ms) / static_cast<double>(kMSecsPerDay);
}

TDateTime CombineDateTime(TDateTime date, TDateTime time)
{
    // Before day 0 the fraction is subtracted, as SplitDateTime expects: day -1 at 06:00 is -1.25.
    // Adding would give -0.75, which reads as day 0 at 18:00.
    return date < 0 ? date - time : date + time;
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day)
{
    int64_t dayNumber = 0;
    int64_t msec = 0;
    SplitDateTime(dt, dayNumber, msec);
    CivilFromDays(dayNumber + kEpochOffset, year, month, day);
}

void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& msec)
{
    int64_t dayNumber = 0;
    int64_t ms = 0;
    SplitDateTime(dt, dayNumber, ms);
    msec = static_cast<int>(ms % 1000);
    second = static_cast<int>(ms / 1000 % 60);
    minute = static_cast<int>(ms / 60000 % 60);
    hour = static_cast<int>(ms / 3600000);
}

TDateTime Now()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto msec = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C library may report second 60 for a leap second, which EncodeTime rejects, so it is
    // held at 59.
    return CombineDateTime(EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                           EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                                      static_cast<int>(msec)));
}

}  // namespace rtl
