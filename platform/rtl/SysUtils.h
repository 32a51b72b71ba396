// Exceptions and text/number/date conversions of the run-time library.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace rtl {

// Base of every error the program raises; carries the message as bytes.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const std::string& Message() const { return FMessage; }
    void SetMessage(const std::string& message) { FMessage = message; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// The silent exception: it ends a command and shows no message.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};
[[noreturn]] void Abort();

class EConvertError : public Exception { using Exception::Exception; };
class EFCreateError : public Exception { using Exception::Exception; };
class EFOpenError : public Exception { using Exception::Exception; };
class EWriteError : public Exception { using Exception::Exception; };

// Delphi-style date-time: days since 1899-12-30, fraction = time of day.
using TDateTime = double;

// Locale settings used by every conversion. Read from the system locale at
// start (InitFormatSettingsFromLocale); tests overwrite them directly.
struct TFormatSettings {
    char DecimalSeparator = '.';
    char DateSeparator = '-';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "yyyy-mm-dd";  // tokens: d dd m mm yy yyyy
    std::string LongTimeFormat = "hh:nn:ss";     // tokens: h hh n nn s ss z zzz ampm
    std::string ShortTimeFormat = "hh:nn";
};
TFormatSettings& FormatSettings();
void InitFormatSettingsFromLocale();

// Integer conversion: leading blanks, optional sign, decimal or "$"/"0x" hex,
// nothing after; 32-bit range. Raises EConvertError "'%s' is not a valid integer value".
int32_t StrToInt(const std::string& s);
bool TryStrToInt(const std::string& s, int32_t& value);
int64_t StrToInt64(const std::string& s);
bool TryStrToInt64(const std::string& s, int64_t& value);
std::string IntToStr(int64_t value);

// Float conversion with the locale's decimal separator.
// Raises EConvertError "'%s' is not a valid floating point value".
double StrToFloat(const std::string& s);
bool TryStrToFloat(const std::string& s, double& value);
std::string FloatToStr(double value);  // up to 15 significant digits, general form

// Date and time conversion with the locale's short formats.
TDateTime EncodeDate(int year, int month, int day);  // raises EConvertError on a bad date
TDateTime EncodeTime(int hour, int minute, int second, int msec);  // raises EConvertError on a bad time
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second, int msec);
// A date plus a time of day (behind a negative date the time counts backwards).
TDateTime CombineDateTime(TDateTime date, TDateTime time);
void DecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& msec);
// A date, a date followed by a time, or a time alone.
// Raises EConvertError "'%s' is not a valid date and time".
TDateTime StrToDateTime(const std::string& s);
bool TryStrToDateTime(const std::string& s, TDateTime& value);
// A date alone. Raises EConvertError "'%s' is not a valid date".
TDateTime StrToDate(const std::string& s);
// A time alone. Raises EConvertError "'%s' is not a valid time".
TDateTime StrToTime(const std::string& s);
std::string DateToStr(TDateTime dt);
std::string TimeToStr(TDateTime dt);
// Date, then the time when it is not midnight.
std::string DateTimeToStr(TDateTime dt);
TDateTime Now();  // local date and time to the millisecond

// Upper case and comparison by the user's locale, on text in the current code page.
void SetCodePage(const std::string& charsetName);  // a Firebird character set name, e.g. WIN1250
const std::string& CodePage();
std::string AnsiUpperCase(const std::string& s);
bool AnsiSameText(const std::string& a, const std::string& b);
// Order without regard to case, by the user's collation: <0, 0 or >0.
int AnsiCompareText(const std::string& a, const std::string& b);
// Conversion between the current code page and UTF-8 (for the window layer).
std::string CodePageToUtf8(const std::string& s);
std::string Utf8ToCodePage(const std::string& s);

}  // namespace rtl
