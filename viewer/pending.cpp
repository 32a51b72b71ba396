// Handlers not written yet. Each is removed from here when its own file lands;
// this file goes once it is empty.
#include "viewer/Korvanefr.h"
#include "viewer/ibframe.h"

// Table opening (viewer/OpenTable.cpp)
void TKorvaneForm::TableListBoxDblClick(rtl::TObject*) {}
void TKorvaneForm::Opentable2Click(rtl::TObject*) {}

// Page (viewer/ibframe.cpp)
TFrame1::TFrame1(rtl::TComponent* AOwner, ibx::TIBDatabase* database)
    : forms::TFrame1Resource(AOwner, database) {}
std::string TFrame1::LayoutValue(const std::string&, const std::string& Default) const { return Default; }
void TFrame1::SaveTableSettings() {}
void TFrame1::RestoreTableSettings() {}
void TFrame1::Newtable1Click(rtl::TObject*) {}
void TFrame1::DBNavigator1BeforeAction(rtl::TObject*, vcl::TNavigateBtn) {}

// Set-up after open (viewer/ibframe_setup.cpp)
void TFrame1::TableAfterOpen(db::TDataSet*) {}
void TFrame1::TableAfterClose(db::TDataSet*) {}
void TFrame1::DBGridColEnter(rtl::TObject*) {}
void TFrame1::IndexComboBoxChange(rtl::TObject*) {}
void TFrame1::Memoonoff1Click(rtl::TObject*) {}
void TFrame1::FieldsSubMenuClick(rtl::TObject*) {}

// Column layout (viewer/ibframe_layout.cpp)
void TFrame1::SaveColumnLayout() {}
void TFrame1::RestoreColumnLayout() {}
bool TFrame1::ColumnHasField(vcl::TColumn*) const { return false; }
void TFrame1::DBGridColumnMoved(rtl::TObject*, int, int) {}

// Title clicks and sorting (viewer/ibframe_titles.cpp)
void TFrame1::DBGridDblClick(rtl::TObject*) {}
void TFrame1::DBGridMouseUp(rtl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {}
void TFrame1::DBGridTitleClick(vcl::TColumn*) {}
void TFrame1::UpdateTitleColors() {}
bool TFrame1::IsIndexColumn(vcl::TColumn*) const { return false; }
