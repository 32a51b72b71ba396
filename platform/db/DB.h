// The data-set model: a data set with its fields and record buffer, the data
// source that tells data-aware controls what changed, and the data-set errors.
// Free of Qt and of Firebird: a client layer derives from TDataSet and
// supplies the cursor through the protected hooks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/db/NoticeList.h"
#include "platform/db/RecordStore.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"

namespace db {

using rtl::TDateTime;

class EDatabaseError : public rtl::Exception { using Exception::Exception; };

// Ordinals as the component library numbers them.
enum TFieldType {
    ftUnknown = 0, ftString = 1, ftSmallint = 2, ftInteger = 3, ftWord = 4, ftBoolean = 5,
    ftFloat = 6, ftCurrency = 7, ftBCD = 8, ftDate = 9, ftTime = 10, ftDateTime = 11,
    ftBytes = 12, ftVarBytes = 13, ftAutoInc = 14, ftBlob = 15, ftMemo = 16,
    ftFixedChar = 23, ftLargeint = 25,
};

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// What the client layer tells about each column when it opens a cursor.
struct TFieldDef {
    std::string Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;         // declared length of a text field, in characters
    int Scale = 0;        // digits after the point of a NUMERIC/DECIMAL (ftBCD)
    bool Required = false;
    bool ReadOnly = false;  // computed columns
};

class TDataSet;

class TField {
public:
    TField(TDataSet* dataSet, const TFieldDef& def, int fieldNo);

    TDataSet* DataSet() const { return FDataSet; }
    const std::string& FieldName() const { return FDef.Name; }
    const std::string& DisplayLabel() const { return FDef.Name; }
    TFieldType DataType() const { return FDef.DataType; }
    int Size() const { return FDef.Size; }
    int Scale() const { return FDef.Scale; }
    bool IsBlob() const { return FDef.DataType == ftBlob || FDef.DataType == ftMemo; }
    bool ReadOnly() const { return FDef.ReadOnly; }
    int FieldNo() const { return FFieldNo; }  // place in the record's values, fixed

    // Position in the data set's field list, 0 first; writing it moves the field.
    int Index() const;
    void SetIndex(int index);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    // Width in characters; the default is the declared length of a text field.
    int DisplayWidth() const;
    void SetDisplayWidth(int width);
    bool Required() const { return FRequired; }
    void SetRequired(bool required) { FRequired = required; }

    // Value of the current record.
    bool IsNull() const;
    std::string AsString() const;         // empty for NULL; a BLOB's whole content
    void SetAsString(const std::string& text);  // converts by type; raises the field's error
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime value);
    void Clear();
    // Text of this field in fetched row `row`, without moving the cursor; a BLOB
    // is not loaded there: it shows "(MEMO)"/"(BLOB)", or "(Memo)"/"(Blob)" when null.
    std::string DisplayTextAt(int row) const;

    const TFieldValue& Value() const;

private:
    friend class TDataSet;
    std::string TextOf(const TFieldValue& value) const;  // a BLOB loaded

    TDataSet* FDataSet;
    TFieldDef FDef;
    int FFieldNo;
    bool FVisible = true;
    bool FRequired;
    int FDisplayWidth = 0;  // 0: the default width
};

// A data-aware control's view of a data source; the data set calls these.
class TDataLink {
public:
    virtual ~TDataLink() = default;
    virtual void ActiveChanged() {}     // opened or closed
    virtual void LayoutChanged() {}     // fields made anew, moved, shown or hidden, resized
    virtual void DataSetChanged() {}    // rows fetched, inserted, deleted or re-read
    virtual void DataSetScrolled() {}   // the current record moved
    virtual void RecordChanged(TField* /*field*/) {}  // a value of the current record changed
    virtual void EditingChanged() {}    // the state went to or from edit/insert
    virtual void UpdateData() {}        // before a post: write pending editor text into the field
    virtual void DataSourceFreed() {}   // the data source is going away: forget it
};

class TDataSource : public rtl::TComponent {
public:
    explicit TDataSource(rtl::TComponent* AOwner);
    ~TDataSource() override;
    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    void AddLink(TDataLink* link);
    void RemoveLink(TDataLink* link);
    const std::vector<TDataLink*>& Links() const { return FLinks.Items(); }
    // Tells each link, also while links come or go.
    template <class Visit>
    void ForEachLink(Visit&& visit) { FLinks.ForEach(visit); }

private:
    TDataSet* FDataSet = nullptr;
    NoticeList<TDataLink> FLinks;
};

using TBookmark = int;  // a position among the fetched records; -1: none

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = unsigned;
using TLocateKey = std::variant<std::string, TDateTime>;

using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;

class TDataSet : public rtl::TComponent {
public:
    explicit TDataSet(rtl::TComponent* AOwner);
    ~TDataSet() override;  // a derived data set closes itself in its own destructor

    // Open and close. Close drops an edit or insert without posting.
    void Open();
    void Close();
    bool Active() const { return FState != dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return FState; }
    bool Modified() const { return FModified; }
    virtual bool CanModify() const;

    // Fields, in field-list order.
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TField* Fields(int index) const { return FFields.at(index).get(); }
    TField* FindField(const std::string& name) const;    // any case; nullptr when absent
    TField* FieldByName(const std::string& name) const;  // raises "<Name>: Field 'x' not found"
    // Changes whenever the fields are made anew (every open and re-read) and
    // never repeats, so a control that keeps fields can tell they are gone.
    uint64_t FieldsGeneration() const { return FFieldsGeneration; }

