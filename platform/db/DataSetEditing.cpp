// Editing: a record is changed in a copy (the edit buffer) and written
// through the client layer on post; an inserted record is a row of the
// buffer from the start, so that controls show it at its place.
#include "platform/db/DB.h"
#include "platform/rtl/FlagScope.h"
#include "platform/rtl/Format.h"

namespace db {

void TDataSet::CheckCanModify() const {
    if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
}

void TDataSet::CheckRequiredFields() const {
    for (const auto& field : FFields)
        if (field->Required() && !field->ReadOnly() && field->IsNull())
            throw EDatabaseError(rtl::Format("Field '%s' must have a value", field->DisplayLabel()));
}

void TDataSet::Edit() {
    CheckActive();
    if (Editing()) return;
    if (FRecords.Empty()) {
        Insert();
        return;
    }
    CheckCanModify();
    FEditBuffer = ActiveBuffer();
    FChanged.assign(FFields.size(), false);
    FModified = false;
    FState = dsEdit;
    NotifyLinks(&TDataLink::EditingChanged);
}

void TDataSet::Insert() { BeginNewRecord(false); }

void TDataSet::Append() { BeginNewRecord(true); }

void TDataSet::BeginNewRecord(bool append) {
    CheckBrowseMode();
    CheckCanModify();
    FInsertOrigin = {FCurrent, FBof, FEof};
    if (append) FetchAll();
    const int row = append || FCurrent < 0 ? RecordCount() : FCurrent;
    TRecordData blank;
    blank.Values.resize(FFields.size());
    FRecords.Insert(row, blank);
    FEditBuffer = std::move(blank);
    FChanged.assign(FFields.size(), false);
    FCurrent = row;
    FState = dsInsert;
    FBof = false;
    FEof = append;

    // The controls meet the new record only once OnNewRecord has set it up.
    try {
        const rtl::FlagScope settingUp(FSettingUpNewRecord);
        if (OnNewRecord) OnNewRecord(this);
    } catch (...) {
        DropNewRecord();
        throw;
    }
    FModified = false;  // what OnNewRecord wrote is no change by the user, yet it is posted
    NotifyLinks(&TDataLink::EditingChanged);
    NotifyLinks(&TDataLink::DataSetChanged);
}

// Takes the inserted row out and goes back to where the insert began.
void TDataSet::DropNewRecord() {
    FRecords.Erase(FCurrent);
    FCurrent = FInsertOrigin.Current;
    FBof = FInsertOrigin.Bof;
    FEof = FInsertOrigin.Eof;
    LeaveEditState();
}

void TDataSet::LeaveEditState() {
    FEditBuffer = TRecordData();
    FChanged.clear();
    FModified = false;
    FState = dsBrowse;
}

void TDataSet::Post() {
    CheckActive();
    if (!Editing()) DatabaseError("Dataset not in edit or insert mode");
    NotifyLinks(&TDataLink::UpdateData);
    WriteRecord();
}

// A failure leaves the record in edit mode with its new values.
void TDataSet::WriteRecord() {
    CheckRequiredFields();
    InternalPost(FEditBuffer, FChanged, FState == dsInsert);
    // A cursor at its end meets no row again.
    if (!FEditBuffer.Key.empty() && !FAllFetched) FWrittenKeys.insert(FEditBuffer.Key);
    FRecords.Replace(FCurrent, FEditBuffer);
    LeaveEditState();
    NotifyLinks(&TDataLink::EditingChanged);
    NotifyLinks(&TDataLink::DataSetChanged);
}

void TDataSet::Cancel() {
    if (!Editing()) return;
    if (FState == dsInsert)
        DropNewRecord();
    else
        LeaveEditState();
    NotifyLinks(&TDataLink::EditingChanged);
    NotifyLinks(&TDataLink::DataSetChanged);
}

void TDataSet::CheckBrowseMode() {
    CheckActive();
    if (!Editing()) return;
    NotifyLinks(&TDataLink::UpdateData);
    if (FModified)
        WriteRecord();
    else
        Cancel();
}

// An insert is only dropped; an edit in progress goes with its record.
void TDataSet::Delete() {
    CheckActive();
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (FRecords.Empty()) DatabaseError("Cannot perform this operation on an empty dataset");
    CheckCanModify();
    InternalDelete(FRecords.Read(FCurrent));
    const bool wasEditing = Editing();
    LeaveEditState();
    FRecords.Erase(FCurrent);
    if (!FetchTo(FCurrent)) FCurrent = RecordCount() - 1;
    FBof = FEof = FRecords.Empty();
    if (wasEditing) NotifyLinks(&TDataLink::EditingChanged);
    NotifyLinks(&TDataLink::DataSetChanged);
}

void TDataSet::SetFieldValue(TField* field, TFieldValue value) {
    CheckActive();
    if (field->ReadOnly())
        throw EDatabaseError(rtl::Format("Field '%s' cannot be modified", field->DisplayLabel()));
    if (!Editing()) Edit();
    const int fieldNo = field->FieldNo();
    FEditBuffer.Values.at(fieldNo) = std::move(value);
    FChanged.at(fieldNo) = true;
    FModified = true;
    NotifyRecordChanged(field);
}

}  // namespace db
