// The table page's resource: components, design settings, popup menu and
// the bindings of their events to the page's handlers.
#include "forms/Frame1.h"

#include "platform/vcl/Graphics.h"
#include "platform/vcl/Keys.h"

namespace forms {

namespace {

// The owner frees the component, so callers keep plain pointers and must not delete them.
template <class T>
T* Make(rtl::TComponent* owner, const std::string& name) {
    T* component = new T(owner);
    component->SetName(name);
    return component;
}

// Owner and parent are separate: the owner frees the control, the parent is the window it sits in
// and is aligned within. Edit1, for one, is owned by the page but lies in Panel4.
template <class T>
T* Place(rtl::TComponent* owner, const std::string& name, vcl::TWinControl* parent) {
    T* control = Make<T>(owner, name);
    control->SetParent(parent);
    return control;
}

// Items are appended, so the order of the calls is the order in the menu. A shortcut of 0 means
// none, and a caption of "-" makes a separator line.
vcl::TMenuItem* AddItem(rtl::TComponent* owner, vcl::TMenuItem* parent, const std::string& name,
                        const std::string& caption, vcl::TShortCut shortCut = 0, int tag = 0) {
    vcl::TMenuItem* item = Make<vcl::TMenuItem>(owner, name);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    item->SetTag(tag);
    parent->Add(item);
    return item;
}

}  // namespace

// Works in stages: components without a window, the links between them, the menu, the controls,
// and the events last. The handlers are pure virtual here, so an event that fired one during
// construction would find no body to run; binding them at the end keeps the setup steps from doing
// so.
TFrame1Resource::TFrame1Resource(rtl::TComponent* AOwner, ibx::TIBDatabase* database)
    : vcl::TFrame(AOwner) {
    SetName("Frame1");
    SetAlign(vcl::alClient);
    SetBounds(0, 0, 443, 277);

    // The components without a window come first, so that the controls bound
    // to them are freed before them.
    Table = Make<ibx::TIBTable>(this, "Table");
    DataSource1 = Make<db::TDataSource>(this, "DataSource1");
    PopupMenu1 = Make<vcl::TPopupMenu>(this, "PopupMenu1");
    FindDialog = Make<vcl::TFindDialog>(this, "FindDialog");
    IBUpdateSQL1 = Make<rtl::TComponent>(this, "IBUpdateSQL1");
    IBTransaction1 = Make<ibx::TIBTransaction>(this, "IBTransaction1");
    SaveCSVDialog = Make<vcl::TSaveDialog>(this, "SaveCSVDialog");

    // The page has a transaction of its own, and its table works in that one rather than in the
    // database's default. What is committed or rolled back for this table thus stays apart from
    // the work of other pages.
    IBTransaction1->SetDefaultDatabase(database);
    Table->SetDatabase(database);
    Table->SetTransaction(IBTransaction1);
    DataSource1->SetDataSet(Table);
    FindDialog->SetOptions(vcl::frDown | vcl::frHideWholeWord);
    SaveCSVDialog->SetDefaultExt("txt");
    // Pairs of description and pattern, split by bars: three choices here, the first for .txt,
    // which agrees with the default extension.
    SaveCSVDialog->SetFilter(
        "Text files (*.txt)|*.txt|CSV text files (*.csv)|*.csv|All (*.*)|*.*");
    SaveCSVDialog->SetOptions(vcl::ofOverwritePrompt | vcl::ofHideReadOnly | vcl::ofEnableSizing);

    vcl::TMenuItem* menu = PopupMenu1->Items();
    Newtable1 = AddItem(this, menu, "Newtable1", "Close table",
                        vcl::ShortCut(vcl::VK_F3, vcl::ssAlt), 3);
    N4 = AddItem(this, menu, "N4", "-");
    Search1 = AddItem(this, menu, "Search1", "Search...", vcl::ShortCut('S', vcl::ssCtrl));
    // This item and the next run the same handler, ExporttoCSV1Click. The handler gets the clicked
    // item as its Sender, and the tags, 1 here and 2 there, tell the two apart.
    ExportTABdelimited1 = AddItem(this, menu, "ExportTABdelimited1", "Export TAB delimited...", 0, 1);
    ExporttoCSV1 = AddItem(this, menu, "ExporttoCSV1", "Export to CSV..", 0, 2);
    N1 = AddItem(this, menu, "N1", "-");
    Memoonoff1 = AddItem(this, menu, "Memoonoff1", "Memo on/off", vcl::ShortCut('M', vcl::ssCtrl));
    Countfield1 = AddItem(this, menu, "Countfield1", "Count field");
    Fillfieldinrecords1 = AddItem(this, menu, "Fillfieldinrecords1", "Fill field in records");
    FieldsSubMenu = AddItem(this, menu, "FieldsSubMenu", "Fields");
    // Starts disabled because no table is open yet and there are no fields to list.
    FieldsSubMenu->SetEnabled(false);
    FieldsSubMenu->Add(new vcl::TMenuItem(this));  // placeholder until the first open

    Panel1 = Place<vcl::TPanel>(this, "Panel1", this);
    Panel1->SetAlign(vcl::alClient);
    Panel1->SetBevelOuter(vcl::bvNone);
    // In the VCL, naming a panel also makes the name its caption, so a space is set after the name
    // to keep the panel blank.
    Panel1->SetCaption(" ");
    Panel1->SetPopupMenu(PopupMenu1);

    // The grid's panel is made before the top bar: the order of making is the
    // tab order, and the grid's panel comes first (the top bar is aligned above
    // it all the same).
    Panel3 = Place<vcl::TPanel>(this, "Panel3", Panel1);
    Panel3->SetAlign(vcl::alClient);
    Panel3->SetBevelInner(vcl::bvLowered);
    Panel3->SetCaption(" ");

    DBGrid = Place<vcl::TDBGrid>(this, "DBGrid", Panel3);
    DBGrid->SetAlign(vcl::alClient);
    // This is the whole set of options, not an addition to the defaults. dgIndicator is not in it,
    // so the grid has no indicator column at its left edge.
    DBGrid->SetOptions(vcl::dgEditing | vcl::dgTitles | vcl::dgColumnResize | vcl::dgColLines |
                       vcl::dgRowLines | vcl::dgAlwaysShowSelection | vcl::dgConfirmDelete);
    DBGrid->TitleFont().SetColor(vcl::clWindowText);
    // A negative height is the character height in pixels without the leading: 11 pixels at 96
    // dots per inch are 11 * 72 / 96, about 8 points.
    DBGrid->TitleFont().SetHeight(-11);
    DBGrid->TitleFont().SetName("MS Sans Serif");
    DBGrid->SetDataSource(DataSource1);

    Splitter2 = Place<vcl::TSplitter>(this, "Splitter2", Panel3);
    Splitter2->SetAlign(vcl::alBottom);
    Splitter2->SetHeight(3);
    Splitter2->SetCursor(vcl::crVSplit);
    // Hidden like the memo below, so the grid starts with the whole panel. Showing both takes 3 +
    // 111 = 114 pixels of height from it; showing one without the other leaves a bar with nothing
    // to size or a memo that cannot be resized.
    Splitter2->SetVisible(false);

    DBMemo1 = Place<vcl::TDBMemo>(this, "DBMemo1", Panel3);
    DBMemo1->SetAlign(vcl::alBottom);
    DBMemo1->SetHeight(111);
    // With automatic display off, moving from record to record does not load the BLOB's text each
    // time.
    DBMemo1->SetAutoDisplay(false);
    DBMemo1->SetVisible(false);
    DBMemo1->SetDataSource(DataSource1);

    Panel4 = Place<vcl::TPanel>(this, "Panel4", Panel1);
    Panel4->SetAlign(vcl::alTop);
    Panel4->SetHeight(38);
    Panel4->SetBevelInner(vcl::bvLowered);
    Panel4->SetCaption(" ");

    SearchField = Place<vcl::TLabel>(this, "SearchField", Panel4);
    // Automatic sizing is off so that the label keeps its 65 pixels whatever its caption, which is
    // empty at first. The bar's controls stand at fixed places: label 4 to 69, edit 72 to 185,
    // combo box 192 to 337, navigator from 338. Widening one means moving those to its right.
    SearchField->SetAutoSize(false);
    SearchField->SetBounds(4, 12, 65, 13);
    SearchField->SetCaption("");

    Edit1 = Place<vcl::TEdit>(this, "Edit1", Panel4);
    Edit1->SetBounds(72, 8, 113, 21);

    IndexComboBox = Place<vcl::TComboBox>(this, "IndexComboBox", Panel4);
    // The user can pick an entry from this list but not type one.
    IndexComboBox->SetStyle(vcl::csDropDownList);
    IndexComboBox->SetItemHeight(13);
    IndexComboBox->SetBounds(192, 8, 145, 21);

    DBNavigator1 = Place<vcl::TDBNavigator>(this, "DBNavigator1", Panel4);
    DBNavigator1->SetDataSource(DataSource1);
    DBNavigator1->SetBounds(338, 10, 200, 18);

    // The lambdas hold a bare pointer to the page, so they are valid only as long as it lives.
    // They call virtual methods, which lead to the derived page's handlers.
    Table->AfterOpen = [this](db::TDataSet* ds) { TableAfterOpen(ds); };
    Table->AfterClose = [this](db::TDataSet* ds) { TableAfterClose(ds); };
    Table->OnNewRecord = [this](db::TDataSet* ds) { TableNewRecord(ds); };
    DBGrid->OnColEnter = [this](rtl::TObject* s) { DBGridColEnter(s); };
    DBGrid->OnColumnMoved = [this](rtl::TObject* s, int from, int to) {
        DBGridColumnMoved(s, from, to);
    };
    DBGrid->OnDblClick = [this](rtl::TObject* s) { DBGridDblClick(s); };
    DBGrid->OnMouseUp = [this](rtl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x,
                               int y) { DBGridMouseUp(s, b, sh, x, y); };
    DBGrid->OnTitleClick = [this](vcl::TColumn* c) { DBGridTitleClick(c); };
    IndexComboBox->OnChange = [this](rtl::TObject* s) { IndexComboBoxChange(s); };
    // The key goes on by reference, so the handler can set it to 0 to keep the edit from acting on
    // it.
    Edit1->OnKeyDown = [this](rtl::TObject* s, uint16_t& key, vcl::TShiftState sh) {
        Edit1KeyDown(s, key, sh);
    };
    DBNavigator1->BeforeAction = [this](rtl::TObject* s, vcl::TNavigateBtn b) {
        DBNavigator1BeforeAction(s, b);
    };
    FindDialog->OnFind = [this](rtl::TObject* s) { FindDialogFind(s); };
    Newtable1->OnClick = [this](rtl::TObject* s) { Newtable1Click(s); };
    Search1->OnClick = [this](rtl::TObject* s) { Search1Click(s); };
    ExportTABdelimited1->OnClick = [this](rtl::TObject* s) { ExporttoCSV1Click(s); };
    ExporttoCSV1->OnClick = [this](rtl::TObject* s) { ExporttoCSV1Click(s); };
    Memoonoff1->OnClick = [this](rtl::TObject* s) { Memoonoff1Click(s); };
    Countfield1->OnClick = [this](rtl::TObject* s) { Countfield1Click(s); };
    Fillfieldinrecords1->OnClick = [this](rtl::TObject* s) { Fillfieldinrecords1Click(s); };
}

// The table is still alive here, as owned components are freed later, by the base class. The
// derived page's part is already gone, so a handler called from now on would be a pure virtual
// one.
TFrame1Resource::~TFrame1Resource() {
    Table->AfterOpen = nullptr;
    Table->AfterClose = nullptr;
    Table->OnNewRecord = nullptr;
}

}  // namespace forms
