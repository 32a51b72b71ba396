// The table page's resource: its component tree with the design settings,
// and the events bound to the page's handlers.
#pragma once

#include "platform/db/DB.h"
#include "platform/ibx/IBDatabase.h"
#include "platform/ibx/IBTable.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

namespace forms {

class TFrame1Resource : public vcl::TFrame {
public:
    // Builds the components, owned by the page, and binds `database` to the
    // page's table and transaction. The page carries the name "Frame1".
    TFrame1Resource(rtl::TComponent* AOwner, ibx::TIBDatabase* database);
    // Unbinds the table's events: freeing the page's transaction closes the
    // table, and the handlers must not run on a page that is going away.
    ~TFrame1Resource() override;

    // Components, in the order of the resource.
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TLabel* SearchField = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TComboBox* IndexComboBox = nullptr;
    vcl::TDBNavigator* DBNavigator1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TDBGrid* DBGrid = nullptr;
    vcl::TSplitter* Splitter2 = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;
    ibx::TIBTable* Table = nullptr;
    db::TDataSource* DataSource1 = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Newtable1 = nullptr;
    vcl::TMenuItem* N4 = nullptr;
    vcl::TMenuItem* Search1 = nullptr;
    vcl::TMenuItem* ExportTABdelimited1 = nullptr;
    vcl::TMenuItem* ExporttoCSV1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;
    vcl::TMenuItem* Memoonoff1 = nullptr;
    vcl::TMenuItem* Countfield1 = nullptr;
    vcl::TMenuItem* Fillfieldinrecords1 = nullptr;
    vcl::TMenuItem* FieldsSubMenu = nullptr;
    vcl::TFindDialog* FindDialog = nullptr;
    rtl::TComponent* IBUpdateSQL1 = nullptr;  // holds no statements; nothing uses it
    ibx::TIBTransaction* IBTransaction1 = nullptr;
    vcl::TSaveDialog* SaveCSVDialog = nullptr;

protected:
    // Handlers bound by the resource.
    virtual void TableAfterOpen(db::TDataSet* DataSet) = 0;
    virtual void TableAfterClose(db::TDataSet* DataSet) = 0;
    virtual void TableNewRecord(db::TDataSet* DataSet) = 0;
    virtual void DBGridColEnter(rtl::TObject* Sender) = 0;
    virtual void DBGridColumnMoved(rtl::TObject* Sender, int FromIndex, int ToIndex) = 0;
    virtual void DBGridDblClick(rtl::TObject* Sender) = 0;
    virtual void DBGridMouseUp(rtl::TObject* Sender, vcl::TMouseButton Button,
                               vcl::TShiftState Shift, int X, int Y) = 0;
    virtual void DBGridTitleClick(vcl::TColumn* Column) = 0;
    virtual void IndexComboBoxChange(rtl::TObject* Sender) = 0;
    virtual void Edit1KeyDown(rtl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift) = 0;
    virtual void DBNavigator1BeforeAction(rtl::TObject* Sender, vcl::TNavigateBtn Button) = 0;
    virtual void FindDialogFind(rtl::TObject* Sender) = 0;
    virtual void Newtable1Click(rtl::TObject* Sender) = 0;
    virtual void Search1Click(rtl::TObject* Sender) = 0;
    virtual void ExporttoCSV1Click(rtl::TObject* Sender) = 0;
    virtual void Memoonoff1Click(rtl::TObject* Sender) = 0;
    virtual void Countfield1Click(rtl::TObject* Sender) = 0;
    virtual void Fillfieldinrecords1Click(rtl::TObject* Sender) = 0;
};

}  // namespace forms
