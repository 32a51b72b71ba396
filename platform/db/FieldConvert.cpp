/*
 * Converts between a field's stored variant and text or date-time. Reading to text first looks at
 * which alternative the variant holds, then at the field's type; writing goes by the type alone.
 * Both directions must agree on the form: whole numbers, booleans and BCD are int64, while floats,
 * dates and times are double. Text that does not fit a numeric or boolean field raises an
 * EDatabaseError naming the field, so the caller gets no value to store.
 */
#include "platform/db/FieldConvert.h"

#include <cmath>
#include <cstdint>

#include "platform/db/ScaledDecimal.h"
#include "platform/rtl/Format.h"

namespace db {

namespace {

bool IsMultiByteCodePage() {
    const std::string& page = rtl::CodePage();
    return page == "UTF8" || page == "UNICODE_FSS";
}

// The declared length counts characters; only UTF-8 has more bytes than that.
std::string CutToSize(const std::string& text, int size) {
    // A size of zero or less means no limit.
    if (size <= 0) return text;
    if (!IsMultiByteCodePage())
        return text.size() > static_cast<size_t>(size) ? text.substr(0, static_cast<size_t>(size))
                                                        : text;
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes have the form 10xxxxxx and are not counted. The cut falls on the lead
        // byte of the first character too many, so no character is split: with size 2, "aéb" is
        // cut at byte 3 and leaves "aé".
        const bool leadByte = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (leadByte && characters++ == size) return text.substr(0, i);
    }
    return text;
}

// `message` holds the text and the field name, in this order.
[[noreturn]] void ValueError(const char* message, const TField& field, const std::string& text) {
    throw EDatabaseError(rtl::Format(message, text, field.DisplayLabel()));
}

constexpr const char* SInvalidIntegerValue = "'%s' is not a valid integer value for field '%s'";
constexpr const char* SInvalidFloatValue = "'%s' is not a valid floating point value for field '%s'";
constexpr const char* SInvalidBoolValue = "'%s' is not a valid boolean value for field '%s'";

// Being noreturn, it can end a switch branch of a function that must return a value.
[[noreturn]] void AccessError(const TField& field, const char* typeName) {
    throw EDatabaseError("Cannot access field '" + field.DisplayLabel() + "' as type " + typeName);
}

// Takes 64-bit bounds so that signed and unsigned 16-bit ranges share one check; both ends are
// allowed.
void CheckRange(const TField& field, int64_t value, int64_t low, int64_t high) {
    if (value < low || value > high)
        throw EDatabaseError(rtl::IntToStr(value) + " is not a valid value for field '" +
                             field.DisplayLabel() + "'. The allowed range is " +
                             rtl::IntToStr(low) + " to " + rtl::IntToStr(high));
}

// Except for ftLargeint, text is parsed as 32 bits first, then narrowed by type. In a smallint
// field 70000 parses and gets the range error, while 3000000000 already fails as an invalid
// integer.
TFieldValue TextToInteger(const TField& field, const std::string& text) {
    if (field.DataType() == ftLargeint) {
        int64_t value = 0;
        if (!rtl::TryStrToInt64(text, value)) ValueError(SInvalidIntegerValue, field, text);
        return value;
    }
    int32_t value = 0;
    if (!rtl::TryStrToInt(text, value)) ValueError(SInvalidIntegerValue, field, text);
    if (field.DataType() == ftSmallint) CheckRange(field, value, INT16_MIN, INT16_MAX);
    if (field.DataType() == ftWord) CheckRange(field, value, 0, UINT16_MAX);
    // Widened because IntegerToText and ValueToText expect whole numbers in the int64 alternative,
    // whatever the field's size.
    return int64_t{value};
}

// A beginning of "True" or "False" in any case, as the component library reads it.
TFieldValue TextToBoolean(const TField& field, const std::string& text) {
    // The word is cut to the length of the text before comparing: "t" meets "T" and gives 1, while
    // "Truest" is longer than "True" and is refused. Empty text would match "False", but
    // TextToValue has turned it into NULL before this is called.
    const auto begins = [&text](const std::string& word) {
        return text.size() <= word.size() && rtl::AnsiSameText(text, word.substr(0, text.size()));
    };
    if (begins("False")) return int64_t{0};
    if (begins("True")) return int64_t{1};
    ValueError(SInvalidBoolValue, field, text);
}

TFieldValue TextToFloat(const TField& field, const std::string& text) {
    double value = 0;
    if (!rtl::TryStrToFloat(text, value)) ValueError(SInvalidFloatValue, field, text);
    return value;
}

// The resulting integer has meaning only together with the field's scale; IntegerToText passes the
// same scale back to ScaledToText.
TFieldValue TextToScaled(const TField& field, const std::string& text) {
    int64_t value = 0;
    if (!TryTextToScaled(text, field.Scale(), value)) ValueError(SInvalidFloatValue, field, text);
    return value;
}

// Several types share the int64 alternative, so the field's type decides how the number reads: a 1
// is "True" in a boolean field and "1" in an integer field.
std::string IntegerToText(const TField& field, int64_t value) {
    switch (field.DataType()) {
        case ftBCD: return ScaledToText(value, field.Scale());
        case ftBoolean: return value ? "True" : "False";
        default: return rtl::IntToStr(value);
    }
}

std::string FloatToText(const TField& field, double value) {
    switch (field.DataType()) {
        case ftDate: return rtl::DateToStr(value);
        case ftTime: return rtl::TimeToStr(value);
        case ftDateTime: return rtl::DateTimeToStr(value);
        default: return rtl::FloatToStr(value);
    }
}

}  // namespace

