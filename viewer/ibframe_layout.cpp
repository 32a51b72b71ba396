// The column layout memory: each column's width and position, per table and
// field, kept in the main window's layout memory for the run and applied
// again after every open of the page's table.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "viewer/Korvanefr.h"
#include "viewer/ScopedCount.h"
#include "viewer/ibframe.h"

namespace {

std::string WidthName(const std::string& table, const std::string& field) {
    return rtl::Format("%s.%s.Width", table, field);
}

std::string PositionName(const std::string& table, const std::string& field) {
    return rtl::Format("%s.%s.Index", table, field);
}

// A column's claim on a place, taken before anything moves.
struct TPositionClaim {
    std::string FieldName;
    int32_t Position;
};

// Field names are compared byte for byte: the grid's columns carry them as
// the table spells them.
vcl::TColumn* FirstColumnNamed(vcl::TDBGridColumns& columns, const std::string& name) {
    for (int i = 0; i < columns.Count(); ++i) {
        if (columns.Items(i)->FieldName() == name) return columns.Items(i);
    }
    return nullptr;
}

}  // namespace

void TFrame1::SaveColumnLayout() {
    rtl::TStringList& layout = *KorvaneForm->FLayout;
    vcl::TDBGridColumns& columns = DBGrid->Columns();
    const int count = columns.Count();
    for (int i = 0; i < count; ++i) {
        const vcl::TColumn* column = columns.Items(i);
        layout.SetValues(WidthName(Table->TableName(), column->FieldName()),
                         rtl::IntToStr(column->Width()));
        layout.SetValues(PositionName(Table->TableName(), column->FieldName()), rtl::IntToStr(i));
    }
}

// Widths first, with every column still at its place, then positions: each
// target place from the left takes the columns that claim it, in the order
// they stood. A bad remembered position ends the restore with the conversion
// error; a bad width only leaves its column as it is.
void TFrame1::RestoreColumnLayout() {
    TScopedCount restoring(FRestoringLayout);
    std::vector<TPositionClaim> claims;
    vcl::TDBGridColumns& columns = DBGrid->Columns();

    const int count = columns.Count();
    for (int i = 0; i < count; ++i) {
        vcl::TColumn* column = columns.Items(i);
        const std::string name = column->FieldName();
        const std::string position =
            LayoutValue(PositionName(Table->TableName(), name), rtl::IntToStr(i));
        claims.push_back({name, rtl::StrToInt(position)});
        try {
            const std::string width = LayoutValue(WidthName(Table->TableName(), name),
                                                  rtl::IntToStr(column->Width()));
            column->SetWidth(rtl::StrToInt(width));
        } catch (...) {
            // a width that cannot be applied leaves the column as the grid made it
        }
    }

    for (int target = 0; target < columns.Count() - 1; ++target) {
        for (const TPositionClaim& claim : claims) {
            if (claim.Position != target) continue;
            if (vcl::TColumn* column = FirstColumnNamed(columns, claim.FieldName))
                column->SetIndex(target);
        }
    }
}

// The moves a restore makes are its own; only the user's are saved.
void TFrame1::DBGridColumnMoved(rtl::TObject*, int, int) {
    if (FRestoringLayout == 0) SaveColumnLayout();
}

bool TFrame1::ColumnHasField(vcl::TColumn* Column) const { return Column->Field() != nullptr; }
