/*
 * Builds a main window, connects it to a temporary database and works it through its own list,
 * menu and grid. A test calls Start first: it opens the connection and then OpenTable, which finds
 * the page in the active tab and keeps it in FPage, where the record and column helpers look.
 * Dialogs raised meanwhile are read back from FDialogs, which lives from before the window is made
 * until after it is deleted.
 */
#include "tests/viewer/CommandsFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/rtl/SysUtils.h"
#include "utils/CmdLine.h"

void CommandsTest::SetUp() {
    // Conversions in the tests' own formats, whatever the machine's locale.
    rtl::FormatSettings() = rtl::TFormatSettings();
    FDialogs = std::make_unique<vcl::TDialogRecorder>();
    SetCommandLine({"korvane"});
    KorvaneForm = new TKorvaneForm(nullptr);
}

void CommandsTest::TearDown() {
    // The window goes first because its connection is still open on the temporary database, which
    // is removed after it.
    delete KorvaneForm;
    FDialogs.reset();
    FDatabase.reset();
    rtl::FormatSettings() = rtl::TFormatSettings();
}

void CommandsTest::Start(const std::string& schema, const std::string& table) {
    FDatabase = std::make_unique<testsupport::TempDatabase>(schema);
    FDatabase->Configure(*KorvaneForm->IBDatabase);
    KorvaneForm->IBDatabase->SetLoginPrompt(false);
    KorvaneForm->IBDatabase->Open();
    KorvaneForm->Show();
    OpenTable(table);
}

void CommandsTest::OpenTable(const std::string& table) {
    vcl::TListBox& list = *KorvaneForm->TableListBox;
    const int index = list.Items().IndexOf(table);
    ASSERT_GE(index, 0) << table;
    list.SetItemIndex(index);
    KorvaneForm->Opentable2->Click();
    // Cleared before the search, so a tab without a TFrame1 fails the check below instead of
    // leaving the previous page in use. A failed ASSERT returns from this function only.
    FPage = nullptr;
    vcl::TTabSheet* sheet = KorvaneForm->PageControl1->ActivePage();
    ASSERT_NE(sheet, nullptr);
    for (int i = 0; i < sheet->ControlCount() && !FPage; ++i)
        FPage = dynamic_cast<TFrame1*>(sheet->Controls(i));
    ASSERT_NE(FPage, nullptr);
    ASSERT_TRUE(FPage->Table->Active()) << "the table did not open";
}

void CommandsTest::SelectColumn(const std::string& field) {
    vcl::TDBGridColumns& columns = Page().DBGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        if (columns.Items(i)->FieldName() == field) {
            Page().DBGrid->SetSelectedIndex(i);
            return;
        }
    }
    FAIL() << "no column " << field;
}

std::vector<std::string> CommandsTest::Values(const std::string& field) {
    std::vector<std::string> values;
    for (Table().First(); !Table().Eof(); Table().Next())
        values.push_back(Table().FieldByName(field)->AsString());
    return values;
}

std::string CommandsTest::Current(const std::string& field) const {
    return Table().FieldByName(field)->AsString();
}

void CommandsTest::GoTo(int index) {
    Table().First();
    for (int i = 0; i < index; ++i) Table().Next();
}

void CommandsTest::Choose(vcl::TMenuItem* item) const { vcl::CallHandler(item->OnClick, item); }

void CommandsTest::PostKey(int qtKey) const {
    // The event must come from the heap, since postEvent hands it to Qt's queue, which deletes it
    // after delivery.
    QCoreApplication::postEvent(Page().DBGrid->Widget(),
                                new QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier));
}

std::vector<std::string> CommandsTest::ErrorBoxes() const {
    std::vector<std::string> texts;
    for (const auto& shown : FDialogs->Shown())
        if (shown.Kind == "ErrorBox") texts.push_back(shown.Text);
    return texts;
}

int CommandsTest::ShownCount(const std::string& kind) const {
    int count = 0;
    // The comparison counts as 1 or 0, so the sum is the number of dialogs of that kind.
    for (const auto& shown : FDialogs->Shown()) count += shown.Kind == kind;
    return count;
}
