// The data-aware grid: a table view over a data set's record buffer with one
// default column per visible field, cells edited in place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "platform/vcl/Controls.h"

namespace vcl {

class TDBGrid;
class TColumn;
class DBGridModel;
class DBGridView;

enum TGridOption : unsigned {
    dgEditing = 1u << 0,
    dgAlwaysShowEditor = 1u << 1,
    dgTitles = 1u << 2,
    dgIndicator = 1u << 3,
    dgColumnResize = 1u << 4,
    dgColLines = 1u << 5,
    dgRowLines = 1u << 6,
    dgTabs = 1u << 7,
    dgRowSelect = 1u << 8,
    dgAlwaysShowSelection = 1u << 9,
    dgConfirmDelete = 1u << 10,
    dgCancelOnExit = 1u << 11,
    dgMultiSelect = 1u << 12,
};
using TGridOptions = unsigned;
constexpr TGridOptions DefaultGridOptions = dgEditing | dgTitles | dgIndicator | dgColumnResize |
                                            dgColLines | dgRowLines | dgTabs | dgConfirmDelete |
                                            dgCancelOnExit;

enum TGridState { gsNormal, gsColSizing, gsColMoving };

using TMovedEvent = std::function<void(TObject* Sender, int FromIndex, int ToIndex)>;
using TDBGridClickEvent = std::function<void(TColumn* Column)>;

class TColumnTitle {
public:
    TColumnTitle(TColumn* column, std::string caption);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    // The colour of this font is the colour of the title's text; clWindowText by default.
    TFont& Font() { return FFont; }

private:
    TColumn* FColumn;
    std::string FCaption;
    TFont FFont;
};

// One grid column; a default column shows one field, an unbound one none.
class TColumn {
public:
    TColumn(TDBGrid* grid, db::TField* field, int width);
    TDBGrid* Grid() const { return FGrid; }
    const std::string& FieldName() const { return FFieldName; }
    db::TField* Field() const { return FField; }  // nullptr when unbound
    int Width() const { return FWidth; }
    void SetWidth(int width);
    // Position among the grid's columns. Writing it moves the column; a
    // default column moves its field to the place of the field shown at the
    // target position. Fires no OnColumnMoved.
    int Index() const;
    void SetIndex(int index);
    TColumnTitle* Title() const { return FTitle.get(); }

private:
    friend class TDBGrid;
    TDBGrid* FGrid;
    db::TField* FField;
    std::string FFieldName;
    int FWidth;
    int FDisplayWidth;  // the field's display width the column's width was made from
    std::unique_ptr<TColumnTitle> FTitle;
};

// The grid's columns in display order; made anew whenever the fields are.
class TDBGridColumns {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TColumn* Items(int index) const { return FItems.at(index).get(); }
    int IndexOf(const TColumn* column) const;  // -1 when not a column of the grid

private:
    friend class TDBGrid;
    std::vector<std::unique_ptr<TColumn>> FItems;
};

class TDBGrid : public TWinControl {
public:
    explicit TDBGrid(TComponent* AOwner);
    ~TDBGrid() override;

    db::TDataSource* DataSource() const;
    void SetDataSource(db::TDataSource* source);
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions options);

    TDBGridColumns& Columns() { return FColumns; }
    // The field of the current column; nullptr when that column has none.
    db::TField* SelectedField() const;
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int index);  // fires OnColEnter when the column changes
    TFont& TitleFont() { return FTitleFont; }
    TGridState State() const { return FState; }

    TNotifyEvent OnColEnter;
    TMovedEvent OnColumnMoved;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseUp;
    TDBGridClickEvent OnTitleClick;

private:
    friend class TColumn;
    friend class TColumnTitle;
    friend class DBGridModel;
    friend class DBGridView;
    friend class DBGridHeader;
    friend class DBGridDelegate;
    // The data set opened, closed or changed its fields' layout: the default
    // columns anew, keeping what was set on them while the fields stay the same.
    void LayoutChanged(bool activeChanged);
    int SelectedIndexAfterLayout(const TColumn* selected, const std::string& selectedName) const;
    std::unique_ptr<TColumn> MakeColumn(db::TField* field);
    int DefaultWidth(const db::TField* field) const;
    void ShowColumns();
    void MoveColumn(int from, int to, bool byUser);
    void ColumnWidthChanged(TColumn* column);
    void TitlesChanged();
    void RepaintCells();
    void ApplyOptions();
    // The view's current cell follows the data set's current record.
    void SyncCurrentFromDataSet();
    // The data set moved or changed its rows: the view follows once per run of
    // them, at once while a cell editor is open, so that typing never goes to a
    // record left behind.
    void CurrentRecordMoved();
    // Brings a current cell left behind by moves up to date.
    void UpdateCurrentCell();
    // The user made another cell current.
    void CurrentCellChanged(int row, int column);
    void EditRecord();
    void InsertRecord();
    void DeleteRecord();
    void CancelEdit();
    void GoToEnd(bool last);  // the data set's last record, or its first
    void CommitEditor();
    void SetState(TGridState state) { FState = state; }

    TGridOptions FOptions = DefaultGridOptions;
    TDBGridColumns FColumns;
    uint64_t FFieldsGeneration = 0;  // of the fields the columns were made for
    int FSelectedIndex = 0;
    TFont FTitleFont;
    TGridState FState = gsNormal;
    DBGridView* FView;
    std::unique_ptr<DBGridModel> FModel;
    bool FRebuilding = false;
};

}  // namespace vcl
