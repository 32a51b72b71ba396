/*
 * Builds the main window in its constructor: menu and dialog first, then the panels with the table
 * list on the left and the page control on the right, then the database with its transaction. Each
 * object is owned by the form and freed with it. The connection gets its parameters but no file
 * name, and it is not opened here. Events are bound last and pass on to virtual handlers, which a
 * derived form supplies.
 */
#include "forms/KorvaneForm.h"

#include <cstdlib>
#include <string>

namespace forms {

namespace {

// The installation's default password, the client library's own convention.
std::string InstallationPassword() {
    const char* value = std::getenv("ISC_PASSWORD");
    // An unset variable gives a null pointer, from which a std::string must not be made, so it
    // becomes an empty string.
    return value != nullptr ? value : "";
}

// Adds to the end of the menu's top level, so the order of the calls is the order shown. A
// shortcut of 0 means none.
vcl::TMenuItem* MakeItem(rtl::TComponent* owner, vcl::TPopupMenu* menu, const std::string& name,
                         const std::string& caption, vcl::TShortCut shortCut, int tag) {
    auto* item = new vcl::TMenuItem(owner);
    item->SetName(name);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    item->SetTag(tag);
    menu->Items()->Add(item);
    return item;
}

// The caption is set after the name, since in the VCL naming a panel also makes the name its
// caption.
vcl::TPanel* MakePanel(rtl::TComponent* owner, vcl::TWinControl* parent, const std::string& name,
                       vcl::TAlign align, vcl::TPanelBevel bevelOuter) {
    auto* panel = new vcl::TPanel(owner);
    panel->SetName(name);
    panel->SetParent(parent);
    panel->SetAlign(align);
    panel->SetBevelOuter(bevelOuter);
    panel->SetCaption(" ");
    return panel;
}

}  // namespace

TKorvaneFormResource::TKorvaneFormResource(rtl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("KorvaneForm");
    // The %s stays unfilled here, as no database is open yet.
    SetCaption("Korvane [%s]");
    // Lets the form's own OnKeyDown see each key before the focused control does; FormKeyDown
    // depends on it.
    SetKeyPreview(true);
    SetWindowState(vcl::wsMaximized);
    SetPosition(vcl::poDefaultPosOnly);
    // The window starts maximized, so this width and height are the size it takes when restored.
    SetWidth(702);
    SetHeight(386);
    SetColor(vcl::clBtnFace);
    Font().SetName("MS Sans Serif");
    Font().SetHeight(-11);
    Font().SetColor(vcl::clBlack);

    PopupMenu1 = new vcl::TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    PopupMenu1->SetAutoHotkeys(vcl::maAutomatic);

    OpenDialog = new vcl::TOpenDialog(this);
    OpenDialog->SetName("OpenDialog");
    OpenDialog->SetTitle("Open table");
    // A semicolon joins several patterns in one choice: the first choice lists both *.GDB and
    // *.DB.
    OpenDialog->SetFilter("Interbase (*.GDB)|*.GDB; *.DB|All files (*.*)|*.*");
    OpenDialog->SetOptions(vcl::ofPathMustExist | vcl::ofFileMustExist);

    Newtable1 = MakeItem(this, PopupMenu1, "Newtable1", "New database...",
                         vcl::ShortCut('N', vcl::ssCtrl), 3);
    Opentable1 = MakeItem(this, PopupMenu1, "Opentable1", "Open database..",
                          vcl::ShortCut('O', vcl::ssCtrl), 2);
    N4 = MakeItem(this, PopupMenu1, "N4", "-", 0, 0);
    // Enter and Ctrl+Enter lead to one handler, Opentable2Click. The tag, 0 here and 1 on the next
    // item, tells it which was chosen.
    Opentable2 = MakeItem(this, PopupMenu1, "Opentable2", "Open table",
                          vcl::ShortCut(vcl::VK_RETURN, 0), 0);
    Opennewtable1 = MakeItem(this, PopupMenu1, "Opennewtable1", "Open new table",
                             vcl::ShortCut(vcl::VK_RETURN, vcl::ssCtrl), 1);
    N1 = MakeItem(this, PopupMenu1, "N1", "-", 0, 0);
    About1 = MakeItem(this, PopupMenu1, "About1", "About...", 0, 0);

    Panel1 = MakePanel(this, this, "Panel1", vcl::alLeft, vcl::bvNone);
    Panel1->SetWidth(153);

    Splitter1 = new vcl::TSplitter(this);
    Splitter1->SetName("Splitter1");
    Splitter1->SetParent(this);
    Splitter1->SetAlign(vcl::alLeft);
    // Controls aligned to the left are ordered by their left edge. Panel1 is 153 wide, so starting
    // at 153 puts the splitter on its right side, where it resizes the panel; Panel2 fills what
    // remains.
    Splitter1->SetLeft(153);
    Splitter1->SetWidth(3);
    Splitter1->SetCursor(vcl::crHSplit);

    Panel2 = MakePanel(this, this, "Panel2", vcl::alClient, vcl::bvLowered);

    Panel5 = MakePanel(this, Panel1, "Panel5", vcl::alTop, vcl::bvNone);
    Panel5->SetHeight(32);

    ShowSystemTables = new vcl::TCheckBox(this);
    ShowSystemTables->SetName("ShowSystemTables");
    ShowSystemTables->SetParent(Panel5);
    ShowSystemTables->SetCaption("&Show system tables");
    ShowSystemTables->SetBounds(8, 8, 137, 17);
    // The Tab key passes over the check box; Alt+S, from the caption's ampersand, still reaches
    // it.
    ShowSystemTables->SetTabStop(false);

    TableListBox = new vcl::TListBox(this);
    TableListBox->SetName("TableListBox");
    TableListBox->SetParent(Panel1);
    TableListBox->SetAlign(vcl::alClient);
    // The list keeps its entries in alphabetical order, so an entry's index does not tell when it
    // was added.
    TableListBox->SetSorted(true);
    TableListBox->SetItemHeight(13);
    TableListBox->SetPopupMenu(PopupMenu1);

    PageControl1 = new vcl::TPageControl(this);
    PageControl1->SetName("PageControl1");
    PageControl1->SetParent(Panel2);
    PageControl1->SetAlign(vcl::alClient);
    PageControl1->SetTabPosition(vcl::tpBottom);
    PageControl1->SetVisible(false);

    IBDatabase = new ibx::TIBDatabase(this);
    IBDatabase->SetName("IBDatabase");
    IBDatabase->Params().Add("lc_ctype=WIN1250");
    IBDatabase->Params().Add("user_name=sysdba");
    // The environment is read once, when the form is built; a later change to the variable does
    // not reach this connection.
    IBDatabase->Params().Add("password=" + InstallationPassword());
    // No login window is shown, so the parameters above have to be complete before the database is
    // opened.
    IBDatabase->SetLoginPrompt(false);
    // Zero turns the idle timeout off, so a connection left unused is not closed by the timer.
    IBDatabase->SetIdleTimer(0);
    // In dialect 3 double quotes enclose names, not text, so SQL run here must put text in single
    // quotes.
    IBDatabase->SetSQLDialect(3);

    IBTransaction = new ibx::TIBTransaction(this);
    IBTransaction->SetName("IBTransaction");
    // The link is made both ways: the transaction learns its database, and the database takes it
    // as the default.
    IBTransaction->SetDefaultDatabase(IBDatabase);
    IBDatabase->SetDefaultTransaction(IBTransaction);

    OnCreate = [this](rtl::TObject* Sender) { FormCreate(Sender); };
    OnDestroy = [this](rtl::TObject* Sender) { FormDestroy(Sender); };
    OnKeyDown = [this](rtl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    IBDatabase->AfterConnect = [this](rtl::TObject* Sender) { IBDatabaseAfterConnect(Sender); };
    IBDatabase->AfterDisconnect = [this](rtl::TObject* Sender) {
        IBDatabaseAfterDisconnect(Sender);
    };
    ShowSystemTables->OnClick = [this](rtl::TObject* Sender) { ShowSystemTablesClick(Sender); };
    TableListBox->OnDblClick = [this](rtl::TObject* Sender) { TableListBoxDblClick(Sender); };
    Newtable1->OnClick = [this](rtl::TObject* Sender) { Newtable1Click(Sender); };
    Opentable1->OnClick = [this](rtl::TObject* Sender) { Opentable1Click(Sender); };
    Opentable2->OnClick = [this](rtl::TObject* Sender) { Opentable2Click(Sender); };
    Opennewtable1->OnClick = [this](rtl::TObject* Sender) { Opentable2Click(Sender); };
    About1->OnClick = [this](rtl::TObject* Sender) { About1Click(Sender); };
}

}  // namespace forms
