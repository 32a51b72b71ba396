/*
 * Drives the program's own main window and table page through their event handlers and times each
 * command. The passes share one form, one open page and one dialog recorder: a pass closes the
 * page before it, opens its own, queues the answers its dialogs will need, and only then starts
 * the clock. The clock is read after control has gone back to the event loop, so the redrawing a
 * command leaves behind is counted too.
 */
#include "bench/PageMeasures.h"

#include <QCoreApplication>

#include <stdexcept>

#include "bench/AnswerProbe.h"
#include "bench/BigTable.h"
#include "bench/FirstPaint.h"
#include "bench/PeakMemory.h"
#include "bench/Stopwatch.h"
#include "platform/vcl/DialogRecorder.h"
#include "platform/vcl/Forms.h"
#include "tests/support/TempDatabase.h"
#include "viewer/Korvanefr.h"
#include "viewer/ibframe.h"

namespace bench {
namespace {

using vcl::TDialogRecorder;

// FindCompare.cpp searches for the upper-case form of this text on the raw side; change both
// together.
constexpr const char* kMissingText = "no row holds this";
constexpr double kLongestFirstPaint = 30;  // seconds before the wait is given up

// Control back in the event loop after a command, as when the user's click returns.
void ReturnToEventLoop() { QCoreApplication::processEvents(); }

// The time comes in as a value, so reading the record count here is not part of it.
Pass PassOn(TFrame1& page, double seconds, long rows) {
    Pass pass;
    pass.Seconds = seconds;
    pass.Rows = rows;
    pass.Fetched = page.Table->RecordCount();
    return pass;
}

}  // namespace

PageBench::PageBench(const testsupport::TempDatabase& database)
    : FDialogs(std::make_unique<TDialogRecorder>()) {
    // The form is kept in the program's global pointer, so only one PageBench can exist at a time.
    // The dialog recorder is in place before it.
    KorvaneForm = new TKorvaneForm(nullptr);
    database.Configure(*KorvaneForm->IBDatabase);
    KorvaneForm->IBDatabase->SetLoginPrompt(false);
    KorvaneForm->IBDatabase->Open();
    KorvaneForm->Show();
    vcl::Application->ProcessMessages();
}

// The pages' transactions end while the pages are whole.
PageBench::~PageBench() {
    // The recorder is a member, so it outlives this body and is still there while the form closes.
    KorvaneForm->IBDatabase->Close();
    delete KorvaneForm;
    KorvaneForm = nullptr;
}

TFrame1& PageBench::Page() {
    if (!FPage) throw std::runtime_error("no table page is open");
    return *FPage;
}

// "Close table": the table closes, committing its transaction.
void PageBench::ClosePage() {
    // With no page open this does nothing, so each pass can call it first. The pointer is cleared
    // before events are processed, and the page is not touched after its close handler.
    if (!FPage) return;
    FPage->Newtable1Click(FPage->Newtable1);
    FPage = nullptr;
    ReturnToEventLoop();
}

// FPage must be null on entry: the loop stops as soon as it is set, so an old page would be
// returned as the new one. The new page is the first TFrame1 on the active tab.
TFrame1& PageBench::ClickOpen(const std::string& table) {
    vcl::TListBox& list = *KorvaneForm->TableListBox;
    list.SetItemIndex(list.Items().IndexOf(table));
    KorvaneForm->Opentable2->Click();
    vcl::TTabSheet* sheet = KorvaneForm->PageControl1->ActivePage();
    for (int i = 0; sheet && i < sheet->ControlCount() && !FPage; ++i)
        FPage = dynamic_cast<TFrame1*>(sheet->Controls(i));
    if (!FPage || !FPage->Table->Active()) throw std::runtime_error("the table page did not open");
    return *FPage;
}

TFrame1& PageBench::OpenFreshPage(const std::string& table) {
    ClosePage();
    TFrame1& page = ClickOpen(table);
    ReturnToEventLoop();
    return page;
}

Pass PageBench::OpenPage(int rows) {
    ClosePage();
    Stopwatch clock;
    TFrame1& page = ClickOpen(kTableName);
    vcl::Application->ProcessMessages();
    // The page opens on the first row, so 50 rows take 49 moves. RecNo counts from 0: it ends at
    // 49, and the + 1 below reports 50.
    for (int row = 1; row < rows; ++row) page.Table->Next();
    ReturnToEventLoop();
    return PassOn(page, clock.Seconds(), page.Table->RecNo() + 1);
}

Pass PageBench::FirstScreen() {
    ClosePage();
    // Created after the old page is closed, so that page's last paints cannot count as the new
    // grid's.
    const FirstPaint painted;
    Stopwatch clock;
    TFrame1& page = ClickOpen(kTableName);
    while (!painted.Seen()) {
        // Checked between turns of the event loop, so a single long turn can overrun the limit.
        if (clock.Seconds() > kLongestFirstPaint) throw std::runtime_error("the grid never painted its rows");
        QCoreApplication::processEvents();
    }
    return PassOn(page, clock.Seconds(), page.Table->RecordCount());
}

Pass PageBench::WalkLast() {
    TFrame1& page = OpenFreshPage(kTableName);
    // Taken once the first screen is shown, so the growth is that of the Last alone, and before
    // the clock, so its own work is not timed.
    const PeakMemory memory;
    Stopwatch clock;
    page.DBNavigator1->BtnClick(vcl::nbLast);
    ReturnToEventLoop();
    Pass pass = PassOn(page, clock.Seconds(), page.Table->RecNo() + 1);
    pass.BytesPerRow = pass.Fetched ? memory.GrowthBytes() / static_cast<double>(pass.Fetched) : 0;
    return pass;
}

Pass PageBench::Export(const std::string& fileName) {
    TFrame1& page = OpenFreshPage(kTableName);
    const size_t shownBefore = FDialogs->Shown().size();
    FDialogs->Answer(TDialogRecorder::ChooseFile(fileName));
    Stopwatch clock;
    page.ExporttoCSV1Click(page.ExportTABdelimited1);
    ReturnToEventLoop();
    const Pass pass = PassOn(page, clock.Seconds(), page.Table->RecordCount());
    // The file dialog alone: no overwrite prompt, no error box.
    if (FDialogs->Pending() != 0 || FDialogs->Shown().size() != shownBefore + 1)
        throw std::runtime_error("the export did not run as asked");
    return pass;
}

Pass PageBench::FindFresh(const std::string& table) {
    OpenFreshPage(table);
    return FindFromHere();
}

void PageBench::FetchAll() {
    OpenFreshPage(kTableName).Table->Last();
    ReturnToEventLoop();
}

Pass PageBench::FindFetched(int rows) {
    TFrame1& page = Page();
    // With 1000000 rows fetched and 100000 asked for, the find starts at record 900000, counted
    // from 0. Each pass sets this anew because the find before it moved the cursor.
    page.Table->SetRecNo(std::max(0, page.Table->RecordCount() - rows));
    ReturnToEventLoop();
    return FindFromHere();
}

// The find as the dialog's "Find next" starts it, with the window's answer time while it runs.
Pass PageBench::FindFromHere() {
    TFrame1& page = Page();
    SelectColumn(kTextColumn);
    page.FindDialog->SetFindText(kMissingText);
    const int start = page.Table->RecNo();
    // Started after the column is chosen, so only the find is watched. A find that never let the
    // event loop turn would show its whole length as the wait.
    const AnswerProbe probe;
    Stopwatch clock;
    page.FindDialogFind(page.FindDialog);
    ReturnToEventLoop();
    Pass pass = PassOn(page, clock.Seconds(), page.Table->RecNo() + 1 - start);
    pass.LongestWait = probe.LongestWait();
    return pass;
}

Pass PageBench::QuickSearch(int id) {
    TFrame1& page = OpenFreshPage(kTableName);
    page.SearchField->SetCaption(kTextColumn);
    page.Edit1->SetText(NameOfRow(id));
    uint16_t key = vcl::VK_RETURN;
    Stopwatch clock;
    page.Edit1KeyDown(page.Edit1, key, 0);
    ReturnToEventLoop();
    const Pass pass = PassOn(page, clock.Seconds(), page.Table->RecNo() + 1);
    // Without this check a search that stopped early would pass for a fast one.
    if (page.Table->FieldByName(kTextColumn)->AsString() != NameOfRow(id))
        throw std::runtime_error("the quick search did not find its row");
    return pass;
}

Pass PageBench::Fill(int count, const std::string& text) {
    TFrame1& page = OpenFreshPage(kTableName);
    SelectColumn("CITY");
    // The answers are queued in the order the command asks: first the text, then the count.
    FDialogs->Answer(TDialogRecorder::Type(text));
    FDialogs->Answer(TDialogRecorder::Type(std::to_string(count)));
    const AnswerProbe probe;
    Stopwatch clock;
    page.Fillfieldinrecords1Click(page.Fillfieldinrecords1);
    ReturnToEventLoop();
    // No + 1 here, unlike the other passes: RecNo 100000 stands for 100000 filled rows when the
    // cursor is on the record after them.
    Pass pass = PassOn(page, clock.Seconds(), page.Table->RecNo());
    pass.LongestWait = probe.LongestWait();
    if (FDialogs->Pending() != 0) throw std::runtime_error("the fill asked less than it should");
    // Ends the page's transaction, so its changed records do not block the raw side, which updates
    // the same table next.
    ClosePage();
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
