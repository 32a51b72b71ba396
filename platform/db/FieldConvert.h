// Conversion of a field's stored value to and from text and date-time, by the
// field's data type, in the locale's formats.
#pragma once

#include <string>

#include "platform/db/DB.h"

namespace db {

// Text of a value; empty for NULL. A BLOB's id is not loaded here.
std::string ValueToText(const TField& field, const TFieldValue& value);
// The value a text gives the field; an empty text clears a number or a date.
// Raises the field's conversion error.
TFieldValue TextToValue(const TField& field, const std::string& text);
// Date, time and date-time fields keep their part of it; a text field takes
// it as the locale's date-time text.
TFieldValue DateTimeToValue(const TField& field, TDateTime value);
// Date-time of a value: NULL is 0, a text field's text is converted.
TDateTime ValueToDateTime(const TField& field, const TFieldValue& value);

}  // namespace db
