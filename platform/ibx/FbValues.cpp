/*
 * Converts values between the client library's column buffers and the data set's variant, in both
 * directions. Reading goes through VisitValue, which decodes a column by its SQL type and hands
 * the result to a sink: a ValueSink for a variant, or the row writer itself. BindValue goes the
 * other way and picks the statement's setter from what the variant holds, then from the field
 * type. Dates and times pass through the DateTimeFromIsc and IscFromDateTime pair, BLOB ids
 * through a bitwise copy.
 */
#include "platform/ibx/FbValues.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/ibx/FbStatement.h"

namespace ibx {
namespace {

// ISC_DATE counts days from 1858-11-17, TDateTime from 1899-12-30.
constexpr int kDateOffset = 15018;
// 86400 s of 10000 ticks each, 864,000,000 a day.
constexpr int64_t kTicksPerDay = 86400LL * ISC_TIME_SECONDS_PRECISION;

template <typename T>
T Load(const XSQLVAR& column) {
    T value;
    // Copying the bytes avoids reading the char buffer through a pointer of another type.
    std::memcpy(&value, column.sqldata, sizeof value);
    return value;
}

int64_t IntegerOf(const XSQLVAR& column) {
    switch (column.sqltype & ~1) {
        case SQL_SHORT: return Load<int16_t>(column);
        case SQL_LONG: return Load<int32_t>(column);
        // Callers pass integer columns only, so what is left here is SQL_INT64.
        default: return Load<int64_t>(column);
    }
}

}  // namespace

db::TFieldType FieldTypeOf(const XSQLVAR& column) {
    // A negative sqlscale counts decimal places: a SQL_LONG of 12345 with scale -2 stands for
    // 123.45 and is mapped to ftBCD rather than ftInteger.
    bool scaled = column.sqlscale < 0;
    switch (column.sqltype & ~1) {
        case SQL_TEXT: return db::ftFixedChar;
        case SQL_VARYING: return db::ftString;
        case SQL_SHORT: return scaled ? db::ftBCD : db::ftSmallint;
        case SQL_LONG: return scaled ? db::ftBCD : db::ftInteger;
        case SQL_INT64: return scaled ? db::ftBCD : db::ftLargeint;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT: return db::ftFloat;
        case SQL_TYPE_DATE: return db::ftDate;
        case SQL_TYPE_TIME: return db::ftTime;
        case SQL_TIMESTAMP: return db::ftDateTime;
        case SQL_BOOLEAN: return db::ftBoolean;
        case SQL_BLOB: return column.sqlsubtype == isc_blob_text ? db::ftMemo : db::ftBlob;
        default: return db::ftUnknown;
    }
}

std::string_view ColumnView(const XSQLVAR& column) {
    // The length prefix is read as unsigned, so texts above 32767 bytes keep their length. The
    // view points into the column buffer and is good only until the next fetch overwrites it.
    if ((column.sqltype & ~1) == SQL_VARYING) return {column.sqldata + sizeof(short), Load<uint16_t>(column)};
    return {column.sqldata, static_cast<size_t>(column.sqllen)};
}


namespace {

// Hands a column buffer's value to the sink's Null, Integer, Float or Text;
// a BLOB gives its id, a date or time its TDateTime.
template <typename Sink>
void VisitValue(const XSQLVAR& column, bool isNull, Sink& sink) {
    // Must come first, as the buffer of a null column holds no meaningful value.
    if (isNull) return sink.Null();
    switch (column.sqltype & ~1) {
        case SQL_TEXT:
        case SQL_VARYING: return sink.Text(ColumnView(column));
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: return sink.Integer(IntegerOf(column));
        case SQL_FLOAT: return sink.Float(static_cast<double>(Load<float>(column)));
        case SQL_DOUBLE:
        case SQL_D_FLOAT: return sink.Float(Load<double>(column));
        case SQL_TYPE_DATE: return sink.Float(DateTimeFromIsc(Load<ISC_DATE>(column), 0));
        // Passing kDateOffset as the date makes the day part 0, so 06:00 becomes plain 0.25.
        case SQL_TYPE_TIME: return sink.Float(DateTimeFromIsc(kDateOffset, Load<ISC_TIME>(column)));
        case SQL_TIMESTAMP: {
            const auto stamp = Load<ISC_TIMESTAMP>(column);
            return sink.Float(DateTimeFromIsc(stamp.timestamp_date, stamp.timestamp_time));
        }
        case SQL_BOOLEAN: return sink.Integer(*column.sqldata != 0);
        case SQL_BLOB: return sink.Integer(BlobIdToValue(Load<ISC_QUAD>(column)));
        // Types that FieldTypeOf reports as ftUnknown read as null.
        default: return sink.Null();
    }
}

// Into a data-set value, reusing the storage of a text it holds.
struct ValueSink {
    db::TFieldValue& Out;
    void Null() { Out = std::monostate{}; }
    void Integer(int64_t value) { Out = value; }
    void Float(double value) { Out = value; }
    void Text(std::string_view text) { db::AssignText(Out, text); }
};

}  // namespace

db::TFieldValue ReadValue(const XSQLVAR& column, bool isNull) {
    db::TFieldValue value;
    ReadValueInto(column, isNull, value);
    return value;
}

void ReadValueInto(const XSQLVAR& column, bool isNull, db::TFieldValue& out) {
    ValueSink sink{out};
    VisitValue(column, isNull, sink);
}

// The row writer offers the same four methods as ValueSink, so it is the sink itself and no
// variant is built in between.
void WriteValue(const XSQLVAR& column, bool isNull, db::TRowWriter& row) { VisitValue(column, isNull, row); }

void BindValue(FbStatement& statement, int index, db::TFieldType type, int scale,
               const db::TFieldValue& value) {
    // The held alternative decides before the field type does: a text is sent as text even for a
    // date or number field, and the server converts it.
    if (std::holds_alternative<std::monostate>(value)) return statement.SetParamNull(index);
    if (const auto* text = std::get_if<std::string>(&value)) return statement.SetParamText(index, *text);
    // An ftBCD value is held as a scaled integer. With scale 2, 12345 is bound with scale -2 and
    // arrives as 123.45.
    if (const auto* number = std::get_if<int64_t>(&value))
        return statement.SetParamInt64(index, *number, static_cast<short>(type == db::ftBCD ? -scale : 0));
    // A double is what remains; std::get throws if the variant holds anything else.
    double real = std::get<double>(value);
    switch (type) {
        case db::ftDate: return statement.SetParamDate(index, IscFromDateTime(real).timestamp_date);
        case db::ftTime: return statement.SetParamTime(index, IscFromDateTime(real).timestamp_time);
        case db::ftDateTime: return statement.SetParamTimestamp(index, IscFromDateTime(real));
        default: return statement.SetParamDouble(index, real);
    }
}

int64_t BlobIdToValue(ISC_QUAD id) {
    int64_t value;
    // Both types are 8 bytes, so BlobIdFromValue restores the id exactly. The number is a mere
    // carrier and has no meaning in arithmetic.
    std::memcpy(&value, &id, sizeof value);
    return value;
}

ISC_QUAD BlobIdFromValue(int64_t value) {
    ISC_QUAD id;
    std::memcpy(&id, &value, sizeof id);
    return id;
}

// Before 1899-12-30 a TDateTime is negative while its time of day still
// counts forward: -1.25 is 1899-12-29 06:00.
db::TDateTime DateTimeFromIsc(ISC_DATE date, ISC_TIME time) {
    constexpr ISC_TIME kTicksPerMSec = ISC_TIME_SECONDS_PRECISION / 1000;
    // Integer division cuts to whole milliseconds of 10 ticks: 1239 becomes 1230.
    const ISC_TIME wholeMSecs = time / kTicksPerMSec * kTicksPerMSec;
    double days = static_cast<double>(date - kDateOffset);
    double fraction = static_cast<double>(wholeMSecs) / static_cast<double>(kTicksPerDay);
    // The time moves a negative day away from zero: date 15017 at 06:00 gives -1 - 0.25.
    return days < 0 ? days - fraction : days + fraction;
}

ISC_TIMESTAMP IscFromDateTime(db::TDateTime value) {
    // Truncating toward zero and taking the fraction's absolute value undoes that sign rule: -1.25
    // gives day -1 and 216,000,000 ticks, that is date 15017 at 06:00.
    double days = std::trunc(value);
    auto ticks = static_cast<int64_t>(std::llround(std::fabs(value - days) * static_cast<double>(kTicksPerDay)));
    auto date = static_cast<int64_t>(days);
    if (ticks >= kTicksPerDay) {
        ticks -= kTicksPerDay;
        date += value < 0 ? -1 : 1;
    }
    return {static_cast<ISC_DATE>(date + kDateOffset), static_cast<ISC_TIME>(ticks)};
}

std::string ScaledToText(int64_t value, int scale) {
    // Here scale is the positive count of decimals, the opposite sign of sqlscale.
    if (scale <= 0) return std::to_string(value);
    // Negating as unsigned also gives the right magnitude for the smallest int64_t, which has no
    // positive counterpart.
    std::string digits = std::to_string(value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
    // Pads to scale + 1 digits so that one stands before the separator: -5 with scale 2 goes from
    // "5" to "005", and with a point as separator ends as "-0.05".
    if (digits.size() <= static_cast<size_t>(scale)) digits.insert(0, static_cast<size_t>(scale) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(scale), 1, rtl::FormatSettings().DecimalSeparator);
    return value < 0 ? "-" + digits : digits;
}

}  // namespace ibx
