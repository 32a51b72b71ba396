#include "platform/vcl/DBGrids.h"

#include <QFontMetrics>

#include <algorithm>

#include "platform/rtl/FlagScope.h"
#include "platform/vcl/DBGridModel.h"
#include "platform/vcl/DBGridView.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtText.h"

namespace vcl {

namespace {
constexpr int UnboundColumnWidth = 64;
constexpr int ColumnMargin = 4;  // room for the cell's padding beside the text
}  // namespace

TColumnTitle::TColumnTitle(TColumn* column, std::string caption)
    : FColumn(column), FCaption(std::move(caption)) {
    FFont.OnChange = [this] { FColumn->Grid()->TitlesChanged(); };
}

void TColumnTitle::SetCaption(const std::string& caption) {
    FCaption = caption;
    FColumn->Grid()->TitlesChanged();
}

TColumn::TColumn(TDBGrid* grid, db::TField* field, int width)
    : FGrid(grid),
      FField(field),
      FFieldName(field ? field->FieldName() : std::string()),
      FWidth(width),
      FDisplayWidth(field ? field->DisplayWidth() : 0),
      FTitle(std::make_unique<TColumnTitle>(this, field ? field->DisplayLabel() : std::string())) {}

void TColumn::SetWidth(int width) {
    FWidth = width;
    FGrid->ColumnWidthChanged(this);
}

int TColumn::Index() const { return FGrid->Columns().IndexOf(this); }

void TColumn::SetIndex(int index) {
    const int last = FGrid->Columns().Count() - 1;
    FGrid->MoveColumn(Index(), std::clamp(index, 0, last), false);
}

int TDBGridColumns::IndexOf(const TColumn* column) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[i].get() == column) return i;
    return -1;
}

TDBGrid::TDBGrid(TComponent* AOwner) : TWinControl(AOwner, new DBGridView(this)) {
    FView = static_cast<DBGridView*>(FWidget);
    FModel = std::make_unique<DBGridModel>(this);
    FTitleFont.OnChange = [this] { TitlesChanged(); };
    FColumns.FItems.push_back(MakeColumn(nullptr));
    FView->setModel(FModel.get());
    ShowColumns();
    ApplyOptions();
}

TDBGrid::~TDBGrid() {
    FView->setModel(nullptr);
    FModel.reset();  // leaves the data source before the columns go
}

db::TDataSource* TDBGrid::DataSource() const { return FModel->DataSource(); }

void TDBGrid::SetDataSource(db::TDataSource* source) { FModel->SetDataSource(source); }

void TDBGrid::SetOptions(TGridOptions options) {
    FOptions = options;
    ApplyOptions();
}

void TDBGrid::ApplyOptions() {
    FView->horizontalHeader()->setVisible(FOptions & dgTitles);
    const bool resizable = FOptions & dgColumnResize;
    FView->horizontalHeader()->setSectionsMovable(resizable);
    FView->horizontalHeader()->setSectionResizeMode(resizable ? QHeaderView::Interactive
                                                              : QHeaderView::Fixed);
    FView->setShowGrid(FOptions & (dgColLines | dgRowLines));
    FView->setTabKeyNavigation(FOptions & dgTabs);
    FView->setEditTriggers((FOptions & dgEditing)
                               ? QAbstractItemView::SelectedClicked |
                                     QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed
                               : QAbstractItemView::NoEditTriggers);
    RepaintCells();  // the mark of the current cell follows dgAlwaysShowSelection
}

db::TField* TDBGrid::SelectedField() const {
    if (FSelectedIndex < 0 || FSelectedIndex >= FColumns.Count()) return nullptr;
    return FColumns.Items(FSelectedIndex)->Field();
}

void TDBGrid::SetSelectedIndex(int index) {
    if (index < 0 || index >= FColumns.Count() || index == FSelectedIndex) return;
    FSelectedIndex = index;
    SyncCurrentFromDataSet();
    CallHandler(OnColEnter, this);
}

