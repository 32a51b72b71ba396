// Record moves, the end flags and bookmarks. Every move first leaves an edit
// or insert in progress; rows are fetched only as far as the move needs.
#include "platform/db/DB.h"

namespace db {

void TDataSet::ScrollTo(int row) {
    if (row == FCurrent) return;
    FCurrent = row;
    NotifyLinks(&TDataLink::DataSetScrolled);
}

bool TDataSet::ReachRow(int row) {
    const int before = RecordCount();
    const bool present = FetchTo(row);
    ReportFetched(before);
    return present;
}

void TDataSet::First() {
    CheckBrowseMode();
    const bool any = ReachRow(0);
    FBof = true;
    FEof = !any;
    ScrollTo(any ? 0 : -1);
}

void TDataSet::Last() {
    CheckBrowseMode();
    FetchAll();
    FBof = FRecords.Empty();
    FEof = true;
    ScrollTo(RecordCount() - 1);
}

void TDataSet::Next() {
    CheckBrowseMode();
    if (FEof) return;
    FBof = FEof = false;
    if (ReachRow(FCurrent + 1))
        ScrollTo(FCurrent + 1);
    else
        FEof = true;
}

void TDataSet::Prior() {
    CheckBrowseMode();
    if (FBof) return;
    FBof = FEof = false;
    if (FCurrent > 0)
        ScrollTo(FCurrent - 1);
    else
        FBof = true;
}

void TDataSet::SetRecNo(int row) {
    CheckActive();
    if (row == FCurrent) return;
    const int insertedRow = FState == dsInsert ? FCurrent : -1;
    const int countBefore = RecordCount();
    CheckBrowseMode();
    // A cancelled insert took its row out of the buffer, below the target.
    if (insertedRow >= 0 && RecordCount() < countBefore && row > insertedRow) --row;
    if (!ReachRow(row)) return;
    FBof = FEof = false;
    ScrollTo(row);
}

TBookmark TDataSet::GetBookmark() const {
    return Active() && FState != dsInsert ? FCurrent : -1;
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
    if (bookmark < 0) return;
    CheckBrowseMode();
    ReachRow(bookmark);
    if (FRecords.Empty()) return;
    FBof = FEof = false;
    ScrollTo(std::min(bookmark, RecordCount() - 1));
}

void TDataSet::FreeBookmark(TBookmark /*bookmark*/) {}

}  // namespace db
