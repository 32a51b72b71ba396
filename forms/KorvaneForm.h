// The main window's resource: its component tree with the design settings,
// the connection defaults, and the events bound to the window's handlers.
#pragma once

#include "platform/ibx/IBDatabase.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

namespace forms {

// An abstract form: it makes the components and binds their events, while a derived form supplies
// the handlers. The pointers below are set in the constructor and do not own; the form frees the
// objects, so nobody else should delete them.
class TKorvaneFormResource : public vcl::TForm {
public:
    // Leaves the database closed and without a file name, so a name has to be set before it is
    // opened.
    explicit TKorvaneFormResource(rtl::TComponent* AOwner);

    // Components, in the order of the resource.
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Opentable1 = nullptr;
    vcl::TOpenDialog* OpenDialog = nullptr;
    vcl::TMenuItem* Newtable1 = nullptr;
    vcl::TMenuItem* About1 = nullptr;
    vcl::TMenuItem* N4 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TSplitter* Splitter1 = nullptr;
    vcl::TListBox* TableListBox = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TCheckBox* ShowSystemTables = nullptr;
    vcl::TPageControl* PageControl1 = nullptr;
    ibx::TIBDatabase* IBDatabase = nullptr;
    ibx::TIBTransaction* IBTransaction = nullptr;
    vcl::TMenuItem* Opentable2 = nullptr;
    vcl::TMenuItem* Opennewtable1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;

protected:
    // Handlers bound by the resource.
    virtual void FormCreate(rtl::TObject* Sender) = 0;
    virtual void FormDestroy(rtl::TObject* Sender) = 0;
    // Key is a reference: a handler that sets it to 0 stops the key from going on to the focused
    // control.
    virtual void FormKeyDown(rtl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift) = 0;
    virtual void IBDatabaseAfterConnect(rtl::TObject* Sender) = 0;
    virtual void IBDatabaseAfterDisconnect(rtl::TObject* Sender) = 0;
    virtual void ShowSystemTablesClick(rtl::TObject* Sender) = 0;
    virtual void TableListBoxDblClick(rtl::TObject* Sender) = 0;
    // Serves both Opentable2 and Opennewtable1; Sender is the chosen item, with tag 0 or 1.
    virtual void Opentable2Click(rtl::TObject* Sender) = 0;
    virtual void Opentable1Click(rtl::TObject* Sender) = 0;
    virtual void Newtable1Click(rtl::TObject* Sender) = 0;
    virtual void About1Click(rtl::TObject* Sender) = 0;
};

}  // namespace forms