// NULL matches none of the three alternatives and falls through to the empty text.
std::string ValueToText(const TField& field, const TFieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return IntegerToText(field, *integer);
    if (const auto* number = std::get_if<double>(&value)) return FloatToText(field, *number);
    return {};
}

TFieldValue TextToValue(const TField& field, const std::string& text) {
    // String fields are handled before the test for empty text: they keep an empty string as a
    // value, whereas the other types, memo included, turn it into NULL.
    switch (field.DataType()) {
        case ftString:
        case ftFixedChar: return CutToSize(text, field.Size());
        default: break;
    }
    if (text.empty()) return std::monostate{};
    switch (field.DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
        case ftLargeint: return TextToInteger(field, text);
        case ftBoolean: return TextToBoolean(field, text);
        case ftFloat:
        case ftCurrency: return TextToFloat(field, text);
        case ftBCD: return TextToScaled(field, text);
        case ftDate: return rtl::StrToDate(text);
        case ftTime: return rtl::StrToTime(text);
        case ftDateTime: return rtl::StrToDateTime(text);
        // Memo and other remaining types keep the text whole, with no cut to the field's size.
        default: return text;
    }
}

TFieldValue DateTimeToValue(const TField& field, TDateTime value) {
    switch (field.DataType()) {
        // Behind a negative date the time of day counts backwards: the parts split at zero.
        case ftDate: return std::trunc(value);
        // For -1.25 the date part is -1 and the time part 0.25, which is 06:00. Rounding down
        // instead would give -2 and 0.75, another day and time.
        case ftTime: return std::fabs(value - std::trunc(value));
        case ftDateTime: return value;
        case ftString:
        case ftFixedChar:
        // Passing through TextToValue applies the size limit too, so a string field of size 10
        // keeps only the first 10 characters of the date-time text.
        case ftMemo: return TextToValue(field, rtl::DateTimeToStr(value));
        default: AccessError(field, "TDateTime");
    }
}

TDateTime ValueToDateTime(const TField& field, const TFieldValue& value) {
    // Tested before the type, so a NULL gives 0 even in a field whose type has no date-time form.
    if (std::holds_alternative<std::monostate>(value)) return 0;
    switch (field.DataType()) {
        case ftDate:
        case ftTime:
        // Relies on date and time values being stored as double; std::get throws for any other
        // alternative.
        case ftDateTime: return std::get<double>(value);
        case ftString:
        case ftFixedChar: return rtl::StrToDateTime(std::get<std::string>(value));
        default: AccessError(field, "TDateTime");
    }
}

}  // namespace db
