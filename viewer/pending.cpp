// Handlers not written yet. Each is removed from here when its own file lands;
// this file goes once it is empty.
#include "viewer/Korvanefr.h"
#include "viewer/ibframe.h"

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
