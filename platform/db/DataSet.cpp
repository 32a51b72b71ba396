// The data set's life: open and close, the fields, the record buffer and the
// links that are told what changed.
#include <algorithm>

#include "platform/db/DB.h"
#include "platform/rtl/AsciiCase.h"
#include "platform/rtl/Format.h"

namespace db {

namespace {

// Shared by every data set, so that a generation names one set of fields.
uint64_t NextFieldsGeneration() {
    static uint64_t last = 0;
    return ++last;
}

bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Controls look their field up by name on every notice. Names are mostly
// ASCII, whose letters fold byte by byte; a name with any other character is
// compared in the code page's upper case.
bool SameFieldName(const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (!IsAscii(a) || !IsAscii(b)) return rtl::AnsiSameText(a, b);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return rtl::AsciiUpper(x) == rtl::AsciiUpper(y); });
}

}  // namespace

TDataSet::TDataSet(rtl::TComponent* AOwner) : TComponent(AOwner) {}

// The cursor hooks are gone by the time this runs: a derived data set closes
// itself in its own destructor.
TDataSet::~TDataSet() {
    FDataSources.ForEach([](TDataSource* source) { source->SetDataSet(nullptr); });
}

void TDataSet::DatabaseError(const std::string& message) const {
    throw EDatabaseError(Name().empty() ? message : rtl::Format("%s: %s", Name(), message));
}

void TDataSet::CheckActive() const {
    if (!Active()) DatabaseError("Cannot perform this operation on a closed dataset");
}

bool TDataSet::CanModify() const { return true; }

void TDataSet::Open() {
    if (Active()) return;
    OpenCursor();
    FCurrent = FRecords.Empty() ? -1 : 0;
    FBof = true;
    FEof = FRecords.Empty();
    NotifyLinks(&TDataLink::ActiveChanged);
    if (AfterOpen) AfterOpen(this);
}

// An edit or insert in progress is dropped, never posted.
void TDataSet::Close() {
    if (!Active()) return;
    FState = dsInactive;
    ClearBuffer();
    DestroyFields();
    NotifyLinks(&TDataLink::ActiveChanged);
    InternalClose();
    if (AfterClose) AfterClose(this);
}

void TDataSet::RereadCursor() {
    CheckBrowseMode();
    const bool hadRecord = FCurrent >= 0;
    const std::string key = hadRecord ? std::string(FRecords.Key(FCurrent)) : std::string();
    ClearBuffer();
    DestroyFields();
    try {
        InternalClose();
    } catch (...) {
        AbandonCursor(false);
        throw;
    }
    OpenCursor();

    // The links still hold the freed fields: they hear of the new ones also
    // when a fetch of the seek fails.
    int row = 0;
    try {
        if (hadRecord) {
            while (FetchTo(row) && FRecords.Key(row) != key) ++row;
            if (!FetchTo(row)) row = 0;
        }
    } catch (...) {
        ShowRereadRow(0);
        throw;
    }
    ShowRereadRow(row);
}

void TDataSet::ShowRereadRow(int row) {
    FCurrent = FRecords.Empty() ? -1 : row;
    FBof = row == 0;
    FEof = FRecords.Empty();
    NotifyLinks(&TDataLink::LayoutChanged);
    NotifyLinks(&TDataLink::DataSetChanged);
}

// Opens the cursor, makes the fields and fetches the first row; on a failure
// the data set ends closed.
void TDataSet::OpenCursor() {
    bool cursorOpen = false;
    try {
        std::vector<TFieldDef> defs;
        InternalOpen(defs);
        cursorOpen = true;
        CreateFields(defs);
        FState = dsBrowse;
        FetchOne();
    } catch (...) {
        AbandonCursor(cursorOpen);
        throw;
    }
}

void TDataSet::AbandonCursor(bool cursorOpen) {
    const bool wasActive = Active();
    FState = dsInactive;
    ClearBuffer();
    DestroyFields();
    if (wasActive) NotifyLinks(&TDataLink::ActiveChanged);
    if (!cursorOpen) return;
    try {
        InternalClose();
    } catch (const rtl::Exception&) {
        // The error that ended the open is the one to report.
    }
}

void TDataSet::ClearBuffer() {
    FRecords.Clear();
    FWrittenKeys.clear();
    FEditBuffer = TRecordData();
    FChanged.clear();
    FModified = false;
    FCurrent = -1;
    FBof = FEof = true;
    FAllFetched = false;
    if (FState != dsInactive) FState = dsBrowse;
}