int TDBGrid::DefaultWidth(const db::TField* field) const {
    if (!field) return UnboundColumnWidth;
    // Measured in digits: numbers, dates and times then fit their display width.
    const int digit = QFontMetrics(FView->font()).horizontalAdvance(QLatin1Char('0'));
    int width = field->DisplayWidth() * digit;
    if (FOptions & dgTitles) {
        const QFontMetrics title(FTitleFont.ToQFont());
        width = std::max(width, title.horizontalAdvance(ToQString(field->DisplayLabel())));
    }
    return width + ColumnMargin;
}

std::unique_ptr<TColumn> TDBGrid::MakeColumn(db::TField* field) {
    return std::make_unique<TColumn>(this, field, DefaultWidth(field));
}

// One column per visible field in field order. When only the fields' order,
// visibility or widths changed, the columns of fields still shown are kept
// with the width and title the user or the program gave them; a field whose
// display width changed gets its width from it again. Fields made anew (an
// open, or a re-read in another order) get default columns: the old columns'
// fields are freed by then, so only their names are looked at.
void TDBGrid::LayoutChanged(bool activeChanged) {
    if (FRebuilding) return;
    const rtl::FlagScope rebuilding(FRebuilding);
    db::TDataSet* ds = FModel->DataSet();
    const bool sameFields = !activeChanged && ds && ds->FieldsGeneration() == FFieldsGeneration;
    FFieldsGeneration = ds ? ds->FieldsGeneration() : 0;
    const TColumn* selected = FSelectedIndex < FColumns.Count() ? FColumns.Items(FSelectedIndex)
                                                                : nullptr;
    const std::string selectedName = selected ? selected->FFieldName : std::string();
    std::vector<std::unique_ptr<TColumn>> old = std::move(FColumns.FItems);
    FColumns.FItems.clear();
    if (ds && ds->Active()) {
        for (int i = 0; i < ds->FieldCount(); ++i) {
            db::TField* field = ds->Fields(i);
            if (!field->Visible()) continue;
            auto kept = !sameFields ? old.end()
                                    : std::find_if(old.begin(), old.end(), [&](const auto& c) {
                                          return c && c->FField == field;
                                      });
            if (kept == old.end()) {
                FColumns.FItems.push_back(MakeColumn(field));
                continue;
            }
            std::unique_ptr<TColumn> column = std::move(*kept);
            if (column->FDisplayWidth != field->DisplayWidth()) {
                column->FDisplayWidth = field->DisplayWidth();
                column->FWidth = DefaultWidth(field);
            }
            FColumns.FItems.push_back(std::move(column));
        }
    }
    if (FColumns.FItems.empty()) FColumns.FItems.push_back(MakeColumn(nullptr));
    FSelectedIndex = activeChanged ? 0 : SelectedIndexAfterLayout(selected, selectedName);
    ShowColumns();
}

// The selected column stays selected where it is kept; a column made anew for
// the same field takes its place, so the selected field stays the same.
int TDBGrid::SelectedIndexAfterLayout(const TColumn* selected,
                                      const std::string& selectedName) const {
    int index = FColumns.IndexOf(selected);
    for (int i = 0; index < 0 && !selectedName.empty() && i < FColumns.Count(); ++i)
        if (FColumns.Items(i)->FieldName() == selectedName) index = i;
    return std::clamp(index >= 0 ? index : FSelectedIndex, 0, FColumns.Count() - 1);
}

void TDBGrid::ShowColumns() {
    FModel->ColumnsChanged();
    for (int i = 0; i < FColumns.Count(); ++i)
        FView->horizontalHeader()->resizeSection(i, std::max(0, FColumns.Items(i)->Width()));
    SyncCurrentFromDataSet();
}

void TDBGrid::ColumnWidthChanged(TColumn* column) {
    const int index = column->Index();
    if (index >= 0) FView->horizontalHeader()->resizeSection(index, std::max(0, column->Width()));
}

