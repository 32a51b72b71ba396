// The main window's start: the command line, the login rule, the connect, the
// table list with its caption, the read-only switch and the Esc key.
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>

#include <fstream>

#include "platform/ibx/DatabaseFile.h"
#include "tests/viewer/MainWindowFixture.h"
#include "viewer/ibframe.h"

namespace korvanetest {
namespace {

// Copies the list in its own order, so one EXPECT_EQ can compare and print all lines at once. An
// empty list gives an empty vector.
std::vector<std::string> Lines(rtl::TStringList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
    return lines;
}

// Matches the whole name with its case. It serves the lists with system tables, which are too long
// to spell out in a test.
bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// With no plain argument there is no name to connect to, so the start must end with a usable empty
// window and without a single dialog, not with an error about a missing name.
TEST_F(MainWindowTest, StartsWithoutDatabase) {
    auto& form = Start({});
    EXPECT_EQ(form.Caption(), "Korvane [(none)]");
    EXPECT_FALSE(form.IBDatabase->Connected());
    EXPECT_EQ(form.TableListBox->Items().Count(), 0);
    EXPECT_EQ(form.OpenDialog->FileName(), "");
    EXPECT_FALSE(form.PageControl1->Visible());
    EXPECT_FALSE(form.FReadOnly);
    EXPECT_FALSE(form.FStop);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(form.FLayout, nullptr);
    EXPECT_EQ(form.FLayout->Count(), 0);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(MainWindowTest, StartsOnTheFirstPlainArgumentUpperCased) {
    testsupport::TempDatabase database(kListedSchema);
    const std::string argument = RelativeArgument(database.Path());
    const std::string name = UpCaseStr(argument);
    // If both spellings were equal, the checks of the name below would pass even without any
    // upper-casing.
    ASSERT_NE(argument, name) << "the test needs a name with lower-case letters";

    // A switch before the name and a second plain argument after it.
    auto& form = Start({"-RO", argument, "other.fdb"});

    // Checked first, so that a failed connect prints its own error text before the checks that
    // fail because of it.
    EXPECT_TRUE(ErrorBoxes().empty());
    // The file keeps its lower-case letters on disk, so this also shows that the upper-cased name
    // still reaches it.
    EXPECT_TRUE(form.IBDatabase->Connected());
    // Of "-RO", the path and "other.fdb", the switch is passed over and the path is taken. The
    // later plain argument changes nothing.
    EXPECT_EQ(form.IBDatabase->DatabaseName(), name);
    EXPECT_EQ(form.OpenDialog->FileName(), name);
    EXPECT_EQ(form.Caption(), "Korvane [" + name + "]");
    // Sorted without regard to case; the view never, system tables not yet.
    EXPECT_EQ(ListedTables(), (std::vector<std::string>{"ALPHA", "mixed Case", "ZETA"}));
    EXPECT_TRUE(form.FReadOnly);
}

// Ticking and unticking must each rebuild the list over the open connection. Setting the box from
// code is enough to start that; no click is simulated.
TEST_F(MainWindowTest, SystemTablesFollowTheBox) {
    testsupport::TempDatabase database(kListedSchema);
    auto& form = Start({RelativeArgument(database.Path())});

    form.ShowSystemTables->SetChecked(true);
    auto listed = ListedTables();
    EXPECT_TRUE(Contains(listed, "RDB$RELATIONS"));
    EXPECT_TRUE(Contains(listed, "ALPHA"));
    EXPECT_FALSE(Contains(listed, "ALPHA_VIEW"));
    // Gives the position of a name in the list. A name that is not there gets the position past
    // the end, which is why presence is checked separately.
    const auto at = [&](const std::string& name) {
        return std::find(listed.begin(), listed.end(), name) - listed.begin();
    };
    // Plain byte order would put "mixed Case" last, since lower-case letters follow the capitals.
    // Standing before "RDB$RELATIONS" and "ZETA" proves that case is ignored and that system
    // tables are merged in, not appended.
    EXPECT_LT(at("ALPHA"), at("mixed Case"));
    EXPECT_LT(at("mixed Case"), at("RDB$RELATIONS"));
    EXPECT_LT(at("RDB$RELATIONS"), at("ZETA"));

    form.ShowSystemTables->SetChecked(false);
    EXPECT_EQ(ListedTables(), (std::vector<std::string>{"ALPHA", "mixed Case", "ZETA"}));
    EXPECT_TRUE(ErrorBoxes().empty());
}

// Ticking the box tries to connect when there is no connection, and here there is no name to use.
// The error leaves the box ticked and the rest of the window as it was.
TEST_F(MainWindowTest, TheBoxWithoutADatabaseNameSaysSo) {
    auto& form = Start({});
    form.ShowSystemTables->SetChecked(true);
    EXPECT_EQ(ErrorBoxes(), (std::vector<std::string>{"Database name is missing"}));
    EXPECT_TRUE(form.ShowSystemTables->Checked());
    EXPECT_EQ(form.TableListBox->Items().Count(), 0);
    EXPECT_EQ(form.Caption(), "Korvane [(none)]");
}

// One start without a database name. The expected values follow one rule: loginPrompt is true when
// the password line is absent or empty, and false when it holds a value.
struct ParamsCase {
    // No value means that the variable is not set at all; an empty string means set but empty.
    // Both must give the same result.
    std::optional<std::string> installationPassword;
    std::vector<std::string> args;
    std::vector<std::string> params;  // the connection's parameter lines afterwards
    bool loginPrompt;
};

class ConnectionParamsTest : public MainWindowTest,
                             public ::testing::WithParamInterface<ParamsCase> {};

TEST_P(ConnectionParamsTest, CommandLineItemsAndTheLoginRule) {
    const auto& c = GetParam();
    // Overrides the fixture's own setting for this case and must stand before Start, which reads
    // the variable while it builds the window. It is destroyed at the end of the body, so the
    // fixture's value returns first and the original one after it.
    ScopedEnv installation("ISC_PASSWORD", c.installationPassword);
    auto& form = Start(c.args);
    // The order counts: a replaced line keeps its place and a new name goes to the end.
    EXPECT_EQ(Lines(form.IBDatabase->Params()), c.params);
    EXPECT_EQ(form.IBDatabase->LoginPrompt(), c.loginPrompt);
    EXPECT_EQ(form.IBDatabase->DatabaseName(), "") << "no switch is a database name";
    // Even with the login prompt on nothing is asked, because without a database name no connect
    // is tried.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Each value is split at ";" and each item at its first "=". So "/p:junk;; user_name=B ;" gives
// "junk", an empty item, "user_name=B" and another empty item, and only the third changes a line.
// In "password=a=b" the name is "password" and the value "a=b". With "-p:password=" the line goes
// away and the prompt turns on; the second switch with "password=y" is not read, so it cannot
// bring the line back.
INSTANTIATE_TEST_SUITE_P(
    PSwitch, ConnectionParamsTest,
    ::testing::Values(
        // The installation's password alone decides.
        ParamsCase{std::nullopt, {}, {"lc_ctype=WIN1250", "user_name=sysdba", "password="}, true},
        ParamsCase{"", {}, {"lc_ctype=WIN1250", "user_name=sysdba", "password="}, true},
        ParamsCase{"pw", {}, {"lc_ctype=WIN1250", "user_name=sysdba", "password=pw"}, false},
        // One item replaces its line in place; an empty value removes it.
        ParamsCase{"pw", {"-p:user_name=A"}, {"lc_ctype=WIN1250", "user_name=A", "password=pw"}, false},
        ParamsCase{"pw", {"-p:lc_ctype="}, {"user_name=sysdba", "password=pw"}, false},
        // Items without "=" and empty items are ignored; outer blanks dropped.
        ParamsCase{"pw", {"/p:junk;; user_name=B ;"},
                   {"lc_ctype=WIN1250", "user_name=B", "password=pw"}, false},
        // Blanks around "=" belong to name and value: a new line.
        ParamsCase{"pw", {"-p:user_name = C"},
                   {"lc_ctype=WIN1250", "user_name=sysdba", "password=pw", "user_name = C"}, false},
        // The value may hold "=".
        ParamsCase{"pw", {"-p:lc_ctype=UTF8;password=a=b"},
                   {"lc_ctype=UTF8", "user_name=sysdba", "password=a=b"}, false},
        // The password: removed turns the login on, given in any case turns it off.
        ParamsCase{"pw", {"-p:password="}, {"lc_ctype=WIN1250", "user_name=sysdba"}, true},
        ParamsCase{std::nullopt, {"-p:PassWord=x"},
                   {"lc_ctype=WIN1250", "user_name=sysdba", "PassWord=x"}, false},
        // A capital P is no parameter switch; only the first "p:" counts.
        ParamsCase{std::nullopt, {"-P:password=x"},
                   {"lc_ctype=WIN1250", "user_name=sysdba", "password="}, true},
        ParamsCase{"pw", {"-p:password=", "-p:password=y"}, {"lc_ctype=WIN1250", "user_name=sysdba"},
                   true},
        // Damaged values change nothing they do not name.
        ParamsCase{"pw", {"-p:"}, {"lc_ctype=WIN1250", "user_name=sysdba", "password=pw"}, false},
        ParamsCase{"pw", {"-p:;;;x;"}, {"lc_ctype=WIN1250", "user_name=sysdba", "password=pw"},
                   false}));

struct ReadOnlyCase {
    std::string arg;
    bool readOnly;
};

class ReadOnlySwitchTest : public MainWindowTest,
                           public ::testing::WithParamInterface<ReadOnlyCase> {};

// The mode is taken from the switch even when no database is named, so most cases need no
// connection.
TEST_P(ReadOnlySwitchTest, SetsTheModeByPrefixInAnyCase) {
    EXPECT_EQ(Start({GetParam().arg}).FReadOnly, GetParam().readOnly) << GetParam().arg;
}

// After one "-" or "/" the next two letters must be "ro" in any case, and what follows is ignored,
// so "-ROX" counts. "-R" is too short, "--RO" has a second dash where the "R" belongs, and "RO" is
// a plain argument and so a database name.
INSTANTIATE_TEST_SUITE_P(Forms, ReadOnlySwitchTest,
                         ::testing::Values(ReadOnlyCase{"-RO", true}, ReadOnlyCase{"/ro", true},
                                           ReadOnlyCase{"-Ro", true}, ReadOnlyCase{"-ROX", true},
                                           ReadOnlyCase{"-R", false}, ReadOnlyCase{"--RO", false},
                                           ReadOnlyCase{"RO", false}));

// A first connect that fails is shown, skips the read-only switch and leaves
// an empty window; ticking the box tries the same name again.
TEST_F(MainWindowTest, FailedFirstConnectLeavesAnEmptyWindowAndCanBeRetried) {
    // Only a path is made here, not a file, so the first connect has nothing to open.
    const std::string path = testsupport::UniqueDatabasePath("korvane-later");
    const std::string name = UpCaseStr(RelativeArgument(path));

    auto& form = Start({RelativeArgument(path), "-RO"});
    // An ASSERT, because the next line reads the first dialog. The fixture's password keeps the
    // login dialog away, so that first dialog is the error box.
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Caption, "Korvane");
    EXPECT_FALSE(form.IBDatabase->Connected());
    EXPECT_EQ(form.Caption(), "Korvane [(none)]");
    EXPECT_EQ(form.TableListBox->Items().Count(), 0);
    EXPECT_FALSE(form.FReadOnly);
    // The name survives the failure, and the retry below depends on it.
    EXPECT_EQ(form.IBDatabase->DatabaseName(), name);

    ibx::CreateDatabaseFile(path, "WIN1250", "SYSDBA");
    form.ShowSystemTables->SetChecked(true);
    // The recorder still holds the box from the start, so a count of one means that the retry
    // added none.
    EXPECT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_TRUE(form.IBDatabase->Connected());
    EXPECT_EQ(form.Caption(), "Korvane [" + name + "]");
    EXPECT_TRUE(Contains(ListedTables(), "RDB$DATABASE"));
    EXPECT_FALSE(form.FReadOnly) << "the mode is decided at start only";

    // Ends the window's connection before the database is dropped. TearDown closes once more,
    // which does nothing on a null pointer.
    Close();
    ibx::DropDatabaseFile(path, "SYSDBA");
}

// Bad input gets a clear error, never the password, and the window opens.
TEST_F(MainWindowTest, BadDatabasesAndParametersAreReportedWithoutThePassword) {
    testsupport::TempDatabase database;
    const std::string junk = testsupport::UniqueDatabasePath("korvane-junk");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the window tries the file.
    std::ofstream(junk) << "this is no database\n";

    // Three different failures: a directory that does not exist, a file that is no database, and a
    // good database with an unknown character set. Each carries a password that the error text
    // could repeat.
    const std::vector<std::vector<std::string>> commandLines = {
        {"no-such-dir/none.fdb", "-p:password=Secret1"},
        {RelativeArgument(junk), "-p:password=Secret1"},
        {RelativeArgument(database.Path()), "-p:lc_ctype=NO_SUCH_SET;password=Secret1"},
    };
    for (const auto& args : commandLines) {
        auto& form = Start(args);
        // The recorder keeps the boxes of earlier rounds, so the newest one is at the back.
        const auto errors = ErrorBoxes();
        ASSERT_FALSE(errors.empty()) << args[0];
        EXPECT_FALSE(errors.back().empty());
        EXPECT_EQ(errors.back().find("Secret1"), std::string::npos) << errors.back();
        EXPECT_FALSE(form.IBDatabase->Connected());
        EXPECT_EQ(form.Caption(), "Korvane [(none)]");
    }
    std::filesystem::remove(junk);
}

// The login dialog comes first when no password is left, and its cancel is an error.
TEST_F(MainWindowTest, CancelledLoginIsAFailedConnect) {
    testsupport::TempDatabase database;
    // Hides the fixture's password. The password line is then empty, which turns the login prompt
    // on.
    ScopedEnv installation("ISC_PASSWORD", std::nullopt);
    auto& form = Start({RelativeArgument(database.Path()), "-RO"});
    // Exactly two: the login, which the recorder cancels, and the error box that reports it. "-RO"
    // is then skipped as after other failed connects.
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(dialogs.Shown()[0].Kind, "LoginDialog");
    EXPECT_EQ(ErrorBoxes(), (std::vector<std::string>{"Operation cancelled at user's request"}));
    EXPECT_FALSE(form.IBDatabase->Connected());
    EXPECT_FALSE(form.FReadOnly);
}

// Freeing the window ends the pages' transactions with a commit.
TEST_F(MainWindowTest, ClosingTheWindowCommitsWhatThePagesPosted) {
    testsupport::TempDatabase database(kListedSchema);
    auto& form = Start({RelativeArgument(database.Path())});
    // The sorted list is "ALPHA", "mixed Case", "ZETA", so index 0 is ALPHA, whose first record
    // has ID 1.
    form.TableListBox->SetItemIndex(0);
    form.Opentable2->Action()->trigger();
    ASSERT_EQ(form.PageControl1->PageCount(), 1);
    auto* page = dynamic_cast<TFrame1*>(form.PageControl1->Pages(0)->Controls(0));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Table->Active());
    page->Table->Edit();
    page->Table->FieldByName("NOTE")->SetAsString("kept");
    // The post only writes inside the page's transaction. Another attachment would still read
    // 'one' here.
    page->Table->Post();

    Close();
    EXPECT_EQ(database.Scalar("SELECT NOTE FROM ALPHA WHERE ID = 1"), "kept");
    EXPECT_TRUE(ErrorBoxes().empty());
}

// Adds a counter for key presses to the main window fixture, to tell a key that the window notices
// from a key that it swallows.
class EscapeKeyTest : public MainWindowTest {
protected:
    // Counts the Esc presses that reach the list box itself.
    struct EscCounter : QObject {
        int count = 0;
        // Counts presses alone, as a key click also sends a release that would double the number.
        // Returning false lets the event go on to the list box.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                ++count;
            return false;
        }
    };
};

TEST_F(EscapeKeyTest, EscWithoutModifiersSetsTheStopFlag) {
    auto& form = Start({});
    form.Show();
    QWidget* list = form.TableListBox->Widget();
    // Dies at the end of the body, while the list box lives until TearDown. Qt drops an event
    // filter when its object is destroyed.
    EscCounter counter;
    list->installEventFilter(&counter);

    const std::pair<Qt::KeyboardModifiers, bool> cases[] = {
        {Qt::ControlModifier, false}, {Qt::ShiftModifier, false}, {Qt::AltModifier, false},
        {Qt::NoModifier, true}};
    int pressed = 0;
    for (const auto& [modifiers, stops] : cases) {
        // Reset in each round, so a flag left from an earlier key cannot decide a later case.
        form.FStop = false;
        QTest::keyClick(list, Qt::Key_Escape, modifiers);
        EXPECT_EQ(form.FStop, stops) << modifiers.toInt();
        // The expected count goes 1, 2, 3, 4: the press arrives whether or not it set the flag.
        EXPECT_EQ(counter.count, ++pressed) << "the list box still gets the Esc";
    }
    // Other keys leave the flag alone.
    form.FStop = false;
    QTest::keyClick(list, Qt::Key_A);
    EXPECT_FALSE(form.FStop);
}

}  // namespace
}  // namespace korvanetest
