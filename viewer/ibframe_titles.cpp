// The grid's titles: a click picks the quick-search field, a double click
// sorts by the column's field, the end of a resize saves the layout, and the
// title colours show the sort field.
#include <string>

#include "platform/vcl/Graphics.h"
#include "viewer/ibframe.h"

// The grid fires this after the mouse-up of a release over a title, so the
// column stays remembered until the next mouse event of the grid.
void TFrame1::DBGridTitleClick(vcl::TColumn* Column) {
    FClickedColumn = Column;
    if (db::TField* field = Column->Field()) {
        SearchField->SetCaption(field->FieldName());
        SaveTableSettings();
    } else {
        SearchField->SetCaption("");
    }
}

void TFrame1::DBGridMouseUp(rtl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
    FClickedColumn = nullptr;
    if (DBGrid->State() == vcl::gsColSizing) SaveColumnLayout();
}

// Sorts only when the first click of the double click was a title click. A
// change of the sort field re-reads the table and makes its fields and
// columns anew, so the remembered column is not touched after it.
void TFrame1::DBGridDblClick(rtl::TObject*) {
    if (FClickedColumn == nullptr) return;
    if (ColumnHasField(FClickedColumn)) {
        const std::string fieldName = FClickedColumn->Field()->FieldName();
        FClickedColumn->SetIndex(0);
        if (Table->IndexFieldNames() != fieldName) {
            Table->SetIndexFieldNames(fieldName);
            Table->Close();
            Table->Open();
            SaveTableSettings();
            SaveColumnLayout();
            UpdateTitleColors();
        }
    }
    FClickedColumn = nullptr;
}

void TFrame1::UpdateTitleColors() {
    vcl::TDBGridColumns& columns = DBGrid->Columns();
    const int count = columns.Count();
    for (int i = 0; i < count; ++i) {
        vcl::TColumn* column = columns.Items(i);
        const vcl::TColor color = IsIndexColumn(column)    ? vcl::clRed
                                  : ColumnHasField(column) ? vcl::clBlue
                                                           : vcl::clWindowText;
        column->Title()->Font().SetColor(color);
    }
}

// Only a sort by exactly this one field counts; a sort by several names or by
// an index name colours no title red.
bool TFrame1::IsIndexColumn(vcl::TColumn* Column) const {
    const db::TField* field = Column->Field();
    return field != nullptr && field->FieldName() == Table->IndexFieldNames();
}
