// Between the client library's column buffers and the data set's values.
#pragma once

#include <ibase.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/DB.h"

namespace ibx {

class FbStatement;

db::TFieldType FieldTypeOf(const XSQLVAR& column);

// The value in a column buffer; a BLOB gives its id, not its content.
db::TFieldValue ReadValue(const XSQLVAR& column, bool isNull);
// The same into `out`, reusing the storage of a text that `out` holds.
void ReadValueInto(const XSQLVAR& column, bool isNull, db::TFieldValue& out);
// The same as the next value of a row in the record buffer's form.
void WriteValue(const XSQLVAR& column, bool isNull, db::TRowWriter& row);
// A text column's bytes as they stand (CHAR with its padding).
std::string_view ColumnView(const XSQLVAR& column);

// Binds a value of a field of `type` (not a BLOB) as parameter `index`.
void BindValue(FbStatement& statement, int index, db::TFieldType type, int scale,
               const db::TFieldValue& value);

int64_t BlobIdToValue(ISC_QUAD id);
ISC_QUAD BlobIdFromValue(int64_t value);

// Firebird counts time in 1/10000 s; the part below the millisecond is
// dropped, so that no value turns into the next second or day.
db::TDateTime DateTimeFromIsc(ISC_DATE date, ISC_TIME time);
ISC_TIMESTAMP IscFromDateTime(db::TDateTime value);

// A scaled integer as decimal text with the locale's separator.
std::string ScaledToText(int64_t value, int scale);

}  // namespace ibx