void TDBGrid::TitlesChanged() { FModel->TitlesChanged(); }

void TDBGrid::RepaintCells() { FView->viewport()->update(); }

// A default column moves its field to the place of the field shown at the
// target; the data set's layout change then puts the columns in field order.
// The view stays where it was, so a dragged column stays where it was dropped.
void TDBGrid::MoveColumn(int from, int to, bool byUser) {
    if (from < 0 || from == to) return;
    FView->KeepScrollPosition([&] {
        TColumn* column = FColumns.Items(from);
        db::TField* target = FColumns.Items(to)->Field();
        if (column->Field() && target) column->Field()->SetIndex(target->Index());
        if (FColumns.IndexOf(column) != to) {  // unbound columns, or no layout notice
            auto& items = FColumns.FItems;
            std::unique_ptr<TColumn> moving = std::move(items[from]);
            items.erase(items.begin() + from);
            items.insert(items.begin() + to, std::move(moving));
            ShowColumns();
        }
    });
    if (byUser && OnColumnMoved) OnColumnMoved(this, from, to);
}

void TDBGrid::SyncCurrentFromDataSet() {
    const db::TDataSet* ds = FModel->ActiveDataSet();
    if (ds && ds->RecNo() >= 0) FView->SetCurrentCell(ds->RecNo(), FSelectedIndex);
}

void TDBGrid::CurrentRecordMoved() {
    const db::TDataSet* ds = FModel->ActiveDataSet();
    if (!ds || ds->RecNo() < 0) return;
    if (FView->EditorOpen()) {
        SyncCurrentFromDataSet();
        return;
    }
    FView->FollowCurrentRecord(ds->RecNo());
}

void TDBGrid::UpdateCurrentCell() { FView->UpdateCurrentCell(); }

void TDBGrid::CurrentCellChanged(int row, int column) {
    Guard([&] {
        db::TDataSet* ds = FModel->ActiveDataSet();
        if (!ds || row == ds->RecNo()) return;
        const int countBefore = ds->RecordCount();
        const int editedRow = ds->RecNo();
        ds->CheckBrowseMode();
        // an unchanged insert was dropped: the rows below it moved up
        if (ds->RecordCount() < countBefore && editedRow < row) --row;
        if (row < ds->RecordCount()) ds->SetRecNo(row);
    });
    if (column != FSelectedIndex && column < FColumns.Count()) {
        FSelectedIndex = column;
        CallHandler(OnColEnter, this);
    }
    SyncCurrentFromDataSet();  // also when a refused post kept the record
}

void TDBGrid::EditRecord() {
    db::TDataSet* ds = FModel->ActiveDataSet();
    if (ds && ds->State() == db::dsBrowse) ds->Edit();
}

void TDBGrid::InsertRecord() {
    db::TDataSet* ds = FModel->ActiveDataSet();
    if ((FOptions & dgEditing) && ds && ds->CanModify()) ds->Insert();
}

void TDBGrid::DeleteRecord() {
    db::TDataSet* ds = FModel->ActiveDataSet();
    if (!ds || ds->IsEmpty() || !ds->CanModify()) return;
    if ((FOptions & dgConfirmDelete) && !ConfirmDeleteRecord()) return;
    ds->Delete();
}

void TDBGrid::CancelEdit() {
    db::TDataSet* ds = FModel->DataSet();
    if (ds && (ds->State() == db::dsEdit || ds->State() == db::dsInsert)) ds->Cancel();
}

void TDBGrid::GoToEnd(bool last) {
    db::TDataSet* ds = FModel->ActiveDataSet();
    if (!ds) return;
    if (last) {
        ds->Last();
    } else {
        ds->First();
    }
}

void TDBGrid::CommitEditor() {
    if (FView->EditorOpen()) FView->Delegate()->CommitEditor();
}

}  // namespace vcl
