/*
 * Turns typed text into TDateTime values by the locale's separators and short date format. The Try
 * functions run a Scanner over the text; ScanDate and ScanTime move it forward piece by piece, and
 * EndsHere then demands that nothing but blanks is left. TryStrToDateTime accepts a date, a date
 * with a time, or a time alone. The StrTo functions wrap the Try functions and turn a false result
 * into EConvertError.
 */
#include <cctype>

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

// Two-digit years fall into the 100 years that begin 50 years before now.
constexpr int kTwoDigitYearWindow = 50;

enum class DateOrder { DMY, MDY, YMD };

// The first place of each letter, in either case, decides: "dd/mm/yyyy" has d at 0, m at 3 and y
// at 6, which gives DMY. A missing letter counts as standing at the end, so a format with none of
// the three also gives DMY.
DateOrder OrderOf(const std::string& format)
{
    const auto find = [&](char letter) {
        const auto pos = format.find_first_of(std::string{letter, static_cast<char>(letter - 32)});
        return pos == std::string::npos ? format.size() : pos;
    };
    const auto d = find('d'), m = find('m'), y = find('y');
    if (y < m && y < d)
        return DateOrder::YMD;
    return m < d ? DateOrder::MDY : DateOrder::DMY;
}

class Scanner {
public:
    explicit Scanner(const std::string& s) : FText(s) {}

    bool AtEnd() const { return FPos >= FText.size(); }
    void SkipBlanks()
    {
        while (!AtEnd() && FText[FPos] == ' ')
            ++FPos;
    }
    bool Char(char c)
    {
        if (AtEnd() || FText[FPos] != c)
            return false;
        ++FPos;
        return true;
    }
    // Up to 9 decimal digits; digits receives how many were read.
    bool Number(int& value, int& digits)
    {
        value = 0;
        digits = 0;
        // Nine digits make at most 999999999, which fits an int; a tenth digit stays unread.
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(FText[FPos])) && digits < 9) {
            value = value * 10 + (FText[FPos++] - '0');
            ++digits;
        }
        return digits > 0;
    }
    bool Number(int& value)
    {
        int digits = 0;
        return Number(value, digits);
    }
    // "AM" or "PM" in any case; pm receives which.
    bool AmPm(bool& pm)
    {
        if (FPos + 2 > FText.size())
            return false;
        const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(FText[FPos])));
        const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(FText[FPos + 1])));
        if ((first != 'A' && first != 'P') || second != 'M')
            return false;
        pm = first == 'P';
        FPos += 2;
        return true;
    }
    std::string::size_type Pos() const { return FPos; }
    void SetPos(std::string::size_type pos) { FPos = pos; }

private:
    // Held by reference: the text must outlive the scanner.
    const std::string& FText;
    std::string::size_type FPos = 0;
};

int CurrentYear()
{
    int year = 0, month = 0, day = 0;
    DecodeDate(Now(), year, month, day);
    return year;
}

// The count of digits typed matters, not the value: "0024" stays the year 24, while "24" is
// expanded. If the current year is 2024, the window begins at 1974: 74 gives 1974, but 73 gives
// 1973, which lies before the window and so becomes 2073.
int ExpandYear(int year, int digits)
{
    if (digits > 2)
        return year;
    const int first = CurrentYear() - kTwoDigitYearWindow;
    int expanded = first / 100 * 100 + year;
    if (expanded < first)
        expanded += 100;
    return expanded;
}