    // Moves. Next/Prior first leave edit mode (post when modified, else cancel).
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    bool IsEmpty() const;
    int RecNo() const { return FCurrent; }  // index of the current record, -1 when none
    void SetRecNo(int row);                 // make a fetched row current (the grid's click)

    // The record buffer: rows are fetched on demand and kept in fetch order.
    // A record being inserted is a row of it, at its place.
    int RecordCount() const { return FRecords.Count(); }
    bool AllFetched() const { return FAllFetched; }
    // Returns how many rows arrived. The caller's own fetch: the links are not
    // told, while every fetch made by a move is told as DataSetChanged.
    int FetchMore(int count);

    // Editing.
    void Edit();
    void Insert();   // before the current record
    void Append();   // after the last record
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode();  // posts when modified, otherwise cancels

    // Bookmarks.
    TBookmark GetBookmark() const;
    void GotoBookmark(TBookmark bookmark);
    void FreeBookmark(TBookmark bookmark);

    bool Locate(const std::string& keyFields, const TLocateKey& key, TLocateOptions options);

    TDataSetNotifyEvent AfterOpen;
    TDataSetNotifyEvent AfterClose;
    TDataSetNotifyEvent OnNewRecord;

    // Raises EDatabaseError "<Name>: <message>".
    [[noreturn]] void DatabaseError(const std::string& message) const;

    // For TField and the data-aware controls.
    // The current record as shown: the record being edited or inserted shows
    // its new values. Valid until the next move or change of the buffer.
    const TRecordData& ActiveBuffer() const;
    // Value `fieldNo` of fetched row `row` as shown, null outside the buffer.
    TFieldValue ValueAt(int row, int fieldNo) const;
    void SetFieldValue(TField* field, TFieldValue value);  // enters edit mode when browsing
    std::string BlobText(const TFieldValue& value) const;
    void AddDataSource(TDataSource* source);
    void RemoveDataSource(TDataSource* source);
    void MoveField(TField* field, int newIndex);
    void NotifyLayoutChanged();

protected:
    // The client layer's cursor.
    virtual void InternalOpen(std::vector<TFieldDef>& defs) = 0;  // opens the cursor, describes it
    // Next row: its key, then one value per field in natural order, written
    // straight into the record buffer's form; false at the end.
    virtual bool InternalFetch(TRowWriter& row) = 0;
    virtual void InternalClose() = 0;                             // closes the cursor
    // Writes a record; `changed` flags the values set since the edit began.
    virtual void InternalPost(TRecordData& record, const std::vector<bool>& changed,
                              bool inserting) = 0;
    virtual void InternalDelete(const TRecordData& record) = 0;
    virtual std::string InternalLoadBlob(int64_t blobId) const = 0;

    // Closes and opens the cursor without the open and close events, makes the
    // fields anew in natural order and makes the previously current record
    // current again, sought by its key from the first record; else the first.
    void RereadCursor();
    void CheckActive() const;  // raises "Cannot perform this operation on a closed dataset"

private:
    // Where an insert began, to go back to when it is dropped.
    struct TInsertOrigin {
        int Current = -1;
        bool Bof = true;
        bool Eof = true;
    };

    void NotifyLinks(void (TDataLink::*event)());
    void NotifyRecordChanged(TField* field);
    void CreateFields(const std::vector<TFieldDef>& defs);
    void DestroyFields();
    void OpenCursor();
    void ShowRereadRow(int row);  // makes a re-read's row current and tells the links
    void AbandonCursor(bool cursorOpen);
    void ClearBuffer();
    bool FetchOne();
    bool FetchTo(int row);  // true when row `row` is in the buffer
    void FetchAll();  // told to the links
    void ReportFetched(int countBefore);  // tells the links when rows arrived
    bool ReachRow(int row);               // FetchTo, told to the links
    void ScrollTo(int row);
    bool Editing() const { return FState == dsEdit || FState == dsInsert; }
    void CheckCanModify() const;
    void CheckRequiredFields() const;
    void BeginNewRecord(bool append);
    void DropNewRecord();
    void LeaveEditState();
    void WriteRecord();
    // `scratch` keeps its text storage from row to row.
    bool RowMatches(int row, const TField& field, const TLocateKey& key, TLocateOptions options,
                    TFieldValue& scratch) const;

    friend class TField;
    TDataSetState FState = dsInactive;
    std::vector<std::unique_ptr<TField>> FFields;
    uint64_t FFieldsGeneration = 0;
    TRecordStore FRecords;
    std::string FFetchBytes;  // the row being fetched, encoded
    // The current row decoded, and which row of which store version it is.
    mutable TRecordData FCurrentRecord;
    mutable int FCurrentRecordRow = -1;
    mutable uint64_t FCurrentRecordVersion = 0;
    int FCurrent = -1;
    bool FEof = true;
    bool FBof = true;
    bool FAllFetched = false;
    bool FModified = false;
    TRecordData FEditBuffer;
    std::vector<bool> FChanged;
    std::unordered_set<std::string> FWrittenKeys;  // rows posted since the cursor opened
    TInsertOrigin FInsertOrigin;
    bool FSettingUpNewRecord = false;  // OnNewRecord runs: controls are not told yet
    NoticeList<TDataSource> FDataSources;
};

}  // namespace db
