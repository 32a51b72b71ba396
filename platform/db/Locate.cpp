// Locate: the first record, counted from the first, whose value in one field
// matches a key. Not found, the record that was current stays current.
#include <cmath>
#include <string_view>

#include "platform/db/DB.h"
#include "platform/db/FieldConvert.h"
#include "platform/rtl/AsciiCase.h"

namespace db {

namespace {

bool IsTextField(const TField& field) {
    return field.DataType() == ftString || field.DataType() == ftFixedChar;
}

std::string_view WithoutTrailingControls(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
    return text.substr(0, end);
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// A text key compares trimmed, and upper-cased when the case is ignored: done
// once for the search, not for every row.
TLocateKey PreparedKey(const TField& field, const TLocateKey& key, TLocateOptions options) {
    const auto* text = std::get_if<std::string>(&key);
    if (!text || !IsTextField(field)) return key;
    std::string trimmed(WithoutTrailingControls(*text));
    return options & loCaseInsensitive ? rtl::AnsiUpperCase(trimmed) : trimmed;
}

// Whether the value's upper case matches the (upper-cased) key. Most values
// are ASCII, whose letters fold byte by byte in place; a value with any other
// character in the compared part is upper-cased whole in the code page.
bool MatchesIgnoringCase(std::string_view value, const std::string& key, bool partial) {
    const std::string_view compared = partial ? value.substr(0, key.size()) : value;
    for (char c : compared)
        if (!IsAscii(c)) {
            const std::string upper = rtl::AnsiUpperCase(std::string(value));
            return partial ? upper.starts_with(key) : upper == key;
        }
    if (partial ? compared.size() < key.size() : compared.size() != key.size()) return false;
    for (size_t i = 0; i < compared.size(); ++i)
        if (rtl::AsciiUpper(compared[i]) != key[i]) return false;
    return true;
}

bool TextMatches(std::string_view value, const std::string& key, TLocateOptions options) {
    const bool partial = (options & loPartialKey) != 0;
    if (partial && key.empty()) return false;
    value = WithoutTrailingControls(value);
    if (options & loCaseInsensitive) return MatchesIgnoringCase(value, key, partial);
    return partial ? value.starts_with(key) : value == key;
}

// Date-times agree to the millisecond, the finest step either side can hold.
bool SameDateTime(TDateTime a, TDateTime b) {
    return std::llround(a * 86400000.0) == std::llround(b * 86400000.0);
}

// A number as a date-time, a scaled NUMERIC by its scale.
TDateTime IntegerAsDateTime(const TField& field, int64_t value) {
    const int scale = field.DataType() == ftBCD ? field.Scale() : 0;
    return static_cast<double>(value) / std::pow(10.0, scale);
}

}  // namespace

// `key` as PreparedKey made it.
bool TDataSet::RowMatches(int row, const TField& field, const TLocateKey& key, TLocateOptions options,
                          TFieldValue& scratch) const {
    FRecords.ReadValue(row, field.FieldNo(), scratch);
    const TFieldValue& value = scratch;
    if (std::holds_alternative<std::monostate>(value)) return false;
    if (const auto* dateKey = std::get_if<TDateTime>(&key)) {
        TDateTime dateValue = 0;
        if (const auto* number = std::get_if<double>(&value))
            dateValue = *number;
        else if (const auto* integer = std::get_if<int64_t>(&value); integer && !field.IsBlob())
            dateValue = IntegerAsDateTime(field, *integer);
        else if (!rtl::TryStrToDateTime(field.TextOf(value), dateValue))
            return false;
        return SameDateTime(dateValue, *dateKey);
    }
    const std::string& textKey = std::get<std::string>(key);
    if (!IsTextField(field)) return field.TextOf(value) == textKey;
    // A text field's value is compared as it stands.
    if (const auto* text = std::get_if<std::string>(&value)) return TextMatches(*text, textKey, options);
    return TextMatches(field.TextOf(value), textKey, options);
}

bool TDataSet::Locate(const std::string& keyFields, const TLocateKey& key, TLocateOptions options) {
    CheckBrowseMode();
    const TField* field = FieldByName(keyFields);
    const TLocateKey prepared = PreparedKey(*field, key, options);
    const int before = RecordCount();
    TFieldValue scratch;
    int row = 0;
    while (FetchTo(row) && !RowMatches(row, *field, prepared, options, scratch)) ++row;
    ReportFetched(before);
    if (row >= RecordCount()) return false;
    FBof = FEof = false;
    ScrollTo(row);
    return true;
}

}  // namespace db
