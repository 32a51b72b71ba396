#include "bench/PageMeasures.h"

#include <algorithm>
#include <stdexcept>

#include "bench/BigTable.h"
#include "bench/Stopwatch.h"
#include "platform/vcl/DialogRecorder.h"
#include "platform/vcl/Forms.h"
#include "tests/support/TempDatabase.h"
#include "viewer/Korvanefr.h"
#include "viewer/ibframe.h"

namespace bench {

using vcl::TDialogRecorder;

PageBench::PageBench(const testsupport::TempDatabase& database)
    : FDialogs(std::make_unique<TDialogRecorder>()) {
    KorvaneForm = new TKorvaneForm(nullptr);
    database.Configure(*KorvaneForm->IBDatabase);
    KorvaneForm->IBDatabase->SetLoginPrompt(false);
    KorvaneForm->IBDatabase->Open();
    KorvaneForm->Show();
    vcl::Application->ProcessMessages();
}

// The pages' transactions end while the pages are whole.
PageBench::~PageBench() {
    KorvaneForm->IBDatabase->Close();
    delete KorvaneForm;
    KorvaneForm = nullptr;
}

TablePass PageBench::OpenPage(int rows) {
    vcl::TListBox& list = *KorvaneForm->TableListBox;
    list.SetItemIndex(list.Items().IndexOf(kTableName));
    Stopwatch clock;
    KorvaneForm->Opentable2->Click();
    vcl::TTabSheet* sheet = KorvaneForm->PageControl1->ActivePage();
    for (int i = 0; sheet && i < sheet->ControlCount() && !FPage; ++i)
        FPage = dynamic_cast<TFrame1*>(sheet->Controls(i));
    if (!FPage || !FPage->Table->Active()) throw std::runtime_error("the table page did not open");
    vcl::Application->ProcessMessages();
    for (int row = 1; row < rows; ++row) FPage->Table->Next();
    vcl::Application->ProcessMessages();
    TablePass pass;
    pass.Seconds = clock.Seconds();
    pass.Rows = FPage->Table->RecNo() + 1;
    pass.Fetched = FPage->Table->RecordCount();
    return pass;
}

TablePass PageBench::Export(const std::string& fileName) {
    FDialogs->Answer(TDialogRecorder::ChooseFile(fileName));
    Stopwatch clock;
    Page().ExporttoCSV1Click(Page().ExporttoCSV1);
    TablePass pass;
    pass.Seconds = clock.Seconds();
    pass.Rows = Page().Table->RecordCount();
    pass.Fetched = pass.Rows;
    return pass;
}

TablePass PageBench::FindScan(int rows) {
    SelectColumn(kTextColumn);
    Page().Table->Last();
    Page().Table->SetRecNo(std::max(0, Page().Table->RecordCount() - rows));
    const int start = Page().Table->RecNo();
    Page().FindDialog->SetFindText("no row holds this");
    Stopwatch clock;
    Page().FindDialogFind(Page().FindDialog);
    TablePass pass;
    pass.Seconds = clock.Seconds();
    pass.Rows = Page().Table->RecNo() + 1 - start;
    pass.Fetched = Page().Table->RecordCount();
    return pass;
}

TablePass PageBench::QuickSearch(int id) {
    Page().Table->Close();
    Page().Table->Open();
    vcl::Application->ProcessMessages();
    Page().SearchField->SetCaption(kTextColumn);
    Page().Edit1->SetText(NameOfRow(id));
    uint16_t key = vcl::VK_RETURN;
    Stopwatch clock;
    Page().Edit1KeyDown(Page().Edit1, key, 0);
    TablePass pass;
    pass.Seconds = clock.Seconds();
    pass.Rows = Page().Table->RecNo() + 1;
    pass.Fetched = Page().Table->RecordCount();
    if (Page().Table->FieldByName(kTextColumn)->AsString() != NameOfRow(id))
        throw std::runtime_error("the quick search did not find its row");
    return pass;
}

TablePass PageBench::Fill(int count, const std::string& text) {
    SelectColumn("CITY");
    Page().Table->First();
    FDialogs->Answer(TDialogRecorder::Type(text));
    FDialogs->Answer(TDialogRecorder::Type(std::to_string(count)));
    Stopwatch clock;
    Page().Fillfieldinrecords1Click(Page().Fillfieldinrecords1);
    TablePass pass;
    pass.Seconds = clock.Seconds();
    pass.Rows = Page().Table->RecNo();
    pass.Fetched = Page().Table->RecordCount();
    if (FDialogs->Pending() != 0) throw std::runtime_error("the fill asked less than it should");
    return pass;
}

void PageBench::SelectColumn(const std::string& field) {
    vcl::TDBGridColumns& columns = Page().DBGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        if (columns.Items(i)->FieldName() == field) {
            Page().DBGrid->SetSelectedIndex(i);
            return;
        }
    }
    throw std::runtime_error("no column " + field);
}

}  // namespace bench