// Two or three numbers between date separators, in the order of the short date
// format; with two, the year is the current one.
bool ScanDate(Scanner& in, TDateTime& date)
{
    const TFormatSettings& fs = FormatSettings();
    int n[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    if (!in.Number(n[0], digits[0]) || !in.Char(fs.DateSeparator) || !in.Number(n[1], digits[1]))
        return false;
    int parts = 2;
    // A second separator commits the text to three numbers, so "5/6/" is refused rather than read
    // as a day and a month.
    if (in.Char(fs.DateSeparator)) {
        if (!in.Number(n[2], digits[2]))
            return false;
        parts = 3;
    }
    int year = CurrentYear(), month = 0, day = 0;
    const DateOrder order = OrderOf(fs.ShortDateFormat);
    // Without a year, YMD leaves month before day, the same as MDY; only DMY puts the day first.
    if (parts == 2) {
        month = order == DateOrder::DMY ? n[1] : n[0];
        day = order == DateOrder::DMY ? n[0] : n[1];
    } else if (order == DateOrder::YMD) {
        year = ExpandYear(n[0], digits[0]), month = n[1], day = n[2];
    } else {
        year = ExpandYear(n[2], digits[2]);
        month = order == DateOrder::DMY ? n[1] : n[0];
        day = order == DateOrder::DMY ? n[0] : n[1];
    }
    if (!IsValidDate(year, month, day))
        return false;
    date = EncodeDate(year, month, day);
    return true;
}

// hour:minute[:second[<decimal separator>fraction]] [AM|PM]; the hour alone
// only with AM or PM.
bool ScanTime(Scanner& in, TDateTime& time)
{
    const TFormatSettings& fs = FormatSettings();
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (!in.Number(hour))
        return false;
    const bool hasMinutes = in.Char(fs.TimeSeparator);
    if (hasMinutes) {
        if (!in.Number(minute))
            return false;
        if (in.Char(fs.TimeSeparator)) {
            if (!in.Number(second))
                return false;
            if (in.Char(fs.DecimalSeparator)) {
                int fraction = 0, digits = 0;
                if (!in.Number(fraction, digits) || digits > 3)
                    return false;
                // The digits are a decimal fraction, not a count of milliseconds: "5" means 500,
                // "05" means 50 and "005" means 5.
                msec = fraction * (digits == 1 ? 100 : digits == 2 ? 10 : 1);
            }
        }
    }
    // The blanks before a suffix are optional, so the position is kept and restored when no suffix
    // follows.
    const auto beforeSuffix = in.Pos();
    in.SkipBlanks();
    bool pm = false;
    if (in.AmPm(pm)) {
        if (hour < 1 || hour > 12)
            return false;
        // The remainder turns 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12 and
        // 1 PM is 13.
        hour = hour % 12 + (pm ? 12 : 0);
    } else {
        in.SetPos(beforeSuffix);
        if (!hasMinutes)
            return false;
    }
    if (!IsValidTime(hour, minute, second, msec))
        return false;
    time = EncodeTime(hour, minute, second, msec);
    return true;
}

bool EndsHere(Scanner& in)
{
    in.SkipBlanks();
    return in.AtEnd();
}

bool TryStrToDate(const std::string& s, TDateTime& value)
{
    Scanner in(s);
    in.SkipBlanks();
    return ScanDate(in, value) && EndsHere(in);
}

bool TryStrToTime(const std::string& s, TDateTime& value)
{
    Scanner in(s);
    in.SkipBlanks();
    return ScanTime(in, value) && EndsHere(in);
}

}  // namespace

bool TryStrToDateTime(const std::string& s, TDateTime& value)
{
    Scanner in(s);
    in.SkipBlanks();
    TDateTime date = 0;
    if (ScanDate(in, date)) {
        // Besides testing for the end, this skips the blanks between date and time, so ScanTime
        // below starts at the hour.
        if (EndsHere(in)) {
            value = date;
            return true;
        }
        TDateTime time = 0;
        if (ScanTime(in, time) && EndsHere(in)) {
            value = CombineDateTime(date, time);
            return true;
        }
    }
    // Reached when no date was found or what follows it is no time. The whole text is read again
    // from its beginning by a new scanner.
    return TryStrToTime(s, value);
}

TDateTime StrToDateTime(const std::string& s)
{
    TDateTime value = 0;
    if (!TryStrToDateTime(s, value))
        throw EConvertError(Format("'%s' is not a valid date and time", s));
    return value;
}

TDateTime StrToDate(const std::string& s)
{
    TDateTime value = 0;
    if (!TryStrToDate(s, value))
        throw EConvertError(Format("'%s' is not a valid date", s));
    return value;
}

TDateTime StrToTime(const std::string& s)
{
    TDateTime value = 0;
    if (!TryStrToTime(s, value))
        throw EConvertError(Format("'%s' is not a valid time", s));
    return value;
}

}  // namespace rtl
