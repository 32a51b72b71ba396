// Opening the table chosen in the list: in a new tab, in the first tab that
// already carries its name, or in the page of the front tab.
#include "viewer/Korvanefr.h"
#include "viewer/ibframe.h"

namespace {

bool AsksForNewTab(rtl::TObject* Sender) {
    const auto* item = dynamic_cast<rtl::TComponent*>(Sender);
    return item != nullptr && item->Tag() == 1;
}

// The page is built under the window's ownership; its resource name is then
// dropped so that the next page can be built under the same owner.
TFrame1* NewPage(TKorvaneForm& form) {
    auto* sheet = new vcl::TTabSheet(&form);
    sheet->SetPageControl(form.PageControl1);
    form.PageControl1->SetActivePage(sheet);
    auto* page = new TFrame1(&form, form.IBDatabase);
    page->SetName("");
    page->SetParent(sheet);
    return page;
}

vcl::TTabSheet* TabWithCaption(const vcl::TPageControl& pages, const std::string& caption) {
    for (int i = 0; i < pages.PageCount(); ++i) {
        if (pages.Pages(i)->Caption() == caption) return pages.Pages(i);
    }
    return nullptr;
}

TFrame1* PageOn(const vcl::TTabSheet& sheet) {
    for (int i = 0; i < sheet.ControlCount(); ++i) {
        if (auto* page = dynamic_cast<TFrame1*>(sheet.Controls(i))) return page;
    }
    return nullptr;
}

}  // namespace

void TKorvaneForm::Opentable2Click(rtl::TObject* Sender) {
    const int selected = TableListBox->ItemIndex();
    if (selected < 0) return;
    const std::string name = TableListBox->Items().Strings(selected);

    TFrame1* page = nullptr;
    if (PageControl1->ActivePage() == nullptr || AsksForNewTab(Sender)) {
        page = NewPage(*this);
    } else if (vcl::TTabSheet* named = TabWithCaption(*PageControl1, name)) {
        PageControl1->SetActivePage(named);
        return;
    } else {
        page = PageOn(*PageControl1->ActivePage());
        if (page == nullptr) return;
    }

    page->Table->Close();
    page->Table->SetTableName(name);
    page->RestoreTableSettings();
    PageControl1->ActivePage()->SetCaption(page->Table->TableName());
    page->Table->SetReadOnly(FReadOnly);
    page->Table->Open();
    PageControl1->SetVisible(true);
}

void TKorvaneForm::TableListBoxDblClick(rtl::TObject*) { Opentable2Click(nullptr); }
