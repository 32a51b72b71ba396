/*
 * Gives each test a fresh database, a dialog recorder and a connected main window, and drives that
 * window through its own menus, list and buttons. SetUp and TearDown run in opposite order,
 * because the window uses the other two until it is gone. The steps reach the window through the
 * global KorvaneForm; the menu commands act on the table selected in the list, so the selection
 * comes first. Captions, FieldsMenu and IndexList turn what is shown into one string that a test
 * can compare whole.
 */
#include "tests/viewer/PageFixture.h"

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include "utils/CmdLine.h"

namespace {

// The data is chosen for the tests. NAME and CITY are wider than 35 characters and CODE is just
// 35; the cities sort differently from the names; "customer" differs from CUSTOMER by case only,
// and "A&B" from AB by the ampersand only.
const char* const Schema = R"(
CREATE TABLE CUSTOMER (
  ID INTEGER NOT NULL PRIMARY KEY,
  NAME VARCHAR(100) NOT NULL,
  CITY VARCHAR(36),
  CODE VARCHAR(35),
  SHORTNAME VARCHAR(20),
  NOTES BLOB SUB_TYPE TEXT);
CREATE INDEX CUSTOMER_CITY ON CUSTOMER (CITY);
CREATE TABLE ORDERS (ID INTEGER, QTY INTEGER);
CREATE TABLE "customer" (ID INTEGER);
CREATE TABLE MARKS ("A&B" INTEGER, AB INTEGER);
CREATE TABLE EMPTY_ONE (ID INTEGER);
INSERT INTO CUSTOMER VALUES (1, 'Adams', 'Brno', 'A1', 'Ad', 'first note');
INSERT INTO CUSTOMER VALUES (2, 'Baker', 'Olomouc', 'B2', 'Ba', 'second note');
INSERT INTO CUSTOMER VALUES (3, 'Clark', 'Brno', 'C3', 'Cl', 'third note');
INSERT INTO CUSTOMER VALUES (4, 'Doyle', 'Praha', 'D4', 'Do', 'fourth note');
INSERT INTO CUSTOMER VALUES (5, 'Evans', 'Ostrava', 'E5', 'Ev', 'fifth note');
INSERT INTO ORDERS VALUES (10, 1);
INSERT INTO ORDERS VALUES (11, 2);
INSERT INTO MARKS VALUES (1, 2);
)";

}  // namespace

void PageTest::SetUp() {
    FDatabase = std::make_unique<testsupport::TempDatabase>(FSchema != nullptr ? FSchema : Schema);
    // Made before the window, so that dialogs shown while it starts are recorded too.
    FDialogs = std::make_unique<vcl::TDialogRecorder>();
    // Leaves no argument, so the window does not connect by itself and can be pointed at the
    // test's database first.
    SetCommandLine({"korvane"});
    KorvaneForm = new TKorvaneForm(nullptr);
    FDatabase->Configure(*KorvaneForm->IBDatabase);
    // The window turns the prompt on when it finds no password in the environment; Open must not
    // depend on that.
    KorvaneForm->IBDatabase->SetLoginPrompt(false);
    KorvaneForm->IBDatabase->Open();
    KorvaneForm->Show();
}

// The window goes first: closing it commits and disconnects, which needs the database and may show
// a dialog.
void PageTest::TearDown() {
    delete KorvaneForm;
    FDialogs.reset();
    FDatabase.reset();
}

// Compares with case, so CUSTOMER and "customer" stay two tables. An unknown name fails the test.
void PageTest::SelectTable(const std::string& name) {
    vcl::TListBox& list = *KorvaneForm->TableListBox;
    for (int i = 0; i < list.Items().Count(); ++i) {
        if (list.Items().Strings(i) == name) return list.SetItemIndex(i);
    }
    FAIL() << "no table " << name;
}

void PageTest::OpenTable(const std::string& name) {
    SelectTable(name);
    Choose(*KorvaneForm->Opentable2);
}

void PageTest::OpenNewTable(const std::string& name) {
    SelectTable(name);
    Choose(*KorvaneForm->Opennewtable1);
}

void PageTest::DoubleClickTable(const std::string& name) {
    SelectTable(name);
    auto* list = static_cast<QListWidget*>(KorvaneForm->TableListBox->Widget());
    const QRect item = list->visualItemRect(list->currentItem());
    // The item's rectangle is in viewport coordinates, and the viewport is the widget that
    // receives the mouse in a Qt list.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

TFrame1* PageTest::PageOf(int tab) const {
    vcl::TTabSheet* sheet = Pages().Pages(tab);
    for (int i = 0; i < sheet->ControlCount(); ++i) {
        if (auto* page = dynamic_cast<TFrame1*>(sheet->Controls(i))) return page;
    }
    return nullptr;
}

// A negative index means that no tab is open, and the result is then null.
TFrame1* PageTest::FrontPage() const {
    const int front = Pages().ActivePageIndex();
    return front < 0 ? nullptr : PageOf(front);
}

// Two tabs A and B with B in front give "A|*B"; no tabs give an empty string.
std::string PageTest::Captions() const {
    std::string text;
    for (int i = 0; i < Pages().PageCount(); ++i) {
        if (i > 0) text += "|";
        if (i == Pages().ActivePageIndex()) text += "*";
        text += Pages().Pages(i)->Caption();
    }
    return text;
}

std::string PageTest::FieldsMenu(const TFrame1& page) {
    std::string text;
    const vcl::TMenuItem& menu = *page.FieldsSubMenu;
    for (int i = 0; i < menu.Count(); ++i) {
        if (i > 0) text += "|";
        if (!menu.Items(i)->Checked()) text += "-";
        // Takes the "&" hotkey marks out, so the text does not depend on whether the menu was
        // shown before.
        text += vcl::StripHotkey(menu.Items(i)->Caption());
    }
    return text;
}

std::string PageTest::IndexList(TFrame1& page) {
    std::string text;
    vcl::TComboBox& list = *page.IndexComboBox;
    for (int i = 0; i < list.Items().Count(); ++i) {
        if (i > 0) text += "|";
        if (i == list.ItemIndex()) text += "*";
        text += list.Items().Strings(i);
    }
    return text;
}

void PageTest::ClickNavigator(TFrame1& page, vcl::TNavigateBtn button) {
    // Indexed by the button's value, so the order must follow the TNavigateBtn enumeration. The
    // strings are the Qt object names of the tool buttons.
    static const char* const names[] = {"nbFirst", "nbPrior", "nbNext",   "nbLast", "nbInsert",
                                        "nbDelete", "nbEdit", "nbPost", "nbCancel", "nbRefresh"};
    auto* widget = page.DBNavigator1->Widget()->findChild<QToolButton*>(names[button]);
    ASSERT_NE(widget, nullptr) << names[button];
    QTest::mouseClick(widget, Qt::LeftButton);
}

void PageTest::Choose(vcl::TMenuItem& item) { item.Action()->trigger(); }

// Leaves the value posted but not committed, so other attachments do not see it yet.
void PageTest::PostValue(TFrame1& page, const std::string& field, const std::string& value) {
    page.Table->Edit();
    page.Table->FieldByName(field)->SetAsString(value);
    page.Table->Post();
}
