// Locate: the first record, counted from the first, whose value in one field
// matches a key. Not found, the record that was current stays current.
#include <cmath>

#include "platform/db/DB.h"
#include "platform/db/FieldConvert.h"

namespace db {

namespace {

bool IsTextField(const TField& field) {
    return field.DataType() == ftString || field.DataType() == ftFixedChar;
}

std::string WithoutTrailingControls(std::string text) {
    size_t end = text.size();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
    text.resize(end);
    return text;
}

bool TextMatches(const std::string& value, const std::string& key, TLocateOptions options) {
    std::string v = WithoutTrailingControls(value);
    std::string k = WithoutTrailingControls(key);
    if (options & loCaseInsensitive) {
        v = rtl::AnsiUpperCase(v);
        k = rtl::AnsiUpperCase(k);
    }
    if (options & loPartialKey) return !k.empty() && v.starts_with(k);
    return v == k;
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

bool TDataSet::RowMatches(int row, const TField& field, const TLocateKey& key,
                          TLocateOptions options) const {
    const TFieldValue& value = FRecords[row].Values[field.FieldNo()];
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
    if (IsTextField(field)) return TextMatches(field.TextOf(value), textKey, options);
    return field.TextOf(value) == textKey;
}

bool TDataSet::Locate(const std::string& keyFields, const TLocateKey& key, TLocateOptions options) {
    CheckBrowseMode();
    const TField* field = FieldByName(keyFields);
    const int before = RecordCount();
    int row = 0;
    while (FetchTo(row) && !RowMatches(row, *field, key, options)) ++row;
    ReportFetched(before);
    if (row >= RecordCount()) return false;
    FBof = FEof = false;
    ScrollTo(row);
    return true;
}

}  // namespace db
