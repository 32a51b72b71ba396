/*
 * A field here reads and writes through its data set: Value takes a slot of the active buffer, and
 * setters pass a converted value to SetFieldValue, which enters edit mode if needed and marks the
 * slot changed. Display settings stay in the field, and a change to one is announced to the links
 * as a new layout.
 */
#include "platform/db/DB.h"
#include "platform/db/FieldConvert.h"

namespace db {

namespace {

// Characters a default grid column gives a field that has no width of its own.
int DefaultWidth(TFieldType type, int size) {
    switch (type) {
        case ftString:
        case ftFixedChar: return size;
        // The integer widths fit the longest value with its sign: -32768 takes 6 characters,
        // -2147483648 takes 11.
        case ftSmallint: return 6;
        case ftWord: return 5;
        case ftInteger:
        case ftAutoInc: return 11;
        case ftLargeint: return 20;
        case ftBoolean: return 5;
        case ftBCD: return 20;
        case ftDate: return 10;
        case ftTime: return 8;
        case ftDateTime: return 19;
        default: return 10;
    }
}

// Static because Value returns a reference, which must outlive the call.
const TFieldValue& NullValue() {
    static const TFieldValue null;
    return null;
}

}  // namespace

TField::TField(TDataSet* dataSet, const TFieldDef& def, int fieldNo)
    : FDataSet(dataSet), FDef(def), FFieldNo(fieldNo), FRequired(def.Required) {}

// Searched on each call, since MoveField reorders the list while FFieldNo keeps naming the value's
// slot: field 2 moved to the front has index 0 but still reads Values[2].
int TField::Index() const {
    const auto& fields = FDataSet->FFields;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].get() == this) return static_cast<int>(i);
    return -1;
}

void TField::SetIndex(int index) { FDataSet->MoveField(this, index); }

void TField::SetVisible(bool visible) {
    if (visible == FVisible) return;
    FVisible = visible;
    FDataSet->NotifyLayoutChanged();
}

int TField::DisplayWidth() const {
    return FDisplayWidth > 0 ? FDisplayWidth : DefaultWidth(FDef.DataType, FDef.Size);
}

void TField::SetDisplayWidth(int width) {
    // Compared with the width in effect, so giving a date field its default 10 stores nothing and
    // sends no notice.
    if (width == DisplayWidth()) return;
    FDisplayWidth = width;
    FDataSet->NotifyLayoutChanged();
}

// Refers into the edit buffer or the cached current record, so a move, post or cancel can change
// or end what it refers to. Without a current record the buffer has no values and the field reads
// as NULL.
const TFieldValue& TField::Value() const {
    const auto& values = FDataSet->ActiveBuffer().Values;
    return static_cast<size_t>(FFieldNo) < values.size() ? values[FFieldNo] : NullValue();
}

bool TField::IsNull() const { return std::holds_alternative<std::monostate>(Value()); }

// A BLOB's value may be just an id, which ValueToText would print as a number.
std::string TField::TextOf(const TFieldValue& value) const {
    return IsBlob() ? FDataSet->BlobText(value) : ValueToText(*this, value);
}

std::string TField::AsString() const { return TextOf(Value()); }

// Converted before the data set enters edit mode, so a refused text changes nothing.
void TField::SetAsString(const std::string& text) {
    FDataSet->SetFieldValue(this, TextToValue(*this, text));
}

TDateTime TField::AsDateTime() const { return ValueToDateTime(*this, Value()); }

void TField::SetAsDateTime(TDateTime value) {
    FDataSet->SetFieldValue(this, DateTimeToValue(*this, value));
}

void TField::Clear() { FDataSet->SetFieldValue(this, std::monostate{}); }

// Reads any buffered row without moving the current one. BLOBs are not loaded; the letter case of
// the marker tells NULL from filled.
std::string TField::DisplayTextAt(int row) const {
    const TFieldValue value = FDataSet->ValueAt(row, FFieldNo);
    if (!IsBlob()) return ValueToText(*this, value);
    const bool null = std::holds_alternative<std::monostate>(value);
    if (FDef.DataType == ftMemo) return null ? "(Memo)" : "(MEMO)";
    return null ? "(Blob)" : "(BLOB)";
}

}  // namespace db
