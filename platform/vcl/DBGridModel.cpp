#include "platform/vcl/DBGridModel.h"

#include <QBrush>
#include <QFont>

#include <algorithm>

#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/QtText.h"

namespace vcl {

namespace {
// Rows asked of the data set each time the view comes to the end of what it
// has: a quarter of the rows it holds, between these bounds. Each batch makes
// Qt lay out the view again, so batches that grow with the rows keep a scan
// over many rows from costing a layout every hundred; the upper bound, about
// ten milliseconds of fetching, keeps the window answering meanwhile.
constexpr int MinFetchBatch = 100;
constexpr int MaxFetchBatch = 2500;

int FetchBatch(int rowsHeld) { return std::clamp(rowsHeld / 4, MinFetchBatch, MaxFetchBatch); }

bool IsNumeric(db::TFieldType type) {
    switch (type) {
        case db::ftSmallint:
        case db::ftInteger:
        case db::ftWord:
        case db::ftLargeint:
        case db::ftAutoInc:
        case db::ftFloat:
        case db::ftCurrency:
        case db::ftBCD: return true;
        default: return false;
    }
}
}  // namespace

DBGridModel::DBGridModel(TDBGrid* grid) : FGrid(grid) {}

DBGridModel::~DBGridModel() {
    if (FDataSource) FDataSource->RemoveLink(this);
}

void DBGridModel::SetDataSource(db::TDataSource* source) {
    if (source == FDataSource) return;
    if (FDataSource) FDataSource->RemoveLink(this);
    FDataSource = source;
    if (FDataSource) FDataSource->AddLink(this);
    ActiveChanged();
}

db::TDataSet* DBGridModel::DataSet() const {
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

db::TDataSet* DBGridModel::ActiveDataSet() const {
    db::TDataSet* ds = DataSet();
    return ds && ds->Active() ? ds : nullptr;
}

int DBGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FRowCount;
}

int DBGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FGrid->Columns().Count();
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const {
    const db::TDataSet* ds = ActiveDataSet();
    if (!index.isValid() || !ds) return {};
    db::TField* field = FGrid->Columns().Items(index.column())->Field();
    // Numbers stand right-aligned, as in the component library's grid.
    if (role == Qt::TextAlignmentRole && field)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (IsNumeric(field->DataType()) ? Qt::AlignRight : Qt::AlignLeft));
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (index.row() >= ds->RecordCount()) return {};
    if (!field) return {};
    return ToQString(field->DisplayTextAt(index.row()));
}

bool DBGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !ActiveDataSet()) return false;
    db::TField* field = FGrid->Columns().Items(index.column())->Field();
    if (!field) return false;
    const std::string text = FromQString(value.toString());
    db::TDataSet* ds = field->DataSet();
    // An editor left open while the data set moved away speaks of another record.
    if (ds->RecNo() != index.row()) return false;
    if (field->AsString() == text && ds->State() == db::dsBrowse) return false;  // nothing typed
    bool written = false;
    Guard([&] {
        field->SetAsString(text);
        written = true;
    });
    return written;
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const db::TDataSet* ds = ActiveDataSet();
    if (!index.isValid() || !ds) return f;
    db::TField* field = FGrid->Columns().Items(index.column())->Field();
    if ((FGrid->Options() & dgEditing) && field && !field->IsBlob() && ds->CanModify())
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= FGrid->Columns().Count())
        return {};
    TColumn* column = FGrid->Columns().Items(section);
    switch (role) {
        case Qt::DisplayRole:
            return ToQString(column->Title()->Caption());
        case Qt::ForegroundRole:
            return QBrush(ColorToQColor(column->Title()->Font().Color()));
        case Qt::FontRole:
            return FGrid->TitleFont().ToQFont();
        default:
            return {};
    }
}

bool DBGridModel::canFetchMore(const QModelIndex& parent) const {
    const db::TDataSet* ds = ActiveDataSet();
    return !parent.isValid() && ds && !ds->AllFetched();
}

void DBGridModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    Guard([&] { DataSet()->FetchMore(FetchBatch(FRowCount)); });  // tells no link: the rows are counted here
    SyncRowCount();
}

void DBGridModel::ColumnsChanged() {
    beginResetModel();
    const db::TDataSet* ds = ActiveDataSet();
    FRowCount = ds ? ds->RecordCount() : 0;
    endResetModel();
}

void DBGridModel::TitlesChanged() {
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Brings the view's row count to the data set's and repaints every row: rows
// come with fetches, inserts and deletes, and a re-read changes them all. A
// repaint, not a data change, so an open cell editor keeps what was typed.
void DBGridModel::RowsChanged() {
    SyncRowCount();
    FGrid->RepaintCells();
}

void DBGridModel::SyncRowCount() {
    const db::TDataSet* ds = ActiveDataSet();
    const int count = ds ? ds->RecordCount() : 0;
    if (count > FRowCount) {
        beginInsertRows({}, FRowCount, count - 1);
        FRowCount = count;
        endInsertRows();
    } else if (count < FRowCount) {
        // Qt moves a removed current cell to a neighbour, which the grid takes
        // for the user's move: the cell must stand on the data set's record.
        FGrid->UpdateCurrentCell();
        beginRemoveRows({}, count, FRowCount - 1);
        FRowCount = count;
        endRemoveRows();
    }
}

// The current record's cells of `field`, or all of them when none is named.
void DBGridModel::CurrentRecordChanged(const db::TField* field) {
    const db::TDataSet* ds = ActiveDataSet();
    if (!ds) return;
    const int row = ds->RecNo();
    if (row < 0 || row >= FRowCount || columnCount() == 0) return;
    if (!field) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        return;
    }
    for (int column = 0; column < columnCount(); ++column)
        if (FGrid->Columns().Items(column)->Field() == field)
            emit dataChanged(index(row, column), index(row, column));
}

void DBGridModel::ActiveChanged() { FGrid->LayoutChanged(true); }

void DBGridModel::LayoutChanged() { FGrid->LayoutChanged(false); }

void DBGridModel::DataSetChanged() {
    RowsChanged();
    FGrid->CurrentRecordMoved();
}

void DBGridModel::DataSetScrolled() {
    SyncRowCount();  // a move may have fetched rows
    FGrid->CurrentRecordMoved();
}

void DBGridModel::RecordChanged(db::TField* field) { CurrentRecordChanged(field); }

void DBGridModel::EditingChanged() { RowsChanged(); }

void DBGridModel::UpdateData() { FGrid->CommitEditor(); }

void DBGridModel::DataSourceFreed() {
    FDataSource = nullptr;
    ActiveChanged();
}

}  // namespace vcl