void TDataSet::CreateFields(const std::vector<TFieldDef>& defs) {
    FFields.clear();
    FFieldsGeneration = NextFieldsGeneration();
    for (size_t i = 0; i < defs.size(); ++i)
        FFields.push_back(std::make_unique<TField>(this, defs[i], static_cast<int>(i)));
}

void TDataSet::DestroyFields() { FFields.clear(); }

TField* TDataSet::FindField(const std::string& name) const {
    for (const auto& field : FFields)
        if (SameFieldName(field->FieldName(), name)) return field.get();
    return nullptr;
}

TField* TDataSet::FieldByName(const std::string& name) const {
    TField* field = FindField(name);
    if (!field) DatabaseError(rtl::Format("Field '%s' not found", name));
    return field;
}

void TDataSet::MoveField(TField* field, int newIndex) {
    const int oldIndex = field->Index();
    if (oldIndex < 0 || FFields.empty()) return;
    newIndex = std::clamp(newIndex, 0, FieldCount() - 1);
    if (newIndex == oldIndex) return;
    auto moved = std::move(FFields[oldIndex]);
    FFields.erase(FFields.begin() + oldIndex);
    FFields.insert(FFields.begin() + newIndex, std::move(moved));
    NotifyLayoutChanged();
}

// The cursor can meet a row that this data set posted (an insert, or a new
// version under a changed sort key) once more: it is in the buffer already.
bool TDataSet::FetchOne() {
    while (!FAllFetched) {
        TRowWriter row(FFetchBytes, FFields.size());
        if (!InternalFetch(row)) {
            FAllFetched = true;
            break;
        }
        if (!FWrittenKeys.empty() && FWrittenKeys.contains(std::string(row.KeyWritten()))) continue;
        FRecords.AppendEncoded(row.Written());
        return true;
    }
    return false;
}

bool TDataSet::FetchTo(int row) {
    while (RecordCount() <= row)
        if (!FetchOne()) return false;
    return row >= 0;
}

void TDataSet::FetchAll() {
    const int before = RecordCount();
    while (FetchOne()) {
    }
    ReportFetched(before);
}

void TDataSet::ReportFetched(int countBefore) {
    if (RecordCount() != countBefore) NotifyLinks(&TDataLink::DataSetChanged);
}

int TDataSet::FetchMore(int count) {
    if (!Active()) return 0;
    int arrived = 0;
    while (arrived < count && FetchOne()) ++arrived;
    return arrived;
}

const TRecordData& TDataSet::ActiveBuffer() const {
    if (Editing()) return FEditBuffer;
    if (FCurrent < 0 || FCurrent >= RecordCount()) {
        static const TRecordData empty;
        return empty;
    }
    if (FCurrentRecordRow != FCurrent || FCurrentRecordVersion != FRecords.Version()) {
        FRecords.Read(FCurrent, FCurrentRecord);
        FCurrentRecordRow = FCurrent;
        FCurrentRecordVersion = FRecords.Version();
    }
    return FCurrentRecord;
}

TFieldValue TDataSet::ValueAt(int row, int fieldNo) const {
    if (Editing() && row == FCurrent) {
        const auto& values = FEditBuffer.Values;
        return static_cast<size_t>(fieldNo) < values.size() ? values[fieldNo] : TFieldValue();
    }
    TFieldValue value;
    if (row >= 0 && row < RecordCount()) FRecords.ReadValue(row, fieldNo, value);
    return value;
}

std::string TDataSet::BlobText(const TFieldValue& value) const {
    if (const auto* blobId = std::get_if<int64_t>(&value)) return InternalLoadBlob(*blobId);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

bool TDataSet::IsEmpty() const { return FRecords.Empty(); }

void TDataSet::AddDataSource(TDataSource* source) { FDataSources.Add(source); }

void TDataSet::RemoveDataSource(TDataSource* source) { FDataSources.Remove(source); }

void TDataSet::NotifyLayoutChanged() { NotifyLinks(&TDataLink::LayoutChanged); }

// Walks in place: a link that comes during the notice is not told, one that
// goes before its turn is not told either.
void TDataSet::NotifyLinks(void (TDataLink::*event)()) {
    FDataSources.ForEach([event](TDataSource* source) {
        source->ForEachLink([event](TDataLink* link) { (link->*event)(); });
    });
}

void TDataSet::NotifyRecordChanged(TField* field) {
    if (FSettingUpNewRecord) return;
    FDataSources.ForEach([field](TDataSource* source) {
        source->ForEachLink([field](TDataLink* link) { link->RecordChanged(field); });
    });
}

}  // namespace db
