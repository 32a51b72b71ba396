// What the page does after every open of its table: navigator, display
// widths, the Fields submenu, the index list, the memo binding, the column
// layout, the required marks and the quick-search field; and the small
// handlers that belong with it.
#include "platform/vcl/Menus.h"
#include "viewer/ibframe.h"

namespace {

constexpr int DisplayWidthCap = 35;
constexpr int NavigatorWidthRequest = 10;  // the navigator widens itself to its least width
constexpr vcl::TButtonSet EditButtons =
    vcl::ButtonBit(vcl::nbEdit) | vcl::ButtonBit(vcl::nbPost) | vcl::ButtonBit(vcl::nbCancel);
const std::string NoIndexEntry = "<no index>";

void FitNavigator(vcl::TDBNavigator& navigator, bool readOnly) {
    const vcl::TButtonSet buttons = navigator.VisibleButtons();
    navigator.SetVisibleButtons(readOnly ? vcl::TButtonSet(buttons & ~EditButtons)
                                         : vcl::TButtonSet(buttons | EditButtons));
    navigator.SetWidth(NavigatorWidthRequest);
}

void CapDisplayWidths(const db::TDataSet& table) {
    for (int i = 0; i < table.FieldCount(); ++i) {
        db::TField* field = table.Fields(i);
        if (field->DisplayWidth() > DisplayWidthCap) field->SetDisplayWidth(DisplayWidthCap);
    }
}

void FillIndexList(vcl::TComboBox& list, ibx::TIBTable& table) {
    rtl::TStringList& items = list.Items();
    items.Clear();
    table.GetIndexNames(items);
    items.Insert(0, NoIndexEntry);
    list.SetItemIndex(0);
}

void LiftRequiredMarks(const db::TDataSet& table) {
    for (int i = 0; i < table.FieldCount(); ++i) table.Fields(i)->SetRequired(false);
}

// Keeps the label when it names a visible field (in any case), else shows
// the first visible field of the field list, or nothing.
void CheckSearchField(vcl::TLabel& label, const db::TDataSet& table) {
    const db::TField* named = table.FindField(label.Caption());
    if (named != nullptr && named->Visible()) return;
    label.SetCaption("");
    for (int i = 0; i < table.FieldCount(); ++i) {
        if (table.Fields(i)->Visible()) {
            label.SetCaption(table.Fields(i)->FieldName());
            return;
        }
    }
}

// A "&" of a field name is doubled in its item's caption: the menu then shows
// the name as it stands, and the click reads it back whole, instead of
// taking it for an accelerator mark and looking up another field.
std::string MenuCaptionOf(const std::string& fieldName) {
    std::string caption;
    for (char c : fieldName) {
        caption += c;
        if (c == '&') caption += '&';
    }
    return caption;
}

// One item per field in field order, ticked while the field is visible. The
// items of the previous open are never used again, so they go at once.
void RebuildFieldsMenu(TFrame1& page) {
    vcl::TMenuItem& menu = *page.FieldsSubMenu;
    while (menu.Count() > 0) {
        vcl::TMenuItem* old = menu.Items(0);
        menu.Delete(0);
        delete old;
    }
    const db::TDataSet& table = *page.Table;
    for (int i = 0; i < table.FieldCount(); ++i) {
        const db::TField* field = table.Fields(i);
        auto* item = new vcl::TMenuItem(&page);
        item->SetCaption(MenuCaptionOf(field->FieldName()));
        item->SetChecked(field->Visible());
        item->OnClick = [&page](rtl::TObject* Sender) { page.FieldsSubMenuClick(Sender); };
        menu.Add(item);
    }
    menu.SetEnabled(table.FieldCount() > 0);
}

}  // namespace

void TFrame1::TableAfterOpen(db::TDataSet*) {
    UpdateTitleColors();
    FitNavigator(*DBNavigator1, Table->ReadOnly());
    CapDisplayWidths(*Table);
    RebuildFieldsMenu(*this);
    FillIndexList(*IndexComboBox, *Table);
    DBGridColEnter(nullptr);
    RestoreColumnLayout();
    LiftRequiredMarks(*Table);
    CheckSearchField(*SearchField, *Table);
}

void TFrame1::TableAfterClose(db::TDataSet*) { DBGridColEnter(nullptr); }

// An entry beginning with "<" stands for no index.
void TFrame1::IndexComboBoxChange(rtl::TObject*) {
    const std::string text = IndexComboBox->Text();
    Table->SetIndexName(text.empty() || text[0] == '<' ? std::string() : text);
}

// The splitter goes before the memo and comes after it, so that it stands
// between the grid and the memo.
void TFrame1::Memoonoff1Click(rtl::TObject*) {
    if (DBMemo1->Visible()) Splitter2->SetVisible(false);
    DBMemo1->SetVisible(!DBMemo1->Visible());
    if (DBMemo1->Visible()) Splitter2->SetVisible(true);
    DBMemo1->SetAutoDisplay(DBMemo1->Visible());
}

void TFrame1::DBGridColEnter(rtl::TObject*) {
    const db::TField* field = DBGrid->SelectedField();
    DBMemo1->SetDataField(field != nullptr ? field->FieldName() : std::string());
}

// The check mark turns over before the lookup, which raises for a name the
// table lacks (also while the table is closed).
void TFrame1::FieldsSubMenuClick(rtl::TObject* Sender) {
    auto* item = dynamic_cast<vcl::TMenuItem*>(Sender);
    if (item == nullptr) return;
    item->SetChecked(!item->Checked());
    Table->FieldByName(vcl::StripHotkey(item->Caption()))->SetVisible(item->Checked());
}
